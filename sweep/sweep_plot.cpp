/*
 * Draws up to two curves over a shared frequency axis with Qt Charts, along with their marks,
 * model lines, bands, references, markers and one named line. SetCurves takes the data and builds
 * series and axes; Redraw fills the series with the points DecimateForDisplay picks for the range
 * shown and the plot's pixel width. A change of frequency range or plot area starts a
 * zero-interval timer, so that several changes lead to one Redraw. Frequencies are held as a span,
 * so their shared owner is kept beside them. Clicks and marker keys leave as signals, and the plot
 * changes no marker itself.
 */
#include "sweep/sweep_plot.h"

#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRubberBand>
#include <QScatterSeries>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "sweep/decimation.h"
#include "sweep/sweep_markers.h"

namespace quil {
namespace {

// The first curve has its value axis at the left and the second at the right; SetCurves drops any
// after those.
constexpr int kMaxCurves = 2;
// The points the arrow keys move a marker by with Shift.
constexpr int kBigStep = 10;

// The curves' colours on a light ground and on a dark one.
const QColor kLightColours[] = {QColor(31, 90, 170),  QColor(214, 110, 20), QColor(40, 150, 60),
                                QColor(150, 60, 170), QColor(140, 90, 40),  QColor(20, 150, 160)};
// In the same order as the light ones, so that a curve keeps its hue when the ground changes. Both
// arrays need the same length, because traceColour chooses between them with ?: and then takes
// std::size of the result.
const QColor kDarkColours[] = {QColor(110, 170, 255), QColor(255, 160, 70),  QColor(110, 210, 120),
                               QColor(210, 140, 240), QColor(220, 170, 110), QColor(90, 210, 220)};
const QColor kMarkColour(200, 0, 0);

// The smallest round step (1, 2 or 5 times a power of ten) that cuts span
// into at most most intervals, and the decimals that tell its multiples apart.
std::pair<double, int> TickStep(double span, int most = 5) {
    const double rough = span / std::max(1, most);
    // A span that is zero, negative or not finite has no usable logarithm; step 1 without decimals
    // stands in.
    if (!(rough > 0) || !std::isfinite(rough)) return {1, 0};
    const double power = std::pow(10, std::floor(std::log10(rough)));
    // For span 0.7 in at most 5 intervals, rough is 0.14, power 0.1 and fraction 1.4, which rounds
    // up to 2: the step is 0.2, with one decimal.
    const double fraction = rough / power;
    // The 1e-9 lets a fraction that rounding has put just above 1, 2 or 5 still count as that
    // number and not jump to the next step.
    const double step = (fraction <= 1 + 1e-9   ? 1
                         : fraction <= 2 + 1e-9 ? 2
                         : fraction <= 5 + 1e-9 ? 5
                                                : 10) *
                        power;
    // Taking off 1e-9 keeps ceil from making 3 decimals out of 2.0000000001 for a step of 0.01.
    // Steps of 1 and above give zero or less and are clamped to no decimals.
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 12);
    return {step, decimals};
}

// Round ticks as many as fit along pixels of the axis without their labels
// touching, so that Qt Charts never cuts a label short: across, each label
// as wide as the widest at its decimals; up the side, a line of text each.
void SetTicks(QValueAxis* axis, double pixels, bool across) {
    const QFontMetricsF metrics(axis->labelsFont());
    const double span = axis->max() - axis->min();
    int most = 5;
    std::pair<double, int> tick = TickStep(span, most);
    // The labels' width depends on the decimals, the decimals on the step, and the step on how
    // many labels fit, so the answer is approached in a few tries, each with fewer intervals than
    // the last.
    for (int tries = 0; tries < 6; ++tries) {
        tick = TickStep(span, most);
        double room = metrics.height() * 1.6;
        if (across) {
            const auto width = [&](double v) {
                return metrics.horizontalAdvance(QString::number(v, 'f', tick.second));
            };
            // The ends of the range stand for the widest label, as the longest numbers and a minus
            // sign are found there; a line's height is the gap between neighbours.
            room = std::max(width(axis->min()), width(axis->max())) + metrics.height();
        }
        // One less than the labels that fit, since n intervals have n + 1 labels: 300 pixels at 60
        // a label give 4 intervals. At least one is kept however small the plot.
        const int fit = std::max(1, static_cast<int>(pixels / room) - 1);
        if (span / tick.first <= fit + 1e-9 || most == 1) break;
        // Falls by at least one each time but not below 1, as most is above 1 here and fit is at
        // least 1.
        most = std::min(most - 1, fit);
    }
    axis->setTickInterval(tick.first);
    // Ticks are counted from 0 and not from the end of the axis, so they fall on multiples of the
    // step: 3 to 17 at step 5 has 5, 10 and 15.
    axis->setTickAnchor(0);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setLabelFormat(QStringLiteral("%.") + QString::number(tick.second) + QStringLiteral("f"));
}

// The axis lays its ticks out for a new range at once, at the interval it has
// then: going from a narrow range to a wide one, that could be hundreds of
// thousands of labels, so the interval for the new range comes first.
// The labels' decimals are set with it, for at most five intervals, so that
// the chart's layout makes room for labels at least as wide as those that
// SetTicks, never finer, chooses later.
void SetRange(QValueAxis* axis, double low, double high) {
    const auto [step, decimals] = TickStep(high - low);
    // An axis that SetTicks has not reached yet still has a fixed number of ticks, which no
    // interval governs.
    if (axis->tickType() == QValueAxis::TicksDynamic) axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%.") + QString::number(decimals) + QStringLiteral("f"));
    axis->setRange(low, high);
}

// The finite values' range, widened by a little, and to at least ten steps
// of the readout's last decimal and leastSpan, so that differences the table
// does not show are not blown up to fill the plot; 0 to 1 when no value is
// finite.
std::pair<double, double> ValueRange(std::span<const double> values, int decimals,
                                     double leastSpan = 0) {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const double v : values) {
        if (!std::isfinite(v)) continue;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // The infinities are still crossed when no finite value was met.
    if (low > high) return {0, 1};
    const double margin = (high - low) * 0.05;
    const double least = std::max(10 * std::pow(10.0, -decimals), leastSpan);
    // Values from 1.00 to 1.02 at 2 decimals: least is 0.1, the margins are 0.001 each, and widen
    // is (0.1 - 0.02 - 0.002) / 2 = 0.039, so the range is 0.96 to 1.06, just ten steps of 0.01.
    const double widen = std::max(0.0, least - (high - low) - 2 * margin) / 2;
    return {low - margin - widen, high + margin + widen};
}

// The value below which share of the finite values lie, taken on at most
// some thousands of them evenly spread, which is as good for an axis and
// keeps a long sweep's drawing quick; not a number when none is finite.
double Quantile(std::span<const double> values, double share) {
    constexpr std::size_t kMostSampled = 4096;
    // The division rounds down, so the sample can come to nearly twice kMostSampled: 10000 values
    // have stride 2 and give 5000.
    const std::size_t stride = std::max<std::size_t>(1, values.size() / kMostSampled);
    std::vector<double> finite;
    finite.reserve(values.size() / stride + 1);
    for (std::size_t i = 0; i < values.size(); i += stride) {
        if (std::isfinite(values[i])) finite.push_back(values[i]);
    }
    if (finite.empty()) return std::numeric_limits<double>::quiet_NaN();
    // The place is rounded down: half of 10 values is index 4, from 4.5. nth_element then puts
    // there the value a full sort would, without sorting the rest.
    const auto at = finite.begin() +
                    static_cast<std::ptrdiff_t>(share * static_cast<double>(finite.size() - 1));
    std::nth_element(finite.begin(), at, finite.end());
    return *at;
}

QString Title(const SweepPlot::Curve& curve) {
    return curve.unit.isEmpty() ? curve.name : curve.name + QStringLiteral(" (") + curve.unit + ')';
}

}  // namespace

