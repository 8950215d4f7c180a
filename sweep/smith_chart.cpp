#include "sweep/smith_chart.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "sweep/sweep_markers.h"

namespace quil {
namespace {

// The circles of the grid: constant resistance and constant reactance, normalised.
constexpr double kGridValues[] = {0.2, 0.5, 1, 2, 5};
constexpr int kMargin = 6;
// The least distance between two points of a trace drawn, in pixels.
constexpr double kLeastStep = 1.5;

QString Complex(std::complex<double> value, int decimals) {
    const double imag = value.imag();
    return QString::number(value.real(), 'f', decimals) +
           (std::signbit(imag) ? QStringLiteral(" - j") : QStringLiteral(" + j")) +
           QString::number(std::abs(imag), 'f', decimals);
}

}  // namespace

struct SmithChart::Impl {
    std::shared_ptr<const void> owner;
    std::vector<Trace> traces;
    QPointer<const SweepMarkers> markers;
    QMetaObject::Connection markersChanged;
    QLabel* readout = nullptr;
    QWidget* canvas = nullptr;
    QPixmap picture;  // the grid and the traces; null when they must be drawn again
    bool dimmed = false;
};

namespace {

// The canvas the chart is painted on, above the readout.
class Canvas : public QWidget {
public:
    explicit Canvas(SmithChart& chart) : QWidget(&chart) {
        setMouseTracking(true);
        setMinimumSize(160, 160);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
};

}  // namespace

SmithChart::SmithChart(QWidget* parent) : QWidget(parent), m(std::make_unique<Impl>()) {
    setAccessibleName(tr("Smith chart"));
    setMouseTracking(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    m->readout = new QLabel(this);
    m->readout->setAccessibleName(tr("Smith chart readout"));
    m->readout->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m->readout->setMinimumHeight(m->readout->fontMetrics().height() * 2);
    m->readout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m->readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m->canvas = new Canvas(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m->canvas, 1);
    layout->addWidget(m->readout);
}

SmithChart::~SmithChart() { QObject::disconnect(m->markersChanged); }

void SmithChart::setTraces(std::shared_ptr<const void> owner, std::vector<Trace> traces) {
    m->owner = std::move(owner);
    m->traces = std::move(traces);
    m->picture = QPixmap();
    m->readout->clear();
    update();
}

void SmithChart::setMarkers(const SweepMarkers* markers) {
    QObject::disconnect(m->markersChanged);
    m->markers = markers;
    if (markers) {
        m->markersChanged = connect(markers, &SweepMarkers::changed, this, [this] { update(); });
    }
    update();
}

void SmithChart::setDimmed(bool dimmed) {
    if (dimmed == m->dimmed) return;
    m->dimmed = dimmed;
    update();
}

QRectF SmithChart::chartArea() const {
    const QRectF canvas =
        QRectF(m->canvas->geometry()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const double side = std::max(1.0, std::min(canvas.width(), canvas.height()));
    QRectF square(0, 0, side, side);
    square.moveCenter(canvas.center());
    return square;
}

void SmithChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        m->picture = QPixmap();
    }
    QWidget::changeEvent(event);
}

QString SmithChart::readoutText() const { return m->readout->text(); }

QSize SmithChart::sizeHint() const { return {260, 280}; }

QSize SmithChart::minimumSizeHint() const { return {160, 160 + m->readout->minimumHeight()}; }

// The grid and the traces, drawn once for the data and the size into a
// pixmap that every later paint (the pointer's readout, the markers) reuses.
void SmithChart::paintChart(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = chartArea();
    const double radius = area.width() / 2;
    const QPalette& colours = palette();

    // The grid, clipped to the unit circle.
    QPainterPath unit;
    unit.addEllipse(area);
    QColor grid = colours.color(QPalette::Text);
    grid.setAlphaF(0.25);
    painter.setPen(QPen(grid, 1));
    painter.setBrush(Qt::NoBrush);
    painter.save();
    painter.setClipPath(unit);
    painter.drawLine(QPointF(area.left(), area.center().y()),
                     QPointF(area.right(), area.center().y()));
    for (const double r : kGridValues) {
        // Resistance r: centred at r / (1 + r) on the real axis, radius 1 / (1 + r).
        const QPointF centre = ChartPosition(r / (1 + r), area);
        painter.drawEllipse(centre, radius / (1 + r), radius / (1 + r));
    }
    for (const double x : kGridValues) {
        // Reactance +-x: centred at 1 +- j/x, radius 1/x.
        for (const double sign : {1.0, -1.0}) {
            const QPointF centre = ChartPosition({1, sign / x}, area);
            painter.drawEllipse(centre, radius / x, radius / x);
        }
    }
    painter.restore();
    QColor edge = colours.color(QPalette::Text);
    edge.setAlphaF(0.6);
    painter.setPen(QPen(edge, 1));
    painter.drawEllipse(area);

    // Each trace, a point wherever it has gone on by a pixel and a half.
    for (const Trace& trace : m->traces) {
        QPolygonF line;
        for (const std::complex<double> g : trace.reflection) {
            if (!std::isfinite(g.real()) || !std::isfinite(g.imag())) continue;
            const QPointF at = ChartPosition(g, area);
            if (!line.isEmpty() && (at - line.back()).manhattanLength() < kLeastStep) continue;
            line.append(at);
        }
        // A cosmetic pen of one pixel, which the raster engine draws directly
        // rather than as the outline of a path that crosses itself many times.
        QPen pen(trace.colour, 1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawPolyline(line);
        if (!line.isEmpty()) {
            // The lowest frequency's end is marked, so that the direction shows.
            painter.setBrush(trace.colour);
            painter.drawEllipse(line.front(), 3, 3);
            painter.setBrush(Qt::NoBrush);
        }
    }
}

void SmithChart::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (m->picture.isNull() || m->picture.size() != size() * ratio) {
        m->picture = QPixmap(size() * ratio);
        m->picture.setDevicePixelRatio(ratio);
        m->picture.fill(Qt::transparent);
        QPainter onPicture(&m->picture);
        paintChart(onPicture);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m->dimmed) painter.setOpacity(0.4);
    painter.drawPixmap(0, 0, m->picture);
    const QRectF area = chartArea();
    const QPalette& colours = palette();

    // The markers on every trace.
    if (m->markers) {
        const auto& all = m->markers->markers();
        for (std::size_t k = 0; k < all.size(); ++k) {
            const bool selected = static_cast<int>(k) == m->markers->selected();
            const QColor colour =
                colours.color(selected ? QPalette::Highlight : QPalette::WindowText);
            for (const Trace& trace : m->traces) {
                if (all[k].point >= trace.reflection.size()) continue;
                const QPointF at = ChartPosition(trace.reflection[all[k].point], area);
                painter.setPen(QPen(colour, 1.5));
                painter.setBrush(colours.color(QPalette::Base));
                painter.drawEllipse(at, 4, 4);
                painter.setPen(colour);
                painter.drawText(at + QPointF(5, -5), QString::number(all[k].number));
            }
        }
    }

    // The names of the traces, in their colours.
    const QFontMetrics metrics(font());
    double y = metrics.ascent() + 2;
    for (const Trace& trace : m->traces) {
        painter.setPen(trace.colour);
        painter.drawText(QPointF(4, y), trace.name);
        y += metrics.height();
    }
}

void SmithChart::mouseMoveEvent(QMouseEvent* event) {
    const QRectF area = chartArea();
    const QPointF at = event->position();
    double best = std::numeric_limits<double>::infinity();
    const Trace* found = nullptr;
    std::size_t index = 0;
    for (const Trace& trace : m->traces) {
        for (std::size_t i = 0; i < trace.reflection.size(); ++i) {
            const QPointF d = ChartPosition(trace.reflection[i], area) - at;
            const double distance = d.x() * d.x() + d.y() * d.y();
            if (distance < best) {
                best = distance;
                found = &trace;
                index = i;
            }
        }
    }
    // Only a point within a few pixels is read out.
    if (!found || best > 100) return;
    const std::complex<double> g = found->reflection[index];
    m->readout->setText(tr("%1 at %2 MHz\n\u0393 = %3   Z = %4 \u03a9")
                            .arg(found->name, QString::number(found->frequencyMhz[index], 'f', 6),
                                 Complex(g, 4), Complex(ImpedanceOf(g, found->referenceOhms), 2)));
}

}  // namespace quil
