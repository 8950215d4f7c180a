#include "sweep/sweep_plot.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QScatterSeries>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "sweep/decimation.h"

namespace quil {
namespace {

constexpr int kMaxCurves = 2;

const QColor kCurveColours[kMaxCurves] = {QColor(31, 90, 170), QColor(214, 110, 20)};
const QColor kMarkColour(200, 0, 0);

// A round step of about a fifth of span (1, 2 or 5 times a power of ten),
// and the decimals that tell its multiples apart.
std::pair<double, int> TickStep(double span) {
    const double rough = span / 5;
    if (!(rough > 0) || !std::isfinite(rough)) return {1, 0};
    const double power = std::pow(10, std::floor(std::log10(rough)));
    const double fraction = rough / power;
    const double step = (fraction < 1.5 ? 1 : fraction < 3.5 ? 2 : fraction < 7.5 ? 5 : 10) * power;
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 12);
    return {step, decimals};
}

// Ticks at round numbers for the axis's range, labelled with the decimals
// that tell them apart.
void SetTicks(QValueAxis* axis) {
    const auto [step, decimals] = TickStep(axis->max() - axis->min());
    axis->setTickInterval(step);
    axis->setTickAnchor(0);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setLabelFormat(QStringLiteral("%.") + QString::number(decimals) + QStringLiteral("f"));
}

// The axis lays its ticks out for a new range at once, at the interval it has
// then: going from a narrow range to a wide one, that could be hundreds of
// thousands of labels, so the interval for the new range comes first.
void SetRange(QValueAxis* axis, double low, double high) {
    if (axis->tickType() == QValueAxis::TicksDynamic) {
        axis->setTickInterval(TickStep(high - low).first);
    }
    axis->setRange(low, high);
    SetTicks(axis);
}

// The finite values' range, widened by a little, and to at least ten steps
// of the readout's last decimal, so that differences the table does not show
// are not blown up to fill the plot; 0 to 1 when no value is finite.
std::pair<double, double> ValueRange(std::span<const double> values, int decimals) {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const double v : values) {
        if (!std::isfinite(v)) continue;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    if (low > high) return {0, 1};
    const double margin = (high - low) * 0.05;
    const double least = 10 * std::pow(10.0, -decimals);
    const double widen = std::max(0.0, least - (high - low) - 2 * margin) / 2;
    return {low - margin - widen, high + margin + widen};
}

QString Title(const SweepPlot::Curve& curve) {
    return curve.unit.isEmpty() ? curve.name : curve.name + QStringLiteral(" (") + curve.unit + ')';
}

}  // namespace

struct SweepPlot::Impl {
    class View : public QChartView {
    public:
        View(QChart* chart, Impl& owner) : QChartView(chart), m_owner(owner) {
            setRubberBand(QChartView::RectangleRubberBand);
            setRenderHint(QPainter::Antialiasing);
            setMouseTracking(true);
        }

    protected:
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
            m_owner.HideCursor();
        }