// SweepPlot's methods pass on to this struct or read its fields. It removes and deletes the
// curves' series and axes itself when they are replaced; what is on the chart at the end goes with
// the chart.
struct SweepPlot::Impl {
    // Turns pointer and keys into calls on its owner and paints the markers over the chart.
    // Zooming by a drag is left to QChartView, so each handler has to decide whether the base
    // class sees the event too.
    class View : public QChartView {
    public:
        View(QChart* chart, Impl& owner) : QChartView(chart), m_owner(owner) {
            setRubberBand(QChartView::RectangleRubberBand);
            setRenderHint(QPainter::Antialiasing);
            // Move events are needed with no button down, because the readout follows the pointer.
            setMouseTracking(true);
            setFocusPolicy(Qt::StrongFocus);
        }

    protected:
        void mousePressEvent(QMouseEvent* event) override {
            // Kept for the release, which measures from here to tell a click from a drag.
            if (event->button() == Qt::LeftButton) m_pressedAt = event->position().toPoint();
            QChartView::mousePressEvent(event);
        }
        // A click that did not drag asks for a marker; it zooms nowhere.
        void mouseReleaseEvent(QMouseEvent* event) override {
            if (event->button() == Qt::LeftButton &&
                (event->position().toPoint() - m_pressedAt).manhattanLength() <
                    QApplication::startDragDistance()) {
                // The base class starts its rubber band at the press and is not given this
                // release, so the band has to be hidden by hand.
                if (auto* band = findChild<QRubberBand*>()) band->hide();
                m_owner.Choose(event->position());
                event->accept();
                return;
            }
            QChartView::mouseReleaseEvent(event);
        }
        void mouseMoveEvent(QMouseEvent* event) override {
            QChartView::mouseMoveEvent(event);
            m_owner.ShowReadout(event->position());
        }
        void mouseDoubleClickEvent(QMouseEvent* event) override {
            if (event->button() == Qt::LeftButton) {
                m_owner.ResetZoom();
                event->accept();
                return;
            }
            QChartView::mouseDoubleClickEvent(event);
        }
        void leaveEvent(QEvent* event) override {
            QChartView::leaveEvent(event);
            // Hides the rings on the curves; the readout keeps its last text and cursorIndex its
            // point, for Enter to use.
            m_owner.HideCursor();
        }
        void keyPressEvent(QKeyEvent* event) override {
            const int step = event->modifiers() & Qt::ShiftModifier ? kBigStep : 1;
            switch (event->key()) {
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    m_owner.ChooseAtCursor();
                    break;
                case Qt::Key_Left:
                case Qt::Key_Down:
                    // The plot holds the markers as const, so it can only ask; once they have been
                    // moved, their changed() signal brings the repaint.
                    emit m_owner.plot.markerStepAsked(-step);
                    break;
                case Qt::Key_Right:
                case Qt::Key_Up:
                    emit m_owner.plot.markerStepAsked(step);
                    break;
                case Qt::Key_Delete:
                case Qt::Key_Backspace:
                    emit m_owner.plot.markerRemovalAsked();
                    break;
                default:
                    // Returning here skips the accept() below, so that a key without a meaning in
                    // the plot can go on to the parent widgets.
                    QChartView::keyPressEvent(event);
                    return;
            }
            event->accept();
        }
        void drawForeground(QPainter* painter, const QRectF& rect) override {
            // The base class goes first, so that the markers lie on top. This painter works in
            // scene coordinates, which is why DrawMarkers and DrawLine map their chart positions
            // to the scene.
            QChartView::drawForeground(painter, rect);
            m_owner.DrawMarkers(*painter);
        }

    private:
        Impl& m_owner;
        QPoint m_pressedAt;
    };

    // One curve with the chart objects made for it and the indices last drawn into each. The
    // pointers are plain and nothing is deleted when a Drawn goes, so SetCurves deletes the
    // objects before it clears the list.
    struct Drawn {
        SweepPlot::Curve curve;
        QLineSeries* line = nullptr;
        QScatterSeries* marks = nullptr;
        QScatterSeries* cursor = nullptr;
        QValueAxis* axis = nullptr;
        // Null where the curve has no model, or no band.
        QLineSeries* model = nullptr;
        QAreaSeries* band = nullptr;
        // The value axis's range with everything in view; AddReferenceLines works it out, and
        // ResetZoom and SetReferences go back to it.
        std::pair<double, double> fullRange{0, 1};
        // This and the lists below hold indices into frequencies, as the last Redraw picked them.
        std::vector<std::size_t> drawn;
        std::vector<std::size_t> marked;
        std::vector<std::size_t> modelDrawn;
        std::vector<std::size_t> bandDrawn[2];  // lower, upper

