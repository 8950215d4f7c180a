#include "sweep/coax_sweep_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <complex>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "base/message.h"
#include "calc/coax_sweep_rows.h"
#include "calc/impedance_sweep.h"
#include "calc/number_text.h"
#include "sweep/cable_model_panel.h"
#include "sweep/coax_sweep_table_model.h"
#include "sweep/path_edit.h"
#include "sweep/smith_chart.h"
#include "sweep/sweep_markers.h"
#include "sweep/sweep_plot.h"
#include "sweep/sweep_table_view.h"
#include "sweep/time_domain_panel.h"
#include "sweep/translated_message.h"
#include "sweep/window_placement.h"

namespace quil {
namespace {

const QString kUnitKey = QStringLiteral("CoaxSweep/LengthUnit");
const QString kFolderKey = QStringLiteral("CoaxSweep/Folder");
// The least span of the velocity factor's axis.
constexpr double kLeastFactorSpan = 0.02;
const QString kLogarithmicKey = QStringLiteral("CoaxSweep/LogarithmicFrequency");
const QString kLossShownKey = QStringLiteral("CoaxSweep/LossShown");
// What the loss plot shows, as kept in the settings.
const QString kLossTotal = QStringLiteral("total");
const QString kLossPer100Feet = QStringLiteral("per100ft");
const QString kLossPer100Metres = QStringLiteral("per100m");
// The units as kept in the settings; the box shows them translated.
const QString kFeet = QStringLiteral("feet");
const QString kMetres = QStringLiteral("metres");

QString Title() { return CoaxSweepWindow::tr("Coax Sweep - Quil"); }

QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString Megahertz(double hz) { return QString::fromStdString(MegahertzText(hz)); }

// The summary of a sweep: its span, the velocity factor from the slope, the
// cable model's Zo at the middle frequency and at high frequency (or why
// there is no model) and the loss at both ends.
QString SummaryText(const CoaxSweepResult& r) {
    const CoaxSweepSummary& s = r.summary;
    const CableModel& m = r.model;
    const QString zo =
        m.Fitted()
            ? CoaxSweepWindow::tr(
                  "Zo at %1: %2 \u03a9 /_ %3\u00b0, at high frequency %4 \u03a9 /_ %5\u00b0.")
                  .arg(Megahertz(m.middleFrequencyHz), Fixed(std::abs(m.zoMiddle), 2),
                       Fixed(AngleDegrees(m.zoMiddle), 2), Fixed(std::abs(m.zoHighFrequency), 2),
                       Fixed(AngleDegrees(m.zoHighFrequency), 2))
            : translatedMessage(quil::Sentence(m.note));
    const CoaxSweepPoint& first = r.points.front();
    const CoaxSweepPoint& last = r.points.back();
    return CoaxSweepWindow::tr(
               "%1 points from %2 to %3.   Velocity factor from the slope: %4.   %5   "
               "Loss: %6 dB at %2, %7 dB at %3.")
        .arg(r.points.size())
        .arg(Megahertz(s.firstFrequencyHz), Megahertz(s.lastFrequencyHz),
             Fixed(s.velocityFactor, 4), zo, Fixed(first.lossDb, 3), Fixed(last.lossDb, 3));
}

bool AboveOne(const CoaxSweepPoint& p) { return p.velocityFactorInvalid && p.velocityFactor > 1; }
bool NotAboveZero(const CoaxSweepPoint& p) { return p.velocityFactorInvalid && !AboveOne(p); }

// A line for the points above 1 and one for those at 0 or below, each wrong
// in its own way.
QString WarningText(const CoaxSweepResult& r) {
    const struct {
        bool (*holds)(const CoaxSweepPoint&);
        const char* one;
        const char* many;
    } kinds[] = {
        {AboveOne,
         QT_TRANSLATE_NOOP("quil::CoaxSweepWindow",
                           "%1 of %2 points has a velocity factor above 1, which is impossible "
                           "(the first at %3): check the length."),
         QT_TRANSLATE_NOOP("quil::CoaxSweepWindow",
                           "%1 of %2 points have a velocity factor above 1, which is impossible "
                           "(the first at %3): check the length.")},
        {NotAboveZero,
         QT_TRANSLATE_NOOP("quil::CoaxSweepWindow",
                           "%1 of %2 points has a velocity factor of 0 or below, which is "
                           "impossible (the first at %3): check the files and the length."),
         QT_TRANSLATE_NOOP("quil::CoaxSweepWindow",
                           "%1 of %2 points have a velocity factor of 0 or below, which is "
                           "impossible (the first at %3): check the files and the length.")},
    };
    QStringList lines;
    for (const auto& kind : kinds) {
        const auto count = std::count_if(r.points.begin(), r.points.end(), kind.holds);
        if (count == 0) continue;
        const auto first = std::find_if(r.points.begin(), r.points.end(), kind.holds);
        lines << QCoreApplication::translate("quil::CoaxSweepWindow",
                                             count == 1 ? kind.one : kind.many)
                     .arg(count)
                     .arg(r.points.size())
                     .arg(Megahertz(first->frequencyHz));
    }
    return lines.join('\n');
}

// The phase of a measurement's reflection at zero frequency, in degrees
// within a half turn of 0: the line through its phase at the lowest
// frequencies, followed from point to point as the characterisation follows
// the electrical length. A cable's short is near 180 there, its open near 0.
double PhaseAtZeroDegrees(std::span<const std::complex<double>> reflection,
                          std::span<const double> mhz) {
    constexpr std::size_t kLowest = 64;
    const std::size_t count = std::min({kLowest, reflection.size(), mhz.size()});
    std::vector<double> phase;
    for (std::size_t i = 0; i < count; ++i) {
        double p = std::arg(reflection[i]) * kDegreesPerRadian;
        if (!phase.empty()) p += 360 * std::round((phase.back() - p) / 360);
        phase.push_back(p);
    }
    double intercept = phase.empty() ? 0 : phase.front();
    if (count >= 2) {
        double sf = 0, sp = 0, sff = 0, sfp = 0;
        for (std::size_t i = 0; i < count; ++i) {
            sf += mhz[i];
            sp += phase[i];
            sff += mhz[i] * mhz[i];
            sfp += mhz[i] * phase[i];
        }
        const double n = static_cast<double>(count);
        const double slope = (n * sfp - sf * sp) / (n * sff - sf * sf);
        if (std::isfinite(slope)) intercept = (sp - slope * sf) / n;
    }
    return intercept - 360 * std::round(intercept / 360);
}

// Whether the pair looks swapped: the short-circuit file reflecting as an
// open circuit at zero frequency and the open-circuit file as a short.
bool LooksSwapped(const CoaxSweepData& d) {
    const double shorted = PhaseAtZeroDegrees(d.shortReflection, d.frequencyMhz);
    const double open = PhaseAtZeroDegrees(d.openReflection, d.frequencyMhz);
    return std::abs(shorted) < 45 && std::abs(open) > 135;
}

// A label's text, given as its accessible description too: a screen reader
// reads a label by its name ("Summary") and its description, not its text.
void Say(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleDescription(text);
}

QPushButton* Button(const QString& text, const QString& accessibleName, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAccessibleName(accessibleName);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

CoaxSweepWindow::CoaxSweepWindow(QWidget* parent, QThreadPool* pool)
    : QDialog(parent), m_folder(kFolderKey) {
    setWindowTitle(Title());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    QGridLayout* inputs = buildInputs();
    m_runner = new SweepRunner(this, pool);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(m_runner);
    // The results scroll within a window of any size, so that the window
    // fits a small screen with its inputs and buttons in sight.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(buildResults());
    scroll->setMinimumHeight(fontMetrics().height() * 4);
    layout->addWidget(scroll, 1);
    layout->addLayout(buildActions());
    connectMarkers();
    connect(m_runner, &SweepRunner::stopped, this, [this] {
        m_compute->setEnabled(true);
        m_stale = results() != nullptr;
        updateStale();
        emit computeEnded();
    });
    for (QLineEdit* edit :
         {static_cast<QLineEdit*>(m_shortPath), static_cast<QLineEdit*>(m_openPath), m_length,
          static_cast<QLineEdit*>(m_loadPath)}) {
        connect(edit, &QLineEdit::textChanged, this, &CoaxSweepWindow::updateStale);
    }
    connect(m_unit, &QComboBox::currentIndexChanged, this, &CoaxSweepWindow::updateStale);
    connect(m_port, &QComboBox::currentIndexChanged, this, &CoaxSweepWindow::updateStale);
    connect(m_unit, &QComboBox::currentIndexChanged, this, [this] {
        m_timeDomain->setFeet(m_unit->currentData().toString() == kFeet);
        if (results()) Say(m_notes, notesText(*results()));
    });

    // Tab goes through the window as it reads, left to right and down.
    QWidget* order[] = {m_shortPath,       m_browseShort,   m_openPath,
                        m_browseOpen,      m_loadPath,      m_browseLoad,
                        m_length,          m_unit,          m_port,
                        m_compute,         m_plots[0],      m_plots[1],
                        m_plots[2],        m_timeDomain,    m_markerTable,
                        m_table,           m_referenceList, m_keep,
                        m_removeReference, m_difference,    m_logarithmic,
                        m_export,          m_copy,          m_savePlot,
                        m_resetZoom,       m_close};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    setTabOrder(m_plots[1], m_lossShown);
    PlaceOnScreen(*this, QSize(1120, 780));
}

CoaxSweepWindow::~CoaxSweepWindow() = default;

QGridLayout* CoaxSweepWindow::buildInputs() {
    m_shortPath = new PathEdit(this);
    m_shortPath->setAccessibleName(tr("Short-circuit file"));
    m_openPath = new PathEdit(this);
    m_openPath->setAccessibleName(tr("Open-circuit file"));
    m_browseShort = Button(tr("&Browse..."), tr("Browse..."), this);
    m_browseShort->setAccessibleDescription(tr("Choose the short-circuit file"));
    m_browseOpen = Button(tr("B&rowse..."), tr("Browse..."), this);
    m_browseOpen->setAccessibleDescription(tr("Choose the open-circuit file"));
    m_length = new QLineEdit(this);
    m_length->setAccessibleName(tr("Length"));
    m_length->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) * 14);
    m_unit = new QComboBox(this);
    m_unit->addItem(tr("feet"), kFeet);
    m_unit->addItem(tr("metres"), kMetres);
    m_unit->setAccessibleName(tr("Length unit"));
    m_unit->setCurrentIndex(QSettings().value(kUnitKey).toString() == kMetres ? 1 : 0);
    m_loadPath = new PathEdit(this);
    m_loadPath->setAccessibleName(tr("Load file"));
    m_loadPath->setPlaceholderText(tr("optional: the cable with whatever is on its far end"));
    m_browseLoad = Button(tr("Bro&wse..."), tr("Browse..."), this);
    m_browseLoad->setAccessibleDescription(tr("Choose the load file"));
    m_port = new QComboBox(this);
    m_port->setAccessibleName(tr("Port"));
    m_port->setAccessibleDescription(tr("The port read of files of more than one port"));
    m_portLabel = new QLabel(tr("&Use port:"), this);
    m_portLabel->setBuddy(m_port);
    m_port->hide();
    m_portLabel->hide();
    m_compute = new QPushButton(tr("&Compute"), this);
    m_compute->setAccessibleName(tr("Compute"));
    m_compute->setDefault(true);