    private:
        Impl& m_owner;
    };

    struct Drawn {
        SweepPlot::Curve curve;
        QLineSeries* line = nullptr;
        QScatterSeries* marks = nullptr;
        QScatterSeries* cursor = nullptr;
        QValueAxis* axis = nullptr;
        std::pair<double, double> fullRange{0, 1};
        std::vector<std::size_t> drawn;
        std::vector<std::size_t> marked;
    };

    explicit Impl(SweepPlot& plot, const QString& title) : chart(new QChart) {
        chart->setTitle(title);
        chart->setMargins(QMargins(2, 2, 2, 2));
        chart->layout()->setContentsMargins(0, 0, 0, 0);
        chart->setBackgroundRoundness(0);
        chart->legend()->setVisible(false);
        QFont font = chart->titleFont();
        font.setBold(true);
        chart->setTitleFont(font);
        frequencyAxis = new QValueAxis;
        frequencyAxis->setTitleText(SweepPlot::tr("Frequency (MHz)"));
        chart->addAxis(frequencyAxis, Qt::AlignBottom);

        view = new View(chart, *this);
        view->setMinimumSize(240, 180);
        view->setAccessibleName(SweepPlot::tr("%1 plot").arg(title));
        view->setToolTip(SweepPlot::tr(
            "Drag to zoom, right-click to zoom out, double-click to see the whole sweep"));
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

        redrawTimer.setSingleShot(true);
        redrawTimer.setInterval(0);
        QObject::connect(&redrawTimer, &QTimer::timeout, [this] { Redraw(); });
        QObject::connect(frequencyAxis, &QValueAxis::rangeChanged, [this] {
            SetTicks(frequencyAxis);
            redrawTimer.start();
        });
        QObject::connect(chart, &QChart::plotAreaChanged, [this] { redrawTimer.start(); });
    }

    // The view and its chart go first, while what their signals reach is still here.
    ~Impl() { delete view; }

    void SetCurves(std::shared_ptr<const void> newOwner, std::span<const double> mhz,
                   std::vector<SweepPlot::Curve> newCurves) {
        for (Drawn& d : curves) {
            chart->removeSeries(d.line);
            chart->removeSeries(d.marks);
            chart->removeSeries(d.cursor);
            chart->removeAxis(d.axis);
            delete d.line;
            delete d.marks;
            delete d.cursor;
            delete d.axis;
        }
        curves.clear();
        owner = std::move(newOwner);
        frequencies = mhz;
        newCurves.resize(std::min<std::size_t>(newCurves.size(), kMaxCurves));
        bool anyMarks = false;
        for (std::size_t i = 0; i < newCurves.size(); ++i) {
            Drawn d;
            d.curve = std::move(newCurves[i]);
            d.axis = new QValueAxis;
            d.axis->setTitleText(Title(d.curve));
            d.axis->setTitleBrush(kCurveColours[i]);
            chart->addAxis(d.axis, i == 0 ? Qt::AlignLeft : Qt::AlignRight);
            d.line = new QLineSeries;
            d.line->setName(d.curve.name);
            d.line->setPen(QPen(kCurveColours[i], 1.5));
            d.marks = new QScatterSeries;
            d.marks->setName(d.curve.markedName);
            d.marks->setColor(kMarkColour);
            d.marks->setBorderColor(kMarkColour);
            d.marks->setMarkerSize(7);
            d.cursor = new QScatterSeries;
            d.cursor->setColor(Qt::transparent);
            d.cursor->setBorderColor(Qt::black);
            d.cursor->setMarkerSize(9);
            for (QAbstractSeries* series :
                 {static_cast<QAbstractSeries*>(d.line), static_cast<QAbstractSeries*>(d.marks),
                  static_cast<QAbstractSeries*>(d.cursor)}) {
                chart->addSeries(series);
                series->attachAxis(frequencyAxis);
                series->attachAxis(d.axis);
            }
            const auto [low, high] = ValueRange(d.curve.values, d.curve.decimals);
            SetRange(d.axis, low, high);
            d.axis->applyNiceNumbers();
            d.fullRange = {d.axis->min(), d.axis->max()};
            SetTicks(d.axis);
            QObject::connect(d.axis, &QValueAxis::rangeChanged,
                             [axis = d.axis] { SetTicks(axis); });
            anyMarks = anyMarks || std::find(d.curve.marked.begin(), d.curve.marked.end(), 1) !=
                                       d.curve.marked.end();
            curves.push_back(std::move(d));
        }
        // The axis titles have their curves' colours; the legend is for the marks.
        chart->legend()->setVisible(anyMarks);
        for (const Drawn& d : curves) {
            for (QLegendMarker* marker : chart->legend()->markers(d.cursor)) {
                marker->setVisible(false);
            }
            const bool marks =
                std::find(d.curve.marked.begin(), d.curve.marked.end(), 1) != d.curve.marked.end();
            for (QLegendMarker* marker : chart->legend()->markers(d.marks)) {
                marker->setVisible(marks);
            }
        }
        ResetZoom();
        readout->clear();
        Redraw();
    }

    void ResetZoom() {
        if (frequencies.empty()) {
            SetRange(frequencyAxis, 0, 1);
        } else if (frequencies.front() < frequencies.back()) {
            SetRange(frequencyAxis, frequencies.front(), frequencies.back());
        } else {
            SetRange(frequencyAxis, frequencies.front() - 1, frequencies.front() + 1);
        }
        for (Drawn& d : curves) SetRange(d.axis, d.fullRange.first, d.fullRange.second);
    }

    std::size_t Columns() const {
        const double width = chart->plotArea().width() * view->devicePixelRatioF();
        return static_cast<std::size_t>(std::max(1.0, std::ceil(width)));
    }

    void Redraw() {
        const double low = frequencyAxis->min();
        const double high = frequencyAxis->max();
        const std::size_t columns = Columns();
        for (Drawn& d : curves) {
            d.drawn = DecimateForDisplay(frequencies, d.curve.values, low, high, columns);
            d.marked = d.curve.marked.empty() ? std::vector<std::size_t>{}
                                              : DecimateForDisplay(frequencies, d.curve.values, low,
                                                                   high, columns, d.curve.marked);
            d.line->replace(Points(d.drawn, d.curve.values));
            d.marks->replace(Points(d.marked, d.curve.values));
        }
    }

    QList<QPointF> Points(const std::vector<std::size_t>& indices,
                          std::span<const double> values) const {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(indices.size()));
        for (const std::size_t i : indices) points.append(QPointF(frequencies[i], values[i]));
        return points;
    }

    void ShowReadout(QPointF viewPosition) {
        if (curves.empty() || frequencies.empty()) return;
        const QPointF at = chart->mapFromScene(view->mapToScene(viewPosition.toPoint()));
        if (!chart->plotArea().contains(at)) {
            HideCursor();
            return;
        }
        const double mhz = chart->mapToValue(at, curves.front().line).x();
        auto next = std::lower_bound(frequencies.begin(), frequencies.end(), mhz);
        if (next == frequencies.end() ||
            (next != frequencies.begin() && mhz - *(next - 1) < *next - mhz)) {
            --next;
        }
        const auto i = static_cast<std::size_t>(next - frequencies.begin());
        QString text = QString::number(frequencies[i], 'f', 6) + SweepPlot::tr(" MHz");
        for (Drawn& d : curves) {
            const double value = d.curve.values[i];
            text += QStringLiteral("   ") + d.curve.name + ' ' +
                    QString::number(value, 'f', d.curve.decimals);
            if (!d.curve.unit.isEmpty()) text += ' ' + d.curve.unit;
            if (!d.curve.marked.empty() && d.curve.marked[i]) {
                text += QStringLiteral(" (") + d.curve.markedName + ')';
            }
            d.cursor->replace(QList<QPointF>{QPointF(frequencies[i], value)});
            d.cursor->setVisible(std::isfinite(value));
        }
        readout->setText(text);
    }

    void HideCursor() {
        for (Drawn& d : curves) d.cursor->setVisible(false);
    }

    QChart* chart;
    View* view = nullptr;
    QValueAxis* frequencyAxis = nullptr;
    QLabel* readout = nullptr;
    QTimer redrawTimer;
    std::shared_ptr<const void> owner;
    std::span<const double> frequencies;
    std::vector<Drawn> curves;
};