        // Every series of the curve, the band first so that it lies behind.
        std::vector<QAbstractSeries*> Series() const {
            std::vector<QAbstractSeries*> all;
            if (band) all.push_back(band);
            all.insert(all.end(), {line, marks, cursor});
            if (model) all.push_back(model);
            return all;
        }
    };

    // A reference has frequencies of its own, and so logarithms of its own. lines[i] and drawn[i]
    // both belong to curves[i] and have to grow and be cleared together.
    struct DrawnReference {
        SweepPlot::Reference reference;
        std::vector<double> logFrequencies;
        std::vector<QLineSeries*> lines;              // one per curve
        std::vector<std::vector<std::size_t>> drawn;  // one per curve
    };

    Impl(SweepPlot& owner, const QString& title) : plot(owner), chart(new QChart) {
        chart->setTitle(title);
        chart->setMargins(QMargins(2, 2, 2, 2));
        chart->layout()->setContentsMargins(0, 0, 0, 0);
        chart->setBackgroundRoundness(0);
        chart->legend()->setVisible(false);
        QFont font = chart->titleFont();
        font.setBold(true);
        chart->setTitleFont(font);
        linearAxis = new QValueAxis;
        linearAxis->setTitleText(SweepPlot::tr("Frequency (MHz)"));
        logAxis = new QLogValueAxis;
        logAxis->setTitleText(SweepPlot::tr("Frequency (MHz)"));
        logAxis->setBase(10);
        logAxis->setLabelFormat(QStringLiteral("%g"));
        logAxis->setMinorTickCount(8);
        // Only the axis in use is on the chart, which then owns it; SetLogarithmic swaps the two.
        chart->addAxis(linearAxis, Qt::AlignBottom);

        view = new View(chart, *this);
        view->setMinimumSize(260, 180);
        view->setAccessibleName(SweepPlot::tr("%1 plot").arg(title));
        view->setToolTip(
            SweepPlot::tr("Drag to zoom, right-click to zoom out, double-click to see the whole "
                          "sweep; click or press Enter for a marker"));
        // One line, always there, and never wider than the plot, so that the
        // layout does not move as the pointer does.
        readout = new QLabel(&plot);
        readout->setObjectName(QStringLiteral("readout"));
        readout->setAccessibleName(SweepPlot::tr("%1 readout").arg(title));
        readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
        readout->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        readout->setMinimumHeight(readout->fontMetrics().height());
        auto* layout = new QVBoxLayout(&plot);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        layout->addWidget(view, 1);
        layout->addWidget(readout);
        // Focus given to the widget goes to the view, where the keys are handled.
        plot.setFocusProxy(view);
        // Needs both axes and the view to exist; the curves are coloured later, when SetCurves
        // calls it again.
        ApplyPalette();

        redrawTimer.setSingleShot(true);
        // Zero means the next turn of the event loop: a zoom that changes range and plot area
        // together is drawn once.
        redrawTimer.setInterval(0);
        QObject::connect(&redrawTimer, &QTimer::timeout, [this] { Redraw(); });
        QObject::connect(linearAxis, &QValueAxis::rangeChanged, [this] {
            // SetTicks changes interval and labels but not the range, so this does not set off the
            // same signal again.
            UpdateTicks();
            redrawTimer.start();
        });
        // The logarithmic axis lays out its own ticks, so here just the points are picked again.
        QObject::connect(logAxis, &QLogValueAxis::rangeChanged, [this] { redrawTimer.start(); });
        // Both how many labels fit and how many columns there are to draw into depend on the plot
        // area's size.
        QObject::connect(chart, &QChart::plotAreaChanged, [this] {
            UpdateTicks();
            redrawTimer.start();
        });
    }

    // The view and its chart go first, while what their signals reach is
    // still here; the axis not on the chart is the plot's own.
    ~Impl() {
        QAbstractAxis* spare = logarithmic ? static_cast<QAbstractAxis*>(linearAxis) : logAxis;
        // The view owns the chart, and the chart the axes and series added to it, so all of them
        // go here.
        delete view;
        delete spare;
    }

    // The chart, its axes, labels and curves in the colours of the palette.
    void ApplyPalette() {
        const QPalette& colours = plot.palette();
        const QColor text = colours.color(QPalette::Text);
        QColor line = text;
        line.setAlphaF(0.5);
        QColor grid = text;
        grid.setAlphaF(0.15);
        QColor minor = text;
        minor.setAlphaF(0.07);
        chart->setBackgroundBrush(colours.color(QPalette::Base));
        chart->setBackgroundPen(Qt::NoPen);
        chart->setTitleBrush(text);
        chart->legend()->setLabelColor(text);
        // Both frequency axes are coloured, including the one off the chart, so that it looks
        // right when SetLogarithmic brings it in.
        std::vector<QAbstractAxis*> axes = {linearAxis, logAxis};
        for (const Drawn& d : curves) axes.push_back(d.axis);
        for (QAbstractAxis* axis : axes) {
            // Never "50..." for a label: the ticks are as few as their labels fit.
            axis->setTruncateLabels(false);
            axis->setLabelsBrush(text);
            axis->setLinePenColor(line);
            axis->setGridLineColor(grid);
            axis->setMinorGridLineColor(minor);
            axis->setTitleBrush(text);
        }
        for (std::size_t i = 0; i < curves.size(); ++i) {
            const QColor colour = SweepPlot::traceColour(static_cast<int>(i), colours);
            // Replaces the text colour the loop above gave this title, so this loop has to come
            // second.
            curves[i].axis->setTitleBrush(colour);
            curves[i].line->setPen(QPen(colour, 1.5));
            curves[i].cursor->setBorderColor(text);
            if (curves[i].model) curves[i].model->setPen(QPen(text, 1.5, Qt::DashDotLine));
            if (curves[i].band) {
                QColor fill = colour;
                fill.setAlphaF(0.22);
                curves[i].band->setBrush(fill);
                curves[i].band->setPen(Qt::NoPen);
            }
        }
    }