    auto* shortLabel = new QLabel(tr("&Short-circuit file:"), this);
    shortLabel->setBuddy(m_shortPath);
    auto* openLabel = new QLabel(tr("&Open-circuit file:"), this);
    openLabel->setBuddy(m_openPath);
    auto* lengthLabel = new QLabel(tr("&Length:"), this);
    lengthLabel->setBuddy(m_length);
    auto* loadLabel = new QLabel(tr("Lo&ad file:"), this);
    loadLabel->setBuddy(m_loadPath);

    auto* inputs = new QGridLayout;
    inputs->addWidget(shortLabel, 0, 0);
    inputs->addWidget(m_shortPath, 0, 1);
    inputs->addWidget(m_browseShort, 0, 2);
    inputs->addWidget(openLabel, 1, 0);
    inputs->addWidget(m_openPath, 1, 1);
    inputs->addWidget(m_browseOpen, 1, 2);
    inputs->addWidget(loadLabel, 2, 0);
    inputs->addWidget(m_loadPath, 2, 1);
    inputs->addWidget(m_browseLoad, 2, 2);
    inputs->addWidget(lengthLabel, 3, 0);
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(m_length);
    lengthRow->addWidget(m_unit);
    lengthRow->addWidget(m_portLabel);
    lengthRow->addWidget(m_port);
    lengthRow->addStretch();
    lengthRow->addWidget(m_compute);
    inputs->addLayout(lengthRow, 3, 1, 1, 2);
    inputs->setColumnStretch(1, 1);