SweepPlot::SweepPlot(const QString& title, QWidget* parent)
    : QWidget(parent), m(std::make_unique<Impl>(*this, title)) {}

SweepPlot::~SweepPlot() = default;

void SweepPlot::setCurves(std::shared_ptr<const void> owner, std::span<const double> frequencyMhz,
                          std::vector<Curve> curves) {
    m->SetCurves(std::move(owner), frequencyMhz, std::move(curves));
}

void SweepPlot::resetZoom() { m->ResetZoom(); }

QSize SweepPlot::chartSize() const { return m->view->viewport()->size(); }

void SweepPlot::render(QPainter& painter, const QRectF& target) {
    std::vector<bool> visible;
    for (const Impl::Drawn& d : m->curves) visible.push_back(d.cursor->isVisible());
    m->HideCursor();
    m->view->render(&painter, target, m->view->viewport()->rect());
    for (std::size_t i = 0; i < visible.size(); ++i) m->curves[i].cursor->setVisible(visible[i]);
}

std::pair<double, double> SweepPlot::frequencyRange() const {
    return {m->frequencyAxis->min(), m->frequencyAxis->max()};
}

const std::vector<std::size_t>& SweepPlot::drawnPoints(std::size_t curve) const {
    return m->curves.at(curve).drawn;
}

const std::vector<std::size_t>& SweepPlot::markedPoints(std::size_t curve) const {
    return m->curves.at(curve).marked;
}

QString SweepPlot::readoutText() const { return m->readout->text(); }

}  // namespace quil