    // The ticks of every axis for its range and the plot area's size.
    void UpdateTicks() {
        const QRectF area = chart->plotArea();
        if (!logarithmic) SetTicks(linearAxis, area.width(), true);
        for (Drawn& d : curves) SetTicks(d.axis, area.height(), false);
    }

    QAbstractAxis* FrequencyAxis() const {
        return logarithmic ? static_cast<QAbstractAxis*>(logAxis) : linearAxis;
    }
    double Low() const { return logarithmic ? logAxis->min() : linearAxis->min(); }
    double High() const { return logarithmic ? logAxis->max() : linearAxis->max(); }

    void SetFrequencyRange(double low, double high) {
        if (logarithmic) {
            logAxis->setRange(low, high);
        } else {
            SetRange(linearAxis, low, high);
        }
    }

    // All that has to change over when the frequency axis is swapped, which is what SetLogarithmic
    // uses it for.
    std::vector<QAbstractSeries*> AllSeries() const {
        std::vector<QAbstractSeries*> all;
        for (const Drawn& d : curves) {
            const std::vector<QAbstractSeries*> series = d.Series();
            all.insert(all.end(), series.begin(), series.end());
        }
        for (const DrawnReference& r : references)
            all.insert(all.end(), r.lines.begin(), r.lines.end());
        return all;
    }

    void SetCurves(std::shared_ptr<const void> newOwner, std::span<const double> mhz,
                   std::vector<SweepPlot::Curve> newCurves,
                   std::vector<SweepPlot::Reference> newReferences) {
        // The reference lines go before the curves, because they are attached to the curves' value
        // axes, which are deleted below.
        RemoveReferenceLines();
        TakeReferences(std::move(newReferences));
        for (Drawn& d : curves) {
            for (QAbstractSeries* series : d.Series()) {
                // removeSeries and removeAxis give ownership back to the caller, so each needs its
                // delete.
                chart->removeSeries(series);
                delete series;
            }
            chart->removeAxis(d.axis);
            delete d.axis;
        }
        curves.clear();
        // This may free the old data, so the curves were cleared before it and the span of
        // frequencies is replaced right after it.
        owner = std::move(newOwner);
        frequencies = mhz;
        logFrequencies.clear();
        // Worked out only while the axis is logarithmic; SetLogarithmic makes them when it is
        // switched on later.
        if (logarithmic) logFrequencies = Logarithms(frequencies);
        newCurves.resize(std::min<std::size_t>(newCurves.size(), kMaxCurves));
        bool anyMarks = false;
        for (std::size_t i = 0; i < newCurves.size(); ++i) {
            Drawn d;
            d.curve = std::move(newCurves[i]);
            d.axis = new QValueAxis;
            d.axis->setTitleText(Title(d.curve));
            chart->addAxis(d.axis, i == 0 ? Qt::AlignLeft : Qt::AlignRight);
            d.line = new QLineSeries;
            d.line->setName(d.curve.name);
            d.marks = new QScatterSeries;
            d.marks->setName(d.curve.markedName);
            d.marks->setColor(kMarkColour);
            d.marks->setBorderColor(kMarkColour);
            d.marks->setMarkerSize(7);
            d.cursor = new QScatterSeries;
            d.cursor->setColor(Qt::transparent);
            d.cursor->setBorderColor(Qt::black);
            d.cursor->setMarkerSize(9);
            // A model needs one value for each frequency, as it is read with the same indices; one
            // of another length is left out. The band's two edges have the same rule.
            if (d.curve.model.size() == frequencies.size() && !frequencies.empty()) {
                d.model = new QLineSeries;
                d.model->setName(d.curve.modelName);
            }
            if (d.curve.bandLow.size() == frequencies.size() &&
                d.curve.bandHigh.size() == frequencies.size() && !frequencies.empty()) {
                // The area series owns its edges as children.
                d.band = new QAreaSeries;
                d.band->setName(d.curve.bandName);
                d.band->setLowerSeries(new QLineSeries(d.band));
                d.band->setUpperSeries(new QLineSeries(d.band));
            }
            for (QAbstractSeries* series : d.Series()) {
                chart->addSeries(series);
                // An axis can be attached only to a series on the same chart, so adding comes
                // first.
                series->attachAxis(FrequencyAxis());
                series->attachAxis(d.axis);
            }
            // The connection ends with the axis that sends the signal, so replacing the curves
            // leaves none behind.
            QObject::connect(d.axis, &QValueAxis::rangeChanged, [this] { UpdateTicks(); });
            anyMarks = anyMarks || std::find(d.curve.marked.begin(), d.curve.marked.end(), 1) !=
                                       d.curve.marked.end();
            curves.push_back(std::move(d));
        }
        // The axis titles have their curves' colours; the legend is for the
        // marks, and for the models' lines and the bands when it is shown
        // for the marks: a plot's height is too precious to give a legend for
        // them alone.
        chart->legend()->setVisible(anyMarks);
        for (const Drawn& d : curves) {
            for (QAbstractSeries* hidden :
                 {static_cast<QAbstractSeries*>(d.line), static_cast<QAbstractSeries*>(d.cursor)}) {
                // The legend makes an entry for each series on the chart, so the unwanted ones are
                // hidden one by one.
                for (QLegendMarker* marker : chart->legend()->markers(hidden)) {
                    marker->setVisible(false);
                }
            }
            const bool marks =
                std::find(d.curve.marked.begin(), d.curve.marked.end(), 1) != d.curve.marked.end();
            for (QLegendMarker* marker : chart->legend()->markers(d.marks)) {
                marker->setVisible(marks);
            }
        }
        // Until the pointer has been over the plot, Enter asks for a marker at the middle point.
        cursorIndex = frequencies.empty() ? 0 : frequencies.size() / 2;
        // Called even with no references, for it also works out each curve's fullRange, which
        // ResetZoom then applies.
        AddReferenceLines();
        ApplyPalette();
        ResetZoom();
        readout->clear();
        // Called directly and not left to the timer, so that the lists of drawn points are right
        // as soon as this returns.
        Redraw();
    }