    connect(m_browseShort, &QPushButton::clicked, this,
            [this] { browse(m_shortPath, tr("Short-circuit file")); });
    connect(m_browseOpen, &QPushButton::clicked, this,
            [this] { browse(m_openPath, tr("Open-circuit file")); });
    connect(m_browseLoad, &QPushButton::clicked, this,
            [this] { browse(m_loadPath, tr("Load file")); });
    connect(m_unit, &QComboBox::currentIndexChanged, this,
            [this] { QSettings().setValue(kUnitKey, m_unit->currentData().toString()); });
    connect(m_compute, &QPushButton::clicked, this, &CoaxSweepWindow::compute);
    return inputs;
}

// The summary, the plots and the table, in a splitter.
QWidget* CoaxSweepWindow::buildResults() {
    m_summary = new QLabel(this);
    m_summary->setAccessibleName(tr("Summary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Say(m_summary, tr("Choose the two files, type the length and press Compute."));
    m_warning = new QLabel(this);
    m_warning->setAccessibleName(tr("Warning"));
    m_warning->setWordWrap(true);
    m_warning->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold"));
    m_warning->hide();
    m_referenceSummary = new QLabel(this);
    m_referenceSummary->setAccessibleName(tr("Reference summary"));
    m_referenceSummary->setWordWrap(true);
    m_referenceSummary->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                                Qt::TextSelectableByKeyboard);
    m_referenceSummary->hide();
    m_notes = new QLabel(this);
    m_notes->setAccessibleName(tr("Notes"));
    m_notes->setWordWrap(true);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_notes->hide();

    m_plots[0] = new SweepPlot(tr("|Zo| and angle"), this);
    m_plots[1] = new SweepPlot(tr("Velocity factor"), this);
    m_plots[2] = new SweepPlot(tr("Loss"), this);
    m_cableModel = new CableModelPanel(this);
    connect(m_cableModel, &CableModelPanel::copied, this,
            [this] { m_runner->setStatus(tr("Copied the cable model.")); });
    auto* plots = new QWidget(this);
    auto* plotRow = new QHBoxLayout(plots);
    plotRow->setContentsMargins(0, 0, 0, 0);
    // The plot of two curves and two axes is given the most room.
    plotRow->addWidget(m_plots[0], 4);
    plotRow->addWidget(m_plots[1], 3);
    plotRow->addWidget(buildLossPlot(), 3);

    m_model = new CoaxSweepTableModel(this);
    m_table = new SweepTableView(this);
    m_table->setModel(m_model);
    m_table->setAccessibleName(tr("Points"));
    m_table->fitColumns(QStringLiteral("-00000.000000"));
    connect(m_table, &SweepTableView::copyRequested, this, &CoaxSweepWindow::copy);

    m_markers = new SweepMarkers(this);
    m_markerModel = new SweepMarkerModel(m_markers, m_model, this);
    m_markerTable = new SweepTableView(this);
    m_markerTable->setModel(m_markerModel);
    m_markerTable->setAccessibleName(tr("Markers"));
    m_markerTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_markerTable->setAlternatingRowColors(false);
    m_markerTable->fitColumns(QStringLiteral("-00000.000000"));
    m_markerTable->setColumnWidth(
        0, m_markerTable->fontMetrics().horizontalAdvance(tr("Marker")) + 16);
    m_markerTable->verticalHeader()->hide();
    m_markerTable->setMinimumHeight(m_markerTable->verticalHeader()->defaultSectionSize() * 2);
    connect(m_markerTable, &SweepTableView::copyRequested, this, &CoaxSweepWindow::copyMarkers);
    auto* removeMarker = new QAction(m_markerTable);
    removeMarker->setShortcut(QKeySequence::Delete);
    removeMarker->setShortcutContext(Qt::WidgetShortcut);
    m_markerTable->addAction(removeMarker);
    connect(removeMarker, &QAction::triggered, m_markers, &SweepMarkers::removeSelected);

    auto* results = new QWidget(this);
    auto* column = new QVBoxLayout(results);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_summary);
    column->addWidget(m_referenceSummary);
    column->addWidget(m_warning);
    column->addWidget(m_notes);
    // The marker table over the table of points, below the plots.
    // The table of points shares its place with the cable model.
    auto* pages = new QTabWidget(this);
    pages->setDocumentMode(true);
    pages->addTab(m_table, tr("Poin&ts"));
    pages->addTab(m_cableModel, tr("Cable &model"));
    auto* tables = new QSplitter(Qt::Vertical, this);
    tables->addWidget(m_markerTable);
    tables->addWidget(pages);
    tables->setChildrenCollapsible(false);
    const int row = m_table->verticalHeader()->defaultSectionSize();
    tables->setSizes({row * 4, row * 10});
    // The Smith chart of the two measurements beside the tables.
    m_smith = new SmithChart(this);
    auto* bottom = new QSplitter(Qt::Horizontal, this);
    bottom->addWidget(tables);
    bottom->addWidget(buildReferences());
    bottom->addWidget(m_smith);
    bottom->setStretchFactor(0, 3);
    bottom->setStretchFactor(1, 0);
    bottom->setStretchFactor(2, 1);
    bottom->setChildrenCollapsible(false);
    m_timeDomain = new TimeDomainPanel(this);
    m_timeDomain->setFeet(m_unit->currentData().toString() == kFeet);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(plots);
    splitter->addWidget(m_timeDomain);
    splitter->addWidget(bottom);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setStretchFactor(2, 2);
    splitter->setChildrenCollapsible(false);
    column->addWidget(splitter, 1);
    return results;
}

// The list of references, Keep as reference and Remove, the difference, and
// the logarithmic frequency axis.
QWidget* CoaxSweepWindow::buildReferences() {
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    m_referenceList = new QListWidget(panel);
    m_referenceList->setAccessibleName(tr("References"));
    auto* title = new QLabel(tr("Re&ferences:"), panel);
    title->setBuddy(m_referenceList);
    m_keep = Button(tr("&Keep as reference"), tr("Keep as reference"), panel);
    m_keep->setEnabled(false);
    m_removeReference = Button(tr("Remove"), tr("Remove"), panel);
    m_removeReference->setEnabled(false);
    m_difference = new QCheckBox(tr("&Difference from reference"), panel);
    m_difference->setAccessibleName(tr("Difference from reference"));
    m_difference->setEnabled(false);
    column->addWidget(title);
    column->addWidget(m_referenceList, 1);
    column->addWidget(m_keep);
    column->addWidget(m_removeReference);
    column->addWidget(m_difference);
    m_logarithmic = new QCheckBox(tr("Lo&garithmic frequency"), panel);
    m_logarithmic->setAccessibleName(tr("Logarithmic frequency"));
    column->addWidget(m_logarithmic);
    connect(m_logarithmic, &QCheckBox::toggled, this, &CoaxSweepWindow::setLogarithmic);
    m_logarithmic->setChecked(QSettings().value(kLogarithmicKey, false).toBool());

    panel->setMaximumWidth(std::max(m_keep->sizeHint().width(), m_difference->sizeHint().width()) *
                           3 / 2);
    connect(m_keep, &QPushButton::clicked, this, &CoaxSweepWindow::keepReference);
    connect(m_removeReference, &QPushButton::clicked, this, &CoaxSweepWindow::removeReference);
    connect(m_difference, &QCheckBox::toggled, this, &CoaxSweepWindow::drawCurves);
    connect(m_referenceList, &QListWidget::currentRowChanged, this, [this] {
        showReferenceSummary();
        if (m_difference->isChecked()) drawCurves();
    });
    return panel;
}

// The loss plot under the choice of what it shows: the loss of the measured
// length, or the loss per 100 ft or per 100 m (kept in the settings).
QWidget* CoaxSweepWindow::buildLossPlot() {
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    m_lossShown = new QComboBox(panel);
    m_lossShown->addItem(tr("Loss of the length"), kLossTotal);
    m_lossShown->addItem(tr("Loss per 100 ft"), kLossPer100Feet);
    m_lossShown->addItem(tr("Loss per 100 m"), kLossPer100Metres);
    m_lossShown->setAccessibleName(tr("Loss shown"));
    m_lossShown->setCurrentIndex(
        std::max(0, m_lossShown->findData(QSettings().value(kLossShownKey, kLossTotal))));
    auto* label = new QLabel(tr("S&how:"), panel);
    label->setBuddy(m_lossShown);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_lossShown, 1);
    column->addLayout(row);
    column->addWidget(m_plots[2], 1);
    connect(m_lossShown, &QComboBox::currentIndexChanged, this, [this] {
        QSettings().setValue(kLossShownKey, m_lossShown->currentData());
        drawCurves();
    });
    return panel;
}

