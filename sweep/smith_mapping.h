#pragma once

// The Smith chart's mapping, apart from its drawing: an impedance to its
// reflection coefficient against a reference resistance and back, and a
// reflection coefficient to its place on a chart and back.

#include <QPointF>
#include <QRectF>
#include <complex>

namespace quil {

// The reflection coefficient of impedance z against reference ohms, and back;
// an infinite impedance reflects as +1, and +1 is an infinite impedance.
std::complex<double> ReflectionOf(std::complex<double> z, double referenceOhms);
std::complex<double> ImpedanceOf(std::complex<double> reflection, double referenceOhms);

// Where on a chart of the unit circle inscribed in area a reflection lies
// (+1 at the right, inductive reactance above), and the reflection at a place.
QPointF ChartPosition(std::complex<double> reflection, const QRectF& area);
std::complex<double> ReflectionAt(QPointF position, const QRectF& area);

}  // namespace quil