    // The logarithms of the frequencies, which a logarithmic axis's columns
    // are even in; minus infinity at zero.
    static std::vector<double> Logarithms(std::span<const double> mhz) {
        std::vector<double> logs(mhz.size());
        // Minus infinity keeps the logarithms in the same ascending order as the frequencies.
        std::transform(mhz.begin(), mhz.end(), logs.begin(),
                       [](double f) { return f > 0 ? std::log10(f) : -HUGE_VAL; });
        return logs;
    }
    void TakeLogarithms() {
        logFrequencies = Logarithms(frequencies);
        for (DrawnReference& r : references) {
            r.logFrequencies = Logarithms(r.reference.frequencyMhz);
        }
    }

    void RemoveReferenceLines() {
        for (DrawnReference& r : references) {
            for (QLineSeries* line : r.lines) {
                chart->removeSeries(line);
                delete line;
            }
            r.lines.clear();
            r.drawn.clear();
        }
    }

    // The references' lines for the curves there are, behind them.
    void AddReferenceLines() {
        for (DrawnReference& r : references) {
            // Bounded by both lists, so a reference with values for the first curve alone gets one
            // line.
            for (std::size_t i = 0; i < curves.size() && i < r.reference.values.size(); ++i) {
                auto* line = new QLineSeries;
                line->setName(r.reference.name);
                QPen pen(r.reference.colour, 1.2, Qt::DashLine);
                line->setPen(pen);
                chart->addSeries(line);
                line->attachAxis(FrequencyAxis());
                line->attachAxis(curves[i].axis);
                for (QLegendMarker* marker : chart->legend()->markers(line)) {
                    marker->setVisible(false);
                }
                r.lines.push_back(line);
                // An empty list for this line, which Redraw fills under the same index.
                r.drawn.emplace_back();
            }
        }
        // The curves' axes take in the references' values too.
        for (std::size_t i = 0; i < curves.size(); ++i) {
            Drawn& d = curves[i];
            auto [low, high] = ValueRange(d.curve.values, d.curve.decimals, d.curve.leastSpan);
            if (d.band) {
                // The lowest twentieth of the lower edge and the highest twentieth of the upper
                // one do not widen the axis, so that a few wild points of the band do not squeeze
                // the curves flat.
                const double bandLow = Quantile(d.curve.bandLow, 0.05);
                const double bandHigh = Quantile(d.curve.bandHigh, 0.95);
                // A band with no finite value gives not a number, for which both tests are false,
                // and the range stays as it was.
                if (bandLow < low) low = bandLow;
                if (bandHigh > high) high = bandHigh;
            }
            for (const DrawnReference& r : references) {
                if (i >= r.reference.values.size()) continue;
                const auto [refLow, refHigh] =
                    ValueRange(r.reference.values[i], d.curve.decimals, d.curve.leastSpan);
                low = std::min(low, refLow);
                high = std::max(high, refHigh);
            }
            SetRange(d.axis, low, high);
            d.axis->applyNiceNumbers();
            // Read back from the axis, since applyNiceNumbers may have moved the ends away from
            // low and high.
            d.fullRange = {d.axis->min(), d.axis->max()};
        }
    }

    // Takes in the data alone; the lines wait for AddReferenceLines, which needs the curves' axes.
    void TakeReferences(std::vector<SweepPlot::Reference> newReferences) {
        references.clear();
        for (SweepPlot::Reference& reference : newReferences) {
            DrawnReference r;
            r.reference = std::move(reference);
            if (logarithmic) r.logFrequencies = Logarithms(r.reference.frequencyMhz);
            references.push_back(std::move(r));
        }
    }

    // The value axes go to their full range with the new references taken in, while the frequency
    // range keeps its zoom.
    void SetReferences(std::vector<SweepPlot::Reference> newReferences) {
        RemoveReferenceLines();
        TakeReferences(std::move(newReferences));
        AddReferenceLines();
        for (Drawn& d : curves) SetRange(d.axis, d.fullRange.first, d.fullRange.second);
        Redraw();
    }

    // The lowest positive frequency, which a logarithmic axis starts at.
    double LowestPositive() const {
        // Needs ascending frequencies: for 0, 0.5 and 1 the first one above zero is 0.5. With
        // none, 1 stands in, so that the axis starts where a logarithm exists.
        const auto first = std::upper_bound(frequencies.begin(), frequencies.end(), 0.0);
        return first == frequencies.end() ? 1 : *first;
    }

    void SetLogarithmic(bool on) {
        if (on == logarithmic) return;
        // Read before logarithmic changes, because Low(), High() and FrequencyAxis() all go by it.
        double low = Low();
        double high = High();
        QAbstractAxis* from = FrequencyAxis();
        for (QAbstractSeries* series : AllSeries()) series->detachAxis(from);
        // The axis taken off is kept for the next switch, not deleted; the destructor deletes
        // whichever is spare.
        chart->removeAxis(from);
        logarithmic = on;
        // Comes before the range is set and drawn, since Decimate needs these as soon as
        // logarithmic is on.
        if (logarithmic) TakeLogarithms();
        chart->addAxis(FrequencyAxis(), Qt::AlignBottom);
        for (QAbstractSeries* series : AllSeries()) series->attachAxis(FrequencyAxis());
        if (logarithmic) {
            // A linear range may start at or below zero, so low moves up to the lowest positive
            // frequency; if that passes high, high is put just above it to keep the range from
            // being empty.
            low = std::max(low, LowestPositive());
            high = std::max(high, low * 1.0001);
        }
        SetFrequencyRange(low, high);
        Redraw();
    }

    void ResetZoom() {
        if (frequencies.empty()) {
            // With no data, a range that either kind of axis can take.
            SetFrequencyRange(1, 10);
        } else if (logarithmic) {
            const double low = LowestPositive();
            const double high = frequencies.back();
            // With a single positive frequency f the axis runs from f to 10 f, one decade.
            SetFrequencyRange(low, high > low ? high : low * 10);
        } else if (frequencies.front() < frequencies.back()) {
            SetFrequencyRange(frequencies.front(), frequencies.back());
        } else {
            // A single frequency has no width of its own, so it is put in the middle of a range of
            // 2.
            SetFrequencyRange(frequencies.front() - 1, frequencies.front() + 1);
        }
        for (Drawn& d : curves) SetRange(d.axis, d.fullRange.first, d.fullRange.second);
        // Setting a range the axis already has emits no rangeChanged, so the ticks are brought up
        // to date here in any case.
        UpdateTicks();
    }