QHBoxLayout* CoaxSweepWindow::buildActions() {
    m_export = Button(tr("&Export CSV..."), tr("Export CSV..."), this);
    m_copy = Button(tr("Co&py"), tr("Copy"), this);
    m_savePlot = Button(tr("Sa&ve Plot..."), tr("Save Plot..."), this);
    m_resetZoom = Button(tr("Reset &Zoom"), tr("Reset Zoom"), this);
    m_close = Button(tr("Close"), tr("Close"), this);
    auto* actions = new QHBoxLayout;
    for (QPushButton* button : {m_export, m_copy, m_savePlot, m_resetZoom}) {
        actions->addWidget(button);
        button->setEnabled(false);
    }
    actions->addStretch();
    actions->addWidget(m_close);

    connect(m_export, &QPushButton::clicked, this, &CoaxSweepWindow::exportCsv);
    connect(m_copy, &QPushButton::clicked, this, &CoaxSweepWindow::copy);
    connect(m_savePlot, &QPushButton::clicked, this, &CoaxSweepWindow::savePlot);
    connect(m_resetZoom, &QPushButton::clicked, this, [this] {
        for (SweepPlot* plot : m_plots) plot->resetZoom();
        m_timeDomain->resetZoom();
    });
    connect(m_close, &QPushButton::clicked, this, &CoaxSweepWindow::close);
    return actions;
}

