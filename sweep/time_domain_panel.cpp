#include "sweep/time_domain_panel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "sweep/sweep_markers.h"
#include "sweep/sweep_plot.h"

namespace quil {
namespace {

enum Source { kOpen, kShort, kLoad };
enum Quantity { kImpedance, kStep };

}  // namespace

TimeDomainPanel::TimeDomainPanel(QWidget* parent) : QWidget(parent) {
    m_source = new QComboBox(this);
    m_source->setAccessibleName(tr("Time domain of"));
    m_quantity = new QComboBox(this);
    m_quantity->setAccessibleName(tr("Time domain shows"));
    m_quantity->addItem(tr("Impedance"), kImpedance);
    m_quantity->addItem(tr("Step \u03c1"), kStep);
    auto* sourceLabel = new QLabel(tr("T&ime domain of:"), this);
    sourceLabel->setBuddy(m_source);
    auto* quantityLabel = new QLabel(tr("&Quantity:"), this);
    quantityLabel->setBuddy(m_quantity);
    m_plot = new SweepPlot(tr("Time domain"), this);
    m_markers = new SweepMarkers(this);
    m_plot->setMarkers(m_markers);
    m_markerList = new QLabel(this);
    m_markerList->setAccessibleName(tr("Time-domain markers"));
    m_markerList->setWordWrap(true);
    m_markerList->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_empty = new QLabel(this);
    m_empty->setAccessibleName(tr("Time domain note"));
    m_empty->setWordWrap(true);
    m_empty->hide();

    auto* choices = new QHBoxLayout;
    choices->addWidget(sourceLabel);
    choices->addWidget(m_source);
    choices->addWidget(quantityLabel);
    choices->addWidget(m_quantity);
    choices->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(choices);
    column->addWidget(m_empty);
    column->addWidget(m_plot, 1);
    column->addWidget(m_markerList);
    setEnabled(false);

    connect(m_source, &QComboBox::currentIndexChanged, this, &TimeDomainPanel::draw);
    connect(m_quantity, &QComboBox::currentIndexChanged, this, &TimeDomainPanel::draw);
    connect(m_plot, &SweepPlot::pointChosen, m_markers, &SweepMarkers::place);
    connect(m_plot, &SweepPlot::markerStepAsked, m_markers, &SweepMarkers::move);
    connect(m_plot, &SweepPlot::markerRemovalAsked, m_markers, &SweepMarkers::removeSelected);
    connect(m_markers, &SweepMarkers::changed, this, &TimeDomainPanel::showMarkers);
    setData(nullptr, 0);
}

void TimeDomainPanel::setData(std::shared_ptr<const CoaxSweepData> data, double lengthMetres) {
    m_data = std::move(data);
    m_lengthMetres = lengthMetres;
    const int was = m_source->currentData().isValid() ? m_source->currentData().toInt() : kOpen;
    {
        const QSignalBlocker quiet(m_source);
        m_source->clear();
        m_source->addItem(tr("Open-circuit file"), kOpen);
        m_source->addItem(tr("Short-circuit file"), kShort);
        if (m_data && m_data->hasLoad) m_source->addItem(tr("Load file"), kLoad);
        m_source->setCurrentIndex(std::max(0, m_source->findData(was)));
    }
    setEnabled(m_data != nullptr);
    draw();
}

void TimeDomainPanel::setFeet(bool feet) {
    if (feet == m_feet) return;
    m_feet = feet;
    draw();
}

void TimeDomainPanel::setDimmed(bool dimmed) { m_plot->setDimmed(dimmed); }

void TimeDomainPanel::resetZoom() { m_plot->resetZoom(); }

const CoaxSweepTimeDomain* TimeDomainPanel::chosen() const {
    if (!m_data) return nullptr;
    switch (m_source->currentData().toInt()) {
        case kShort:
            return &m_data->shortTimeDomain;
        case kLoad:
            return m_data->hasLoad ? &m_data->loadTimeDomain : nullptr;
        default:
            return &m_data->openTimeDomain;
    }
}

void TimeDomainPanel::draw() {
    const CoaxSweepTimeDomain* t = chosen();
    const bool drawn = t && t->error.empty() && !t->distanceMetres.empty();
    m_empty->setVisible(t && !drawn);
    if (t && !drawn) {
        m_empty->setText(tr("No time domain of this file: see the notes."));
        m_empty->setAccessibleDescription(m_empty->text());
    }
    if (!drawn) {
        m_plot->setCurves(nullptr, {}, {});
        m_plot->setLine(std::numeric_limits<double>::quiet_NaN(), {});
        m_markers->reset(0);
        return;
    }
    const bool lowPass = t->mode == TimeDomainMode::LowPass;
    m_quantity->setEnabled(lowPass);
    const QString unit = m_feet ? tr("ft") : tr("m");
    m_plot->setAxis(m_feet ? tr("Distance (ft)") : tr("Distance (m)"), unit, 3);
    SweepPlot::Curve curve;
    if (!lowPass) {
        curve = {.name = tr("|Impulse|"), .decimals = 5, .values = t->impulse};
    } else if (m_quantity->currentData().toInt() == kStep) {
        curve = {.name = tr("Step \u03c1"), .decimals = 5, .values = t->step};
    } else {
        curve = {.name = tr("Impedance"),
                 .unit = QStringLiteral("\u03a9"),
                 .decimals = 2,
                 .values = t->impedanceOhms};
    }
    // The markers stay as near their points as the new curve has.
    const std::size_t count = t->distanceMetres.size();
    std::vector<std::size_t> points;
    for (const SweepMarkers::Marker& marker : m_markers->markers()) {
        points.push_back(std::min(marker.point, count - 1));
    }
    const std::shared_ptr<const void> owner = m_data;
    m_plot->setCurves(owner, m_feet ? t->distanceFeet : t->distanceMetres, {curve});
    const double length = m_feet ? m_lengthMetres / kMetresPerFootExact : m_lengthMetres;
    m_plot->setLine(length, tr("Cable end, %1 %2").arg(QString::number(length, 'f', 2), unit));
    m_markers->reset(count, points);
    showMarkers();
}

void TimeDomainPanel::showMarkers() {
    const CoaxSweepTimeDomain* t = chosen();
    QStringList lines;
    if (t && t->error.empty() && !t->distanceMetres.empty()) {
        const bool lowPass = t->mode == TimeDomainMode::LowPass;
        for (const SweepMarkers::Marker& marker : m_markers->markers()) {
            const std::size_t i = marker.point;
            const QString at = m_feet
                                   ? tr("%1 ft").arg(QString::number(t->distanceFeet[i], 'f', 3))
                                   : tr("%1 m").arg(QString::number(t->distanceMetres[i], 'f', 3));
            const QString value =
                lowPass ? tr("%1 \u03a9, \u03c1 %2")
                              .arg(QString::number(t->impedanceOhms[i], 'f', 2),
                                   QString::number(t->step[i], 'f', 5))
                        : tr("|impulse| %1").arg(QString::number(t->impulse[i], 'f', 5));
            lines << tr("Marker %1: %2, %3").arg(marker.number).arg(at, value);
        }
    }
    const QString text = lines.join(QLatin1Char('\n'));
    m_markerList->setText(text);
    m_markerList->setAccessibleDescription(text);
    m_markerList->setVisible(!text.isEmpty());
}

}  // namespace quil