    // Counted in device pixels: a plot area 600 wide at ratio 2 has 1200 columns. The count is at
    // least 1, even before the layout has given the area a size.
    std::size_t Columns() const {
        const double width = chart->plotArea().width() * view->devicePixelRatioF();
        return static_cast<std::size_t>(std::max(1.0, std::ceil(width)));
    }

    // The columns are even in whatever the axis is even in, so on a logarithmic axis the positions
    // and both ends of the range are passed as logarithms. The answer is indices either way, so
    // callers need not know which was used.
    std::vector<std::size_t> Decimate(std::span<const double> mhz, std::span<const double> logs,
                                      std::span<const double> values,
                                      std::span<const std::uint8_t> keep) const {
        if (!logarithmic) return DecimateForDisplay(mhz, values, Low(), High(), Columns(), keep);
        std::vector<std::size_t> drawn = DecimateForDisplay(logs, values, std::log10(Low()),
                                                            std::log10(High()), Columns(), keep);
        // A picked point whose frequency is not above zero has no place on a logarithmic axis and
        // is dropped.
        std::erase_if(drawn, [mhz](std::size_t i) { return !(mhz[i] > 0); });
        return drawn;
    }
    std::vector<std::size_t> Decimate(std::span<const double> values,
                                      std::span<const std::uint8_t> keep) const {
        return Decimate(frequencies, logFrequencies, values, keep);
    }

    // Refills each series for the present range and width. It starts from the whole data and not
    // from what is drawn, so zooming in brings back the detail left out before.
    void Redraw() {
        for (Drawn& d : curves) {
            d.drawn = Decimate(d.curve.values, {});
            // An empty list of marks is dealt with here, because passing an empty list to Decimate
            // is how the whole line is asked for above.
            d.marked = d.curve.marked.empty() ? std::vector<std::size_t>{}
                                              : Decimate(d.curve.values, d.curve.marked);
            // replace() swaps all the points with one signal, where appending would send one for
            // each point.
            d.line->replace(Points(d.drawn, d.curve.values));
            d.marks->replace(Points(d.marked, d.curve.values));
            if (d.model) {
                d.modelDrawn = Decimate(d.curve.model, {});
                d.model->replace(Points(d.modelDrawn, d.curve.model));
            }
            if (d.band) {
                d.bandDrawn[0] = Decimate(d.curve.bandLow, {});
                d.bandDrawn[1] = Decimate(d.curve.bandHigh, {});
                d.band->lowerSeries()->replace(FinitePoints(d.bandDrawn[0], d.curve.bandLow));
                d.band->upperSeries()->replace(FinitePoints(d.bandDrawn[1], d.curve.bandHigh));
            }
        }
        for (DrawnReference& r : references) {
            for (std::size_t i = 0; i < r.lines.size(); ++i) {
                const std::span<const double> mhz = r.reference.frequencyMhz;
                const std::span<const double> values = r.reference.values[i];
                r.drawn[i] = Decimate(mhz, r.logFrequencies, values, {});
                QList<QPointF> points;
                points.reserve(static_cast<qsizetype>(r.drawn[i].size()));
                // Points() does not serve here, as it takes x from the curves' frequencies and not
                // from the reference's.
                for (const std::size_t k : r.drawn[i]) points.append(QPointF(mhz[k], values[k]));
                r.lines[i]->replace(points);
            }
        }
        // The markers and the named line are painted and not series, so the view is told to
        // repaint them.
        view->viewport()->update();
    }