void CoaxSweepWindow::connectMarkers() {
    for (SweepPlot* plot : m_plots) {
        plot->setMarkers(m_markers);
        connect(plot, &SweepPlot::pointChosen, m_markers, &SweepMarkers::place);
        connect(plot, &SweepPlot::markerStepAsked, m_markers, &SweepMarkers::move);
        connect(plot, &SweepPlot::markerRemovalAsked, m_markers, &SweepMarkers::removeSelected);
    }
    m_smith->setMarkers(m_markers);
    connect(m_markers, &SweepMarkers::changed, this, &CoaxSweepWindow::followMarkers);
    connect(m_markerTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!m_following && current.isValid()) m_markers->select(current.row());
            });
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (m_following || !current.isValid()) return;
                const int at = m_markers->markerAt(static_cast<std::size_t>(current.row()));
                if (at >= 0) m_markers->select(at);
            });
}

void CoaxSweepWindow::followMarkers() {
    const int selected = m_markers->selected();
    if (selected < 0 || m_following) return;
    m_following = true;
    const auto point =
        static_cast<int>(m_markers->markers()[static_cast<std::size_t>(selected)].point);
    for (QTableView* table :
         {static_cast<QTableView*>(m_markerTable), static_cast<QTableView*>(m_table)}) {
        const QModelIndex row = table->model()->index(table == m_table ? point : selected, 0);
        table->selectionModel()->setCurrentIndex(
            row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        table->scrollTo(row);
    }
    m_following = false;
}

void CoaxSweepWindow::setLogarithmic(bool logarithmic) {
    QSettings().setValue(kLogarithmicKey, logarithmic);
    for (SweepPlot* plot : m_plots) plot->setLogarithmic(logarithmic);
}

bool CoaxSweepWindow::isComputing() const { return m_runner->isRunning(); }

std::shared_ptr<const CoaxSweepData> CoaxSweepWindow::results() const { return m_model->sweep(); }

void CoaxSweepWindow::browse(QLineEdit* edit, const QString& title) {
    const QString path =
        ChooseFileToRead(this, title,
                         tr("Touchstone (*.s1p *.s2p *.s3p *.s4p *.S1P *.S2P *.S3P *.S4P);;"
                            "All files (*)"),
                         edit->text(), m_folder);
    if (!path.isEmpty()) edit->setText(path);
}

void CoaxSweepWindow::refuse(const QString& message, QWidget* field) {
    QMessageBox::warning(this, Title(), message);
    if (field) {
        field->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    }
}

void CoaxSweepWindow::compute() {
    if (isComputing()) return;
    const struct {
        PathEdit* edit;
        QString message;
    } files[] = {
        {m_shortPath, tr("Enter the path of the short-circuit file, or choose it with Browse...")},
        {m_openPath, tr("Enter the path of the open-circuit file, or choose it with Browse...")}};
    for (const auto& file : files) {
        if (file.edit->text().trimmed().isEmpty()) {
            refuse(file.message, file.edit);
            return;
        }
    }
    double length = 0;
    if (!ParseNumber(m_length->text().toStdString(), length)) {
        refuse(tr("The length must be a number, with a point before any decimals: "
                  "100 or 30.48, for example."),
               m_length);
        return;
    }
    CoaxSweepRequest request;
    request.shortPath = QFile::encodeName(m_shortPath->text()).toStdString();
    request.openPath = QFile::encodeName(m_openPath->text()).toStdString();
    request.lengthMetres =
        m_unit->currentData().toString() == kFeet ? length * kMetresPerFootExact : length;
    request.loadPath = QFile::encodeName(m_loadPath->text().trimmed()).toStdString();
    if (!m_port->isHidden()) {
        request.port = static_cast<std::size_t>(m_port->currentData().toInt());
    }

    m_pendingInputs = inputs();
    m_pendingLengthMetres = request.lengthMetres;
    m_compute->setEnabled(false);
    m_runner->start<CoaxSweepOutcome>(
        [request](const SweepRunner::Progress& progress) {
            return RunCoaxSweep(request, progress);
        },
        [this](CoaxSweepOutcome outcome) {
            m_compute->setEnabled(true);
            if (outcome.stopped) {
                m_runner->setStatus(tr("Stopped."));
                m_stale = results() != nullptr;
                updateStale();
            } else if (!outcome.error.empty()) {
                m_stale = results() != nullptr;
                updateStale();
                if (outcome.ports > 1 && m_port->isHidden()) {
                    offerPorts(outcome.ports);
                    refuse(tr("%1 holds %2 ports: choose the port to read under Port, then "
                              "press Compute.")
                               .arg(QFileInfo(QFile::decodeName(
                                                  QByteArray::fromStdString(outcome.refusedPath)))
                                        .fileName())
                               .arg(outcome.ports),
                           m_port);
                } else {
                    if (outcome.ports > 1) offerPorts(outcome.ports);
                    refuse(translatedMessage(outcome.error));
                }
            } else {
                showResults(std::move(outcome.data));
            }
            emit computeEnded();
        });
}

void CoaxSweepWindow::stop() { m_runner->stop(); }

void CoaxSweepWindow::showResults(std::shared_ptr<const CoaxSweepData> data) {
    const CoaxSweepData& d = *data;
    const Inputs& from = m_pendingInputs;
    m_shownInputs = from;
    m_source = tr("%1 and %2, %3 %4")
                   .arg(QFileInfo(from.shortPath.trimmed()).fileName(),
                        QFileInfo(from.openPath.trimmed()).fileName(), from.length.trimmed(),
                        m_unit->itemText(m_unit->findData(from.unit)));
    m_resultsText = SummaryText(d.result);
    m_stale = false;
    Say(m_warning, WarningText(d.result));
    m_warning->setVisible(!m_warning->text().isEmpty());
    m_shownLengthMetres = m_pendingLengthMetres;
    if (d.ports > 1) offerPorts(d.ports);
    Say(m_notes, notesText(d));
    m_notes->setVisible(!m_notes->text().isEmpty());

    // The markers stay at the points nearest their frequencies.
    std::vector<std::size_t> points;
    if (const auto old = m_model->sweep()) {
        for (const SweepMarkers::Marker& marker : m_markers->markers()) {
            const double mhz = old->frequencyMhz[marker.point];
            const auto next = std::lower_bound(d.frequencyMhz.begin(), d.frequencyMhz.end(), mhz);
            auto i = next - d.frequencyMhz.begin();
            if (next == d.frequencyMhz.end() ||
                (next != d.frequencyMhz.begin() && mhz - *(next - 1) < *next - mhz)) {
                --i;
            }
            points.push_back(static_cast<std::size_t>(i));
        }
    }
    m_cableModel->setModel(d.result.model);
    const std::size_t count = d.result.points.size();
    m_model->setSweep(std::move(data));
    m_markers->reset(count, points);
    for (QPushButton* button : {m_export, m_copy, m_savePlot, m_resetZoom}) {
        button->setEnabled(true);
    }
    m_keep->setEnabled(static_cast<int>(m_references.size()) < kMostReferences);
    drawCurves();
    drawSmithChart();
    m_timeDomain->setData(results(), m_shownLengthMetres);
    updateStale();
}

void CoaxSweepWindow::offerPorts(std::size_t ports) {
    const int most = static_cast<int>(std::min<std::size_t>(ports, 64));
    if (m_port->count() < most) {
        const QSignalBlocker quiet(m_port);
        for (int k = m_port->count() + 1; k <= most; ++k) m_port->addItem(QString::number(k), k);
    }
    m_port->show();
    m_portLabel->show();
}

// The reader's notes on each file, the time domains' refusals and limits,
// and whether the pair looks swapped, one a line.
QString CoaxSweepWindow::notesText(const CoaxSweepData& d) const {
    QStringList lines;
    for (const SweepNote& note : d.notes) {
        lines << tr("%1: %2").arg(
            QFileInfo(QFile::decodeName(QByteArray::fromStdString(note.file))).fileName(),
            translatedMessage(quil::Sentence(note.text)));
    }
    const bool feet = m_unit->currentData().toString() == kFeet;
    const auto distance = [feet](double metres) {
        return feet ? tr("%1 ft").arg(Fixed(metres / kMetresPerFootExact, 2))
                    : tr("%1 m").arg(Fixed(metres, 2));
    };
    const struct {
        const CoaxSweepTimeDomain* domain;
        QString name;
    } domains[] = {{&d.openTimeDomain, tr("the open-circuit file")},
                   {&d.shortTimeDomain, tr("the short-circuit file")},
                   {d.hasLoad ? &d.loadTimeDomain : nullptr, tr("the load file")}};
    for (const auto& [t, name] : domains) {
        if (!t) continue;
        if (!t->error.empty()) {
            lines << tr("No time domain of %1: %2").arg(name, translatedMessage(t->error));
            continue;
        }
        if (t->stride > 1) {
            lines << tr("The time domain of %1 is of one point in %2 of its %3, for speed: the "
                        "resolution stays %4, the range is %5.")
                         .arg(name)
                         .arg(t->stride)
                         .arg(t->sweepPoints)
                         .arg(distance(t->resolutionMetres), distance(t->rangeMetres));
        }
        if (t->cableBeyondRange) {
            lines << tr("The cable is longer than the range of the time domain of %1, %2: "
                        "reflections from beyond it fold back into it.")
                         .arg(name, distance(t->rangeMetres));
        }
    }
    if (LooksSwapped(d)) {
        lines << tr(
            "At the lowest frequencies the short-circuit file looks like an "
            "open circuit and the open-circuit file like a short circuit: are "
            "the two files swapped?");
    }
    return lines.join(QLatin1Char('\n'));
}

void CoaxSweepWindow::drawSmithChart() {
    const std::shared_ptr<const CoaxSweepData> data = results();
    if (!data) return;
    const CoaxSweepData& d = *data;
    m_smith->setTraces(data, {{.name = tr("Short circuit"),
                               .colour = SweepPlot::traceColour(0, palette()),
                               .referenceOhms = d.shortReferenceOhms,
                               .frequencyMhz = d.frequencyMhz,
                               .reflection = d.shortReflection},
                              {.name = tr("Open circuit"),
                               .colour = SweepPlot::traceColour(1, palette()),
                               .referenceOhms = d.openReferenceOhms,
                               .frequencyMhz = d.frequencyMhz,
                               .reflection = d.openReflection}});
}

CoaxSweepWindow::Inputs CoaxSweepWindow::inputs() const {
    return {m_shortPath->text(), m_openPath->text(),
            m_length->text(),    m_unit->currentData().toString(),
            m_loadPath->text(),  m_port->isHidden() ? 0 : m_port->currentData().toInt()};
}

QString CoaxSweepWindow::summaryLine() const {
    return m_source + QStringLiteral(":   ") + m_resultsText;
}

void CoaxSweepWindow::updateStale() {
    if (!results()) return;
    const bool stale = m_stale || inputs() != m_shownInputs;
    Say(m_summary,
        stale ? tr("Not the results of the inputs shown (press Compute): %1").arg(summaryLine())
              : summaryLine());
    for (SweepPlot* plot : m_plots) plot->setDimmed(stale);
    m_smith->setDimmed(stale);
    m_timeDomain->setDimmed(stale);
}

namespace {

// The reference's values at the frequencies, interpolated on straight lines
// between its points; not a number beyond its ends.
std::vector<double> Difference(std::span<const double> mhz, std::span<const double> values,
                               std::span<const double> refMhz, std::span<const double> refValues) {
    std::vector<double> difference(mhz.size(), std::numeric_limits<double>::quiet_NaN());
    std::size_t k = 0;
    for (std::size_t i = 0; i < mhz.size(); ++i) {
        while (k + 1 < refMhz.size() && refMhz[k + 1] < mhz[i]) ++k;
        if (refMhz.empty() || mhz[i] < refMhz.front() || mhz[i] > refMhz.back()) continue;
        double at = refValues[k];
        if (k + 1 < refMhz.size() && mhz[i] > refMhz[k]) {
            const double t = (mhz[i] - refMhz[k]) / (refMhz[k + 1] - refMhz[k]);
            at = refValues[k] + t * (refValues[k + 1] - refValues[k]);
        }
        difference[i] = values[i] - at;
    }
    return difference;
}

}  // namespace

void CoaxSweepWindow::drawCurves() {
    std::shared_ptr<const CoaxSweepData> data = results();
    if (!data) return;
    const int chosen = m_referenceList->currentRow();
    const bool difference =
        m_difference->isChecked() && chosen >= 0 && chosen < static_cast<int>(m_references.size());
    const QString shown = m_lossShown->currentData().toString();
    const auto loss = [&shown](const CoaxSweepData& x) -> const std::vector<double>& {
        return shown == kLossPer100Feet     ? x.lossDbPer100Feet
               : shown == kLossPer100Metres ? x.lossDbPer100Metres
                                            : x.lossDb;
    };
    const auto modelLoss = [&shown](const CoaxSweepData& x) -> const std::vector<double>& {
        return shown == kLossPer100Feet     ? x.modelLossDbPer100Feet
               : shown == kLossPer100Metres ? x.modelLossDbPer100Metres
                                            : x.modelLossDb;
    };
    const QString lossUnit = shown == kLossPer100Feet     ? tr("dB/100 ft")
                             : shown == kLossPer100Metres ? tr("dB/100 m")
                                                          : tr("dB");
    // What the velocity factor's marks are: above 1, 0 or below, or both.
    const auto& points = data->result.points;
    const bool above = std::any_of(points.begin(), points.end(), AboveOne);
    const bool below = std::any_of(points.begin(), points.end(), NotAboveZero);
    const QString marked = above && below ? tr("impossible")
                           : below        ? tr("0 or below")
                                          : tr("above 1");
    std::span<const double> lossValues = loss(*data);
    QString prefix;
    if (difference) {
        const CoaxSweepData& r = *m_references[static_cast<std::size_t>(chosen)].data;
        const CoaxSweepData& d = *data;
        auto less = std::make_shared<CoaxSweepData>();
        less->frequencyMhz = d.frequencyMhz;
        less->zoMagnitude =
            Difference(d.frequencyMhz, d.zoMagnitude, r.frequencyMhz, r.zoMagnitude);
        less->zoAngleDegrees =
            Difference(d.frequencyMhz, d.zoAngleDegrees, r.frequencyMhz, r.zoAngleDegrees);
        less->velocityFactor =
            Difference(d.frequencyMhz, d.velocityFactor, r.frequencyMhz, r.velocityFactor);
        less->lossDb = Difference(d.frequencyMhz, loss(d), r.frequencyMhz, loss(r));
        lossValues = less->lossDb;
        data = std::move(less);
        prefix = QStringLiteral("\u0394");
    }
    const CoaxSweepData& d = *data;
    const auto degrees = QStringLiteral("\u00b0");
    const auto ohms = QStringLiteral("\u03a9");
    const auto references = [&](std::size_t plot) {
        std::vector<SweepPlot::Reference> traces;
        if (difference) return traces;
        for (const Reference& kept : m_references) {
            const CoaxSweepData& r = *kept.data;
            std::vector<std::span<const double>> values;
            if (plot == 0) values = {r.zoMagnitude, r.zoAngleDegrees};
            if (plot == 1) values = {r.velocityFactor};
            if (plot == 2) values = {loss(r)};
            traces.push_back({kept.name, SweepPlot::traceColour(2 + kept.slot, palette()),
                              kept.data, r.frequencyMhz, std::move(values)});
        }
        return traces;
    };
    m_plots[0]->setCurves(data, d.frequencyMhz,
                          {{.name = prefix + tr("|Zo|"),
                            .unit = ohms,
                            .decimals = 2,
                            .values = d.zoMagnitude,
                            .model = d.modelZoMagnitude,
                            .modelName = tr("Model's |Zo|"),
                            .bandLow = d.zoBandLow,
                            .bandHigh = d.zoBandHigh,
                            .bandName = tr("|Zo| \u00b1 its uncertainty")},
                           {.name = prefix + tr("Angle"),
                            .unit = degrees,
                            .decimals = 2,
                            .values = d.zoAngleDegrees}},
                          references(0));
    m_plots[1]->setCurves(data, d.frequencyMhz,
                          {{.name = prefix + tr("Velocity factor"),
                            .decimals = 4,
                            .values = d.velocityFactor,
                            .marked = d.flagged,
                            .markedName = marked,
                            // A drift of a tenth of a percent is not drawn as a trend.
                            .leastSpan = difference ? 0.0 : kLeastFactorSpan}},
                          references(1));
    m_plots[2]->setCurves(data, d.frequencyMhz,
                          {{.name = prefix + tr("Loss"),
                            .unit = lossUnit,
                            .decimals = 3,
                            .values = lossValues,
                            .model = modelLoss(d),
                            .modelName = tr("Fitted law")}},
                          references(2));
}

void CoaxSweepWindow::keepReference() {
    const std::shared_ptr<const CoaxSweepData> data = results();
    if (!data || static_cast<int>(m_references.size()) >= kMostReferences) return;
    // The first colour no reference has.
    int slot = 0;
    while (std::any_of(m_references.begin(), m_references.end(),
                       [slot](const Reference& r) { return r.slot == slot; })) {
        ++slot;
    }
    m_references.push_back({data, m_source, m_resultsText, slot});
    auto* item = new QListWidgetItem(m_source, m_referenceList);
    item->setForeground(SweepPlot::traceColour(2 + slot, palette()));
    m_referenceList->setCurrentItem(item);
    m_keep->setEnabled(static_cast<int>(m_references.size()) < kMostReferences);
    m_removeReference->setEnabled(true);
    m_difference->setEnabled(true);
    drawCurves();
    m_runner->setStatus(tr("Kept %1 as a reference.").arg(m_source));
}

void CoaxSweepWindow::removeReference() {
    const int row = m_referenceList->currentRow();
    if (row < 0 || row >= static_cast<int>(m_references.size())) return;
    m_references.erase(m_references.begin() + row);
    delete m_referenceList->takeItem(row);
    m_keep->setEnabled(results() && static_cast<int>(m_references.size()) < kMostReferences);
    m_removeReference->setEnabled(!m_references.empty());
    m_difference->setEnabled(!m_references.empty());
    if (m_references.empty()) m_difference->setChecked(false);
    showReferenceSummary();
    drawCurves();
}

void CoaxSweepWindow::showReferenceSummary() {
    const int row = m_referenceList->currentRow();
    const bool any = row >= 0 && row < static_cast<int>(m_references.size());
    Say(m_referenceSummary, any ? tr("Reference %1:   %2")
                                      .arg(m_references[static_cast<std::size_t>(row)].name,
                                           m_references[static_cast<std::size_t>(row)].summary)
                                : QString());
    m_referenceSummary->setVisible(any);
}

void CoaxSweepWindow::exportCsv() {
    const std::shared_ptr<const CoaxSweepData> data = results();
    if (!data) return;
    const auto& points = data->result.points;
    const QString status =
        ExportCsv(this, Title(), m_stale || inputs() != m_shownInputs, m_source,
                  QStringLiteral("coax-sweep.csv"), m_folder, kCoaxSweepCsvHeader, points.size(),
                  [&points](std::size_t i, std::string& text) {
                      text += CoaxSweepRow(points[i], ',').Text();
                  });
    if (!status.isEmpty()) m_runner->setStatus(status);
}

void CoaxSweepWindow::copy() {
    if (!results()) return;
    const std::vector<int> rows = m_table->selectedRowsInOrder();
    QGuiApplication::clipboard()->setText(m_model->tabSeparated(rows));
    const std::size_t count = rows.empty() ? results()->result.points.size() : rows.size();
    m_runner->setStatus(count == 1 ? tr("Copied %1 row.").arg(count)
                                   : tr("Copied %1 rows.").arg(count));
}

void CoaxSweepWindow::copyMarkers() {
    QGuiApplication::clipboard()->setText(m_markerModel->tabSeparated());
    const std::size_t count = m_markers->markers().size();
    m_runner->setStatus(count == 1 ? tr("Copied %1 marker.").arg(count)
                                   : tr("Copied %1 markers.").arg(count));
}

void CoaxSweepWindow::savePlot() {
    if (!results()) return;
    const QStringList filters = {tr("PNG image (*.png)"), tr("SVG image (*.svg)")};
    const SaveTarget target = ChooseFileToWrite(this, tr("Save Plot"), filters,
                                                {QStringLiteral("png"), QStringLiteral("svg")},
                                                QStringLiteral("coax-sweep.png"), m_folder);
    if (target.path.isEmpty()) return;
    const QString& path = target.path;
    const bool asSvg =
        path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ||
        (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) && target.filter == 1);

    // The summary line over the plots side by side, at their size on the screen.
    Picture picture;
    picture.size = QSize(0, 0);
    for (const SweepPlot* plot : m_plots) {
        picture.size.rwidth() += plot->chartSize().width();
        picture.size.rheight() = std::max(picture.size.height(), plot->chartSize().height());
    }
    const QString caption = m_summary->text();
    const QFontMetrics metrics(font());
    const QRect captionArea =
        metrics.boundingRect(QRect(0, 0, picture.size.width() - 8, 0), Qt::TextWordWrap, caption);
    const int top = captionArea.height() + 8;
    picture.size.rheight() += top;
    picture.ratio = devicePixelRatioF();
    picture.background = palette().color(QPalette::Window);
    picture.title = Title() + QStringLiteral(": ") + m_source;
    picture.description = caption;
    picture.paint = [this, caption, top, width = picture.size.width()](QPainter& painter) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(QRect(4, 4, width - 8, top - 8), Qt::TextWordWrap, caption);
        int x = 0;
        for (SweepPlot* plot : m_plots) {
            const QSize chart = plot->chartSize();
            plot->render(painter, QRectF(QPointF(x, top), chart));
            x += chart.width();
        }
    };
    const QString why = SavePicture(path, asSvg, picture);
    if (!why.isEmpty()) {
        refuse(tr("Cannot save %1: %2").arg(QDir::toNativeSeparators(path), why));
        return;
    }
    m_runner->setStatus(tr("Saved the plots to %1.").arg(QDir::toNativeSeparators(path)));
}

// The plots follow the palette themselves; the traces' colours are chosen here.
void CoaxSweepWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::PaletteChange) return;
    for (int row = 0; row < m_referenceList->count(); ++row) {
        m_referenceList->item(row)->setForeground(SweepPlot::traceColour(
            2 + m_references[static_cast<std::size_t>(row)].slot, palette()));
    }
    drawCurves();
    drawSmithChart();
}

void CoaxSweepWindow::reject() {
    stop();
    QDialog::reject();
}

// Escape stops a running Compute before it closes the window.
void CoaxSweepWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && isComputing()) {
        stop();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace quil
