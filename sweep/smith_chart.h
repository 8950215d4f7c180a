#pragma once

// A Smith chart of one-port measurements, drawn with QPainter: the unit
// circle of the reflection coefficient with its constant-resistance and
// constant-reactance circles, one trace per measurement against frequency,
// the markers of a SweepMarkers on every trace, and a readout of the point
// nearest the pointer (frequency, reflection coefficient, impedance). The
// traces and the grid follow the application's palette. It knows nothing of
// what was measured.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <complex>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "sweep/smith_mapping.h"

class QLabel;
class QPainter;

namespace quil {

class SweepMarkers;

class SmithChart : public QWidget {
    Q_OBJECT

public:
    struct Trace {
        QString name{};
        QColor colour{};
        double referenceOhms = 50;                           // for the readout's impedance
        std::span<const double> frequencyMhz{};              // increasing
        std::span<const std::complex<double>> reflection{};  // one per frequency
    };

    explicit SmithChart(QWidget* parent = nullptr);
    ~SmithChart() override;

    // Draws the traces; owner keeps their values alive.
    void setTraces(std::shared_ptr<const void> owner, std::vector<Trace> traces);
    // Draws the markers of markers, which index every trace's points; null draws none.
    void setMarkers(const SweepMarkers* markers);
    // Draws everything faded, as results no longer matching their inputs.
    void setDimmed(bool dimmed);

    // The unit circle's square in the widget, and the readout's text.
    QRectF chartArea() const;
    QString readoutText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void paintChart(QPainter& painter) const;

    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace quil
