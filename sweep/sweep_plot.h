#pragma once

// One plot of the Coax Sweep window: one or two curves against frequency in
// MHz, the first on the left axis and a second on the right, with marked
// points drawn over their curve. Hovering shows the values of the nearest
// point below the plot; dragging zooms to the dragged rectangle, the right
// button zooms back out and a double click resets the zoom. Whatever the
// sweep's length, only the points DecimateForDisplay picks for the visible
// range at the plot's width in pixels are handed to the drawing.
//
// This is the only class that knows Qt Charts, so that moving to another
// plotting module is a change of its source alone.

#include <QString>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class QPainter;

namespace quil {

class SweepPlot : public QWidget {
    Q_OBJECT

public:
    struct Curve {
        QString name{};                          // "|Zo|"
        QString unit{};                          // "\u03a9", or empty
        int decimals = 2;                        // of the readout
        std::span<const double> values{};        // one per frequency
        std::span<const std::uint8_t> marked{};  // empty, or 1 for each point to mark
        QString markedName{};                    // the marks' name in the legend and the readout
    };

    explicit SweepPlot(const QString& title, QWidget* parent = nullptr);
    ~SweepPlot() override;

    // Draws the curves against frequencyMhz, which increases strictly; owner
    // keeps the values alive. The zoom is reset to the whole sweep.
    void setCurves(std::shared_ptr<const void> owner, std::span<const double> frequencyMhz,
                   std::vector<Curve> curves);

    void resetZoom();

    // The chart as shown, without the cursor's marker and the readout.
    QSize chartSize() const;
    void render(QPainter& painter, const QRectF& target);

    // What the plot shows: the frequencies of its visible range, the indices of
    // the points of each curve drawn and marked, and the readout's text.
    std::pair<double, double> frequencyRange() const;
    const std::vector<std::size_t>& drawnPoints(std::size_t curve) const;
    const std::vector<std::size_t>& markedPoints(std::size_t curve) const;
    QString readoutText() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace quil