    QList<QPointF> Points(const std::vector<std::size_t>& indices,
                          std::span<const double> values) const {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(indices.size()));
        for (const std::size_t i : indices) points.append(QPointF(frequencies[i], values[i]));
        return points;
    }

    // An area's edge cannot break where a value is not finite, as a line
    // can: such points are left out of it.
    QList<QPointF> FinitePoints(const std::vector<std::size_t>& indices,
                                std::span<const double> values) const {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(indices.size()));
        for (const std::size_t i : indices) {
            if (std::isfinite(values[i])) points.append(QPointF(frequencies[i], values[i]));
        }
        return points;
    }

    // The index of the point nearest the frequency drawn at viewPosition, or
    // -1 when that is outside the plot area.
    long long NearestPoint(QPointF viewPosition) const {
        if (curves.empty() || frequencies.empty()) return -1;
        // Goes from view to scene to chart, the opposite way to pointPosition.
        const QPointF at = chart->mapFromScene(view->mapToScene(viewPosition.toPoint()));
        if (!chart->plotArea().contains(at)) return -1;
        // Any series would give the same x, since they all share the frequency axis.
        const double mhz = chart->mapToValue(at, curves.front().line).x();
        auto next = std::lower_bound(frequencies.begin(), frequencies.end(), mhz);
        const auto distance = [this, mhz](double f) {
            // Nearness is judged as it looks on the axis. Between points at 1 and 10, a pointer at
            // 4 is nearer to 1 on a linear axis (3 against 6), but nearer to 10 on a logarithmic
            // one (ratio 2.5 against 4). The floor of 1e-300 keeps the logarithm finite for a
            // frequency of 0.
            return logarithmic ? std::abs(std::log(std::max(f, 1e-300) / mhz)) : std::abs(f - mhz);
        };
        // next is the first point at or above mhz. Past the end, the last point is the nearest;
        // otherwise the one before is taken if strictly nearer, so a tie goes to the higher
        // frequency.
        if (next == frequencies.end() ||
            (next != frequencies.begin() && distance(*(next - 1)) < distance(*next))) {
            --next;
        }
        return next - frequencies.begin();
    }

    void Choose(QPointF viewPosition) {
        const long long i = NearestPoint(viewPosition);
        if (i < 0) return;
        cursorIndex = static_cast<std::size_t>(i);
        emit plot.pointChosen(cursorIndex);
    }

    // Enter places a marker at the point last read out, or amid the range shown.
    void ChooseAtCursor() {
        if (frequencies.empty()) return;
        // The point last read out may have been zoomed out of view, or not exist in the present
        // data.
        if (cursorIndex >= frequencies.size() || frequencies[cursorIndex] < Low() ||
            frequencies[cursorIndex] > High()) {
            // The middle as it is seen: on a logarithmic axis from 1 to 100 that is 10 and not
            // 50.5. The first point at or above it is taken, or the last point when all lie below.
            const double middle = logarithmic ? std::sqrt(Low() * High()) : (Low() + High()) / 2;
            cursorIndex = static_cast<std::size_t>(std::min<std::ptrdiff_t>(
                std::lower_bound(frequencies.begin(), frequencies.end(), middle) -
                    frequencies.begin(),
                static_cast<std::ptrdiff_t>(frequencies.size()) - 1));
        }
        emit plot.pointChosen(cursorIndex);
    }

    void ShowReadout(QPointF viewPosition) {
        const long long found = NearestPoint(viewPosition);
        if (found < 0) {
            HideCursor();
            return;
        }
        const auto i = static_cast<std::size_t>(found);
        cursorIndex = i;
        QString text = QString::number(frequencies[i], 'f', axisDecimals) + ' ' + axisUnit;
        for (Drawn& d : curves) {
            const double value = d.curve.values[i];
            text += QStringLiteral("   ") + d.curve.name + ' ' +
                    QString::number(value, 'f', d.curve.decimals);
            if (!d.curve.unit.isEmpty()) text += ' ' + d.curve.unit;
            if (!d.curve.marked.empty() && d.curve.marked[i]) {
                text += QStringLiteral(" (") + d.curve.markedName + ')';
            }
            d.cursor->replace(QList<QPointF>{QPointF(frequencies[i], value)});
            // Set anew at each move: a value that is not finite has no place for a ring, though
            // the readout still shows it.
            d.cursor->setVisible(std::isfinite(value));
        }
        readout->setText(text);
    }

    void HideCursor() {
        for (Drawn& d : curves) d.cursor->setVisible(false);
    }

    // The index is tested before it is used, since the markers come from outside and may name rows
    // these frequencies do not have.
    bool Shown(std::size_t point) const {
        return point < frequencies.size() && frequencies[point] >= Low() &&
               frequencies[point] <= High() && (!logarithmic || frequencies[point] > 0);
    }

    // Each marker in the range shown: a line across the plot area at its
    // frequency, its number at the top and a dot on each curve; the selected
    // one in the highlight colour.
    void DrawMarkers(QPainter& painter) const {
        // Comes before the test for markers, so the named line is drawn without any, and lies
        // beneath them when there are some.
        DrawLine(painter);
        if (!markers || curves.empty()) return;
        const QRectF area = chart->mapToScene(chart->plotArea()).boundingRect();
        const QPalette& palette = view->palette();
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        const QFontMetrics metrics(view->font());
        const auto& all = markers->markers();
        for (std::size_t k = 0; k < all.size(); ++k) {
            const std::size_t point = all[k].point;
            if (!Shown(point)) continue;
            const bool selected = static_cast<int>(k) == markers->selected();
            const QColor colour =
                palette.color(selected ? QPalette::Highlight : QPalette::WindowText);
            // The value 0 is a placeholder, as only the x of the mapped position is used.
            const double x = chart
                                 ->mapToScene(chart->mapToPosition(QPointF(frequencies[point], 0),
                                                                   curves.front().line))
                                 .x();
            painter.setPen(QPen(colour, selected ? 1.5 : 1, Qt::DashLine));
            painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
            for (const Drawn& d : curves) {
                const double value = d.curve.values[point];
                if (!std::isfinite(value)) continue;
                const QPointF at = chart->mapToScene(
                    chart->mapToPosition(QPointF(frequencies[point], value), d.line));
                painter.setPen(QPen(colour, 1.5));
                painter.setBrush(palette.color(QPalette::Base));
                painter.drawEllipse(at, 4, 4);
            }
            const QString number = QString::number(all[k].number);
            // The box is centred on the line, with 3 units to each side of the number.
            const QRectF box(x - metrics.horizontalAdvance(number) / 2.0 - 3, area.top(),
                             metrics.horizontalAdvance(number) + 6, metrics.height());
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawRect(box);
            painter.setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Window));
            painter.drawText(box, Qt::AlignCenter, number);
        }
        painter.restore();
    }

    bool LineShown() const {
        // lineAt starts as not a number, which is how having no line is expressed.
        return std::isfinite(lineAt) && !curves.empty() && lineAt >= Low() && lineAt <= High() &&
               (!logarithmic || lineAt > 0);
    }

    // The line at lineAt, solid in the text's colour, its name at its foot.
    void DrawLine(QPainter& painter) const {
        if (!LineShown()) return;
        const QRectF area = chart->mapToScene(chart->plotArea()).boundingRect();
        const double x =
            chart->mapToScene(chart->mapToPosition(QPointF(lineAt, 0), curves.front().line)).x();
        const QPalette& palette = view->palette();
        painter.save();
        QColor colour = palette.color(QPalette::Text);
        colour.setAlphaF(0.7);
        painter.setPen(QPen(colour, 2));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        const QFontMetrics metrics(view->font());
        // The position is that of the text's baseline, so the descent is taken off to keep the
        // tails of letters inside the plot area.
        painter.drawText(QPointF(x + 4, area.bottom() - metrics.descent() - 2), lineName);
        painter.restore();
    }

    SweepPlot& plot;
    QChart* chart;
    View* view = nullptr;
    QString axisUnit = SweepPlot::tr("MHz");
    int axisDecimals = 6;
    double lineAt = std::numeric_limits<double>::quiet_NaN();
    QString lineName;
    QValueAxis* linearAxis = nullptr;
    QLogValueAxis* logAxis = nullptr;
    bool logarithmic = false;
    QLabel* readout = nullptr;
    QTimer redrawTimer;
    // Not read here: it is held because frequencies is a span into data this struct does not own.
    std::shared_ptr<const void> owner;
    // Has to be ascending, as the binary searches in NearestPoint, ChooseAtCursor and
    // LowestPositive rely on it.
    std::span<const double> frequencies;
    // Up to date only while logarithmic is on.
    std::vector<double> logFrequencies;
    std::vector<Drawn> curves;
    std::vector<DrawnReference> references;
    bool dimmed = false;
    // Turns null by itself when the markers are destroyed, so each use tests it first.
    QPointer<const SweepMarkers> markers;
    QMetaObject::Connection markersChanged;
    // The point last read out or chosen, at which Enter asks for a marker.
    std::size_t cursorIndex = 0;
};

