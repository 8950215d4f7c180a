#include "sweep/smith_mapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quil {

std::complex<double> ReflectionOf(std::complex<double> z, double referenceOhms) {
    if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) return 1;
    return (z - referenceOhms) / (z + referenceOhms);
}

std::complex<double> ImpedanceOf(std::complex<double> reflection, double referenceOhms) {
    if (reflection == std::complex<double>(1)) return std::numeric_limits<double>::infinity();
    return referenceOhms * (1.0 + reflection) / (1.0 - reflection);
}

QPointF ChartPosition(std::complex<double> reflection, const QRectF& area) {
    const double radius = std::min(area.width(), area.height()) / 2;
    return area.center() + QPointF(reflection.real() * radius, -reflection.imag() * radius);
}

std::complex<double> ReflectionAt(QPointF position, const QRectF& area) {
    const double radius = std::min(area.width(), area.height()) / 2;
    const QPointF offset = position - area.center();
    return {offset.x() / radius, -offset.y() / radius};
}

}  // namespace quil
