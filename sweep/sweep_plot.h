#pragma once

// One plot of a sweep window: one or two curves against frequency in MHz
// (or against what its bottom axis is set to, distance say), the first on
// the left axis and a second on the right, with marked points drawn over
// their curve, a fitted law's line over it and a band of its uncertainty
// around it, on a linear or a logarithmic frequency axis.
// Hovering shows the values of the nearest point below the plot; dragging
// zooms to the dragged rectangle, the right button zooms back out and a
// double click resets the zoom. A click, or Enter, asks for a marker at the
// nearest point; the arrow keys ask to move the selected marker (Shift: by
// ten points) and Delete to remove it. The markers of a SweepMarkers are
// drawn with their numbers at their frequencies, and a line at one value of
// the bottom axis where one is set. Whatever the sweep's
// length, only the points DecimateForDisplay picks for the visible range at
// the plot's width in pixels are handed to the drawing. Up to four
// reference traces are drawn dashed behind the curves. The plot knows
// nothing of what its curves are.
//
// This is the only class that knows Qt Charts, so that moving to another
// plotting module is a change of its source alone.

#include <QColor>
#include <QPalette>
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

class SweepMarkers;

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
        double leastSpan = 0;                    // the least span of its axis
        // A law fitted to the values, one per frequency or empty, drawn as a
        // line of its own over the curve.
        std::span<const double> model{};
        QString modelName{};
        // A band from bandLow to bandHigh around the curve, one of each per
        // frequency or empty: how far each value can be trusted. The axis
        // takes in most of it (from the 5th percentile of its lower edge to
        // the 95th of its upper), so that a few spikes do not flatten the
        // curve; beyond, it is cut.
        std::span<const double> bandLow{};
        std::span<const double> bandHigh{};
        QString bandName{};
    };

    // A trace kept to compare with: values per curve at its own frequencies,
    // drawn dashed in its colour.
    struct Reference {
        QString name{};
        QColor colour{};
        std::shared_ptr<const void> owner{};  // keeps the values alive
        std::span<const double> frequencyMhz{};
        std::vector<std::span<const double>> values{};  // one per curve
    };

    explicit SweepPlot(const QString& title, QWidget* parent = nullptr);
    ~SweepPlot() override;

    // Draws the curves against frequencyMhz, which increases strictly, and
    // the references; owner keeps the values alive. The zoom is reset to the
    // whole sweep.
    void setCurves(std::shared_ptr<const void> owner, std::span<const double> frequencyMhz,
                   std::vector<Curve> curves, std::vector<Reference> references = {});

    // Draws the references dashed behind the curves; their values widen the
    // curves' axes.
    void setReferences(std::vector<Reference> references);

    // Draws the curves faded, as results no longer matching their inputs.
    void setDimmed(bool dimmed);
    bool isDimmed() const;

    // Draws the markers of markers, which index the frequencies; null draws none.
    void setMarkers(const SweepMarkers* markers);

    // A logarithmic frequency axis, over the positive frequencies; the zoom
    // is kept as far as it can be.
    void setLogarithmic(bool logarithmic);
    bool isLogarithmic() const;

    void resetZoom();

    // The axis along the bottom: its title and the unit and decimals of its
    // value in the readout; "Frequency (MHz)" until set.
    void setAxis(const QString& title, const QString& unit, int decimals);

    // A line across the plot at the value at of the bottom axis, named at its
    // foot (a cable's end, say); not a number draws none.
    void setLine(double at, const QString& name);
    double lineAt() const;
    QString lineName() const;
    // Whether the line is within the range shown.
    bool isLineShown() const;

    // The chart as shown, without the cursor's marker and the readout.
    QSize chartSize() const;
    void render(QPainter& painter, const QRectF& target);

    // What the plot shows: the frequencies of its visible range, the indices of
    // the points of each curve drawn and marked, the numbers of the markers
    // within the visible range, and the readout's text.
    std::pair<double, double> frequencyRange() const;
    const std::vector<std::size_t>& drawnPoints(std::size_t curve) const;
    const std::vector<std::size_t>& markedPoints(std::size_t curve) const;
    // The indices of the points of curve's model line and of its band's
    // lower and upper edges drawn.
    const std::vector<std::size_t>& drawnModelPoints(std::size_t curve) const;
    const std::vector<std::size_t>& drawnBandPoints(std::size_t curve, bool upper) const;
    // The indices of the points of reference drawn for curve.
    const std::vector<std::size_t>& drawnReferencePoints(std::size_t reference,
                                                         std::size_t curve) const;
    std::vector<int> markersShown() const;
    // The range of curve's axis.
    std::pair<double, double> valueRange(std::size_t curve) const;
    QString readoutText() const;

    // Where in the widget the point of curve at frequency index is drawn.
    QPoint pointPosition(std::size_t index, std::size_t curve = 0) const;

    // The colour of the index-th trace drawn on the palette's ground.
    static QColor traceColour(int index, const QPalette& palette);

signals:
    // A marker is asked for at the point of this index (a click or Enter).
    void pointChosen(std::size_t index);
    // The selected marker is to move by steps points.
    void markerStepAsked(int steps);
    void markerRemovalAsked();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace quil