SweepPlot::SweepPlot(const QString& title, QWidget* parent)
    : QWidget(parent), m(std::make_unique<Impl>(*this, title)) {}

// Members are destroyed before the QObject base, which would end this connection too late: a
// changed() in between would run a lambda that reads m.
SweepPlot::~SweepPlot() { QObject::disconnect(m->markersChanged); }

void SweepPlot::setCurves(std::shared_ptr<const void> owner, std::span<const double> frequencyMhz,
                          std::vector<Curve> curves, std::vector<Reference> references) {
    m->SetCurves(std::move(owner), frequencyMhz, std::move(curves), std::move(references));
}

// Null is accepted and takes the markers away. The old connection is cut first, so that a former
// set no longer causes repaints.
void SweepPlot::setMarkers(const SweepMarkers* markers) {
    QObject::disconnect(m->markersChanged);
    m->markers = markers;
    if (markers) {
        m->markersChanged = connect(markers, &SweepMarkers::changed, this,
                                    [this] { m->view->viewport()->update(); });
    }
    m->view->viewport()->update();
}

QColor SweepPlot::traceColour(int index, const QPalette& palette) {
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    const auto& colours = dark ? kDarkColours : kLightColours;
    // The index wraps round: with six colours, 7 gives the same as 1.
    return colours[static_cast<std::size_t>(index) % std::size(colours)];
}

void SweepPlot::changeEvent(QEvent* event) {
    // The colours set on chart items are fixed values that do not follow the palette by
    // themselves.
    if (event->type() == QEvent::PaletteChange) m->ApplyPalette();
    QWidget::changeEvent(event);
}

void SweepPlot::setReferences(std::vector<Reference> references) {
    m->SetReferences(std::move(references));
}

void SweepPlot::setDimmed(bool dimmed) {
    m->dimmed = dimmed;
    // Fades the chart alone; the markers and the named line are painted over it by the view and
    // keep their strength.
    m->chart->setOpacity(dimmed ? 0.4 : 1);
}

bool SweepPlot::isDimmed() const { return m->dimmed; }

// The list is the one from the last Redraw. at() throws std::out_of_range for an index that does
// not exist, here and in the accessors below.
const std::vector<std::size_t>& SweepPlot::drawnReferencePoints(std::size_t reference,
                                                                std::size_t curve) const {
    return m->references.at(reference).drawn.at(curve);
}

void SweepPlot::setLogarithmic(bool logarithmic) { m->SetLogarithmic(logarithmic); }

bool SweepPlot::isLogarithmic() const { return m->logarithmic; }

void SweepPlot::resetZoom() { m->ResetZoom(); }

// Both axes take the title, since the one now off the chart may be swapped in later. The unit and
// decimals are used by the readout from the next move of the pointer.
void SweepPlot::setAxis(const QString& title, const QString& unit, int decimals) {
    m->linearAxis->setTitleText(title);
    m->logAxis->setTitleText(title);
    m->axisUnit = unit;
    m->axisDecimals = decimals;
}

// A value that is not finite takes the line away.
void SweepPlot::setLine(double at, const QString& name) {
    m->lineAt = at;
    m->lineName = name;
    m->view->viewport()->update();
}

double SweepPlot::lineAt() const { return m->lineAt; }

QString SweepPlot::lineName() const { return m->lineName; }

bool SweepPlot::isLineShown() const { return m->LineShown(); }

// The viewport's size leaves out the readout below the chart; render() paints this same area.
QSize SweepPlot::chartSize() const { return m->view->viewport()->size(); }

// The pointer's rings are hidden for the picture and put back as they were, while markers and the
// named line are painted as part of the view's foreground.
void SweepPlot::render(QPainter& painter, const QRectF& target) {
    std::vector<bool> visible;
    for (const Impl::Drawn& d : m->curves) visible.push_back(d.cursor->isVisible());
    m->HideCursor();
    // QGraphicsView keeps the aspect ratio by default, so a target of another shape than the
    // viewport is not filled entirely.
    m->view->render(&painter, target, m->view->viewport()->rect());
    for (std::size_t i = 0; i < visible.size(); ++i) m->curves[i].cursor->setVisible(visible[i]);
}

std::pair<double, double> SweepPlot::frequencyRange() const { return {m->Low(), m->High()}; }

const std::vector<std::size_t>& SweepPlot::drawnPoints(std::size_t curve) const {
    return m->curves.at(curve).drawn;
}

const std::vector<std::size_t>& SweepPlot::markedPoints(std::size_t curve) const {
    return m->curves.at(curve).marked;
}

const std::vector<std::size_t>& SweepPlot::drawnModelPoints(std::size_t curve) const {
    return m->curves.at(curve).modelDrawn;
}

const std::vector<std::size_t>& SweepPlot::drawnBandPoints(std::size_t curve, bool upper) const {
    return m->curves.at(curve).bandDrawn[upper ? 1 : 0];
}

std::vector<int> SweepPlot::markersShown() const {
    std::vector<int> shown;
    if (!m->markers || m->curves.empty()) return shown;
    for (const SweepMarkers::Marker& marker : m->markers->markers()) {
        // The same test as in DrawMarkers, so the numbers given are those of the markers painted.
        if (m->Shown(marker.point)) shown.push_back(marker.number);
    }
    return shown;
}

std::pair<double, double> SweepPlot::valueRange(std::size_t curve) const {
    const QValueAxis* axis = m->curves.at(curve).axis;
    return {axis->min(), axis->max()};
}

QString SweepPlot::readoutText() const { return m->readout->text(); }

// Maps from values to chart, scene, view and then this widget. index has to be below the number of
// frequencies, while at() checks curve.
QPoint SweepPlot::pointPosition(std::size_t index, std::size_t curve) const {
    const Impl::Drawn& d = m->curves.at(curve);
    const QPointF inChart =
        m->chart->mapToPosition(QPointF(m->frequencies[index], d.curve.values[index]), d.line);
    const QPoint inView = m->view->mapFromScene(m->chart->mapToScene(inChart));
    return m->view->mapTo(this, inView);
}

}  // namespace quil
