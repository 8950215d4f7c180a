/*
 * Builds the window's widgets and takes one computation from the path fields to the plots, table,
 * panel and labels. compute() copies the fields into a request and hands it to the runner; the
 * outcome comes back to showResults(), which puts the data into the table model. That model holds
 * the window's only lasting member reference to the results, so drawing, exporting, copying and
 * saving all ask results() and do nothing while it is null. Whether the results still belong to
 * the fields is worked out in updateStale() from m_stale and from comparing the current texts with
 * m_shownInputs.
 */
#include "loadsweep/load_sweep_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "calc/impedance_sweep.h"
#include "calc/load_sweep_rows.h"
#include "loadsweep/circuit_models_panel.h"
#include "loadsweep/load_sweep_table_model.h"
#include "sweep/path_edit.h"
#include "sweep/sweep_plot.h"
#include "sweep/sweep_table_view.h"
#include "sweep/translated_message.h"
#include "sweep/window_placement.h"

namespace quil {
namespace {

const QString kFolderKey = QStringLiteral("LoadSweep/Folder");
const QString kFormKey = QStringLiteral("LoadSweep/PlotForm");
const QString kLogarithmicKey = QStringLiteral("LoadSweep/LogarithmicFrequency");
// The forms as kept in the settings; the box shows them translated.
const QString kRectangular = QStringLiteral("resistance-reactance");
// Compared with the combo box's item data as well as with the stored setting, so the choice
// survives a change of language.
const QString kPolar = QStringLiteral("magnitude-angle");

// A function and not a constant, so that the text is translated when it is asked for and not
// during static initialisation, before a translator can be installed.
QString Title() { return LoadSweepWindow::tr("Load Sweep - Quil"); }

// Push buttons in a QDialog are auto-default unless told otherwise, and a focused one would then
// take Enter. Turning that off leaves Enter to Compute, the dialog's default button. The
// accessible name is given apart from the text because the text may carry a mnemonic's ampersand.
QPushButton* Button(const QString& text, const QString& accessibleName, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAccessibleName(accessibleName);
    button->setAutoDefault(false);
    return button;
}

// A label's text, given as its accessible description too: a screen reader
// reads a label by its name and its description, not its text.
void Say(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleDescription(text);
}

}  // namespace

LoadSweepWindow::LoadSweepWindow(QWidget* parent, QThreadPool* pool)
    : QDialog(parent), m_folder(kFolderKey) {
    setWindowTitle(Title());
    // This replaces the whole set of flags, so each wanted button has to be listed. It is done
    // before the window is shown, since changing the flags of a visible window hides it.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    QWidget* inputs = buildInputs();
    m_runner = new SweepRunner(this, pool);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inputs);
    layout->addWidget(m_runner);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(buildResults());
    // The results may be squeezed down to about four lines of text and scrolled, so their own
    // minimum heights do not keep the window from fitting a small screen.
    scroll->setMinimumHeight(fontMetrics().height() * 4);
    layout->addWidget(scroll, 1);
    layout->addWidget(buildActions());
    // After a stop the earlier results stay in view but count as stale, even if the fields still
    // hold their paths. With no earlier results there is nothing to mark, and m_stale stays false.
    connect(m_runner, &SweepRunner::stopped, this, [this] {
        m_compute->setEnabled(true);
        m_stale = results() != nullptr;
        updateStale();
        emit computeEnded();
    });
    // Connected only after buildResults(), because updateStale() reads the table model through
    // results() and that pointer is null until then.
    for (PathEdit* edit : m_paths) {
        connect(edit, &QLineEdit::textChanged, this, &LoadSweepWindow::updateStale);
    }
    PlaceOnScreen(*this, QSize(1120, 820));
}

LoadSweepWindow::~LoadSweepWindow() = default;

QWidget* LoadSweepWindow::buildInputs() {
    // The index here is the index in m_paths, m_browse and LoadSweepRequest::paths, so the entries
    // must stay in the order Z1, Z2, Z3.
    const struct {
        QString label, name, terminals, choose;
    } files[] = {
        {tr("Z&1 file:"), tr("Z1 file"), tr("from terminal a to b and c tied together"),
         tr("Choose the Z1 file")},
        {tr("Z&2 file:"), tr("Z2 file"), tr("from terminal b to a and c tied together"),
         tr("Choose the Z2 file")},
        {tr("Z&3 file:"), tr("Z3 file"), tr("from terminal c to a and b tied together"),
         tr("Choose the Z3 file")},
    };
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // The three buttons read the same and differ only in their mnemonic: B, R and W. The
    // accessible description set below tells a screen reader which file each one chooses.
    const QString browseTexts[] = {tr("&Browse..."), tr("B&rowse..."), tr("Bro&wse...")};
    for (std::size_t i = 0; i < std::size(files); ++i) {
        m_paths[i] = new PathEdit(box);
        m_paths[i]->setAccessibleName(files[i].name);
        m_paths[i]->setAccessibleDescription(files[i].terminals);
        m_browse[i] = Button(browseTexts[i], tr("Browse..."), box);
        m_browse[i]->setAccessibleDescription(files[i].choose);
        auto* label = new QLabel(files[i].label, box);
        label->setBuddy(m_paths[i]);
        auto* terminals = new QLabel(files[i].terminals, box);
        const int row = static_cast<int>(i);
        grid->addWidget(label, row, 0);
        grid->addWidget(m_paths[i], row, 1);
        grid->addWidget(m_browse[i], row, 2);
        grid->addWidget(terminals, row, 3);
        const QString title = files[i].name;
        // The index and title are captured by value, as the loop's variables are gone by the time
        // the button is clicked.
        connect(m_browse[i], &QPushButton::clicked, this,
                [this, i, title] { browse(m_paths[i], title); });
    }
    m_compute = new QPushButton(tr("&Compute"), box);
    m_compute->setAccessibleName(tr("Compute"));
    // Enter in a path field presses this button.
    m_compute->setDefault(true);
    grid->addWidget(m_compute, 2, 4);
    grid->setColumnStretch(1, 1);
    connect(m_compute, &QPushButton::clicked, this, &LoadSweepWindow::compute);
    return box;
}

// Makes everything that shows results, including m_model, which results() dereferences without a
// check; nothing may call results() before this has run.
QWidget* LoadSweepWindow::buildResults() {
    m_summary = new QLabel(this);
    m_summary->setAccessibleName(tr("Summary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Say(m_summary, tr("Choose the three files and press Compute."));
    m_notes = new QLabel(this);
    m_notes->setAccessibleName(tr("Notes"));
    m_notes->setWordWrap(true);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_notes->hide();

    m_form = new QComboBox(this);
    m_form->addItem(tr("Resistance and reactance"), kRectangular);
    m_form->addItem(tr("Magnitude and angle"), kPolar);
    m_form->setAccessibleName(tr("Plot"));
    // Set before the signal is connected further down, so restoring the choice neither writes the
    // setting back nor draws. A missing or unknown setting gives the first form, resistance and
    // reactance.
    m_form->setCurrentIndex(QSettings().value(kFormKey).toString() == kPolar ? 1 : 0);
    auto* formLabel = new QLabel(tr("&Plot:"), this);
    formLabel->setBuddy(m_form);
    m_logarithmic = new QCheckBox(tr("Lo&garithmic frequency"), this);
    m_logarithmic->setAccessibleName(tr("Logarithmic frequency"));
    auto* options = new QHBoxLayout;
    options->addWidget(formLabel);
    options->addWidget(m_form);
    options->addWidget(m_logarithmic);
    options->addStretch();

    const QString titles[] = {tr("Zab"), tr("Zbc"), tr("Zac"), tr("Net impedance")};
    auto* plots = new QWidget(this);
    auto* plotGrid = new QGridLayout(plots);
    plotGrid->setContentsMargins(0, 0, 0, 0);
    // Fills the grid row by row: index 2 goes to row 1, column 0. The order matches the measured
    // and modelled arrays of LoadSweepData, which drawCurves() reads by the same index, and
    // savePlot() repeats the same two by two arrangement.
    for (std::size_t i = 0; i < m_plots.size(); ++i) {
        m_plots[i] = new SweepPlot(titles[i], plots);
        m_plots[i]->setAccessibleName(titles[i]);
        m_plots[i]->setMinimumHeight(fontMetrics().height() * 12);
        plotGrid->addWidget(m_plots[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }

    m_model = new LoadSweepTableModel(this);
    m_table = new SweepTableView(this);
    m_table->setModel(m_model);
    m_table->setAccessibleName(tr("Points"));
    m_table->fitColumns(QStringLiteral("-00000.000000"));
    connect(m_table, &SweepTableView::copyRequested, this, &LoadSweepWindow::copy);
    m_models = new CircuitModelsPanel(this);

    auto* bottom = new QSplitter(Qt::Horizontal, this);
    bottom->addWidget(m_table);
    bottom->addWidget(m_models);
    bottom->setStretchFactor(0, 3);
    bottom->setStretchFactor(1, 2);
    bottom->setChildrenCollapsible(false);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(plots);
    splitter->addWidget(bottom);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);

    auto* results = new QWidget(this);
    auto* column = new QVBoxLayout(results);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_summary);
    column->addWidget(m_notes);
    column->addLayout(options);
    column->addWidget(splitter, 1);

    // Both forms are already worked out in the results, so a change of form only redraws and needs
    // no new Compute.
    connect(m_form, &QComboBox::currentIndexChanged, this, [this] {
        QSettings().setValue(kFormKey, m_form->currentData().toString());
        drawCurves();
    });
    connect(m_logarithmic, &QCheckBox::toggled, this, [this](bool logarithmic) {
        QSettings().setValue(kLogarithmicKey, logarithmic);
        for (SweepPlot* plot : m_plots) plot->setLogarithmic(logarithmic);
    });
    // Unlike the form, this is restored after connecting, because the toggled signal is what
    // passes the setting to the plots. When the stored value is false the box does not change, no
    // signal is sent, and the plots keep the axis they were made with.
    m_logarithmic->setChecked(QSettings().value(kLogarithmicKey, false).toBool());
    return results;
}

QWidget* LoadSweepWindow::buildActions() {
    auto* box = new QWidget(this);
    m_export = Button(tr("&Export CSV..."), tr("Export CSV..."), box);
    m_copy = Button(tr("Co&py"), tr("Copy"), box);
    m_savePlot = Button(tr("Sa&ve Plot..."), tr("Save Plot..."), box);
    m_close = Button(tr("Close"), tr("Close"), box);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // These three need results, so they wait for showResults() to enable them. They then stay
    // enabled, since a later stop or refusal leaves the earlier results in place.
    for (QPushButton* button : {m_export, m_copy, m_savePlot}) {
        row->addWidget(button);
        button->setEnabled(false);
    }
    row->addStretch();
    row->addWidget(m_close);
    connect(m_export, &QPushButton::clicked, this, &LoadSweepWindow::exportCsv);
    connect(m_copy, &QPushButton::clicked, this, &LoadSweepWindow::copy);
    connect(m_savePlot, &QPushButton::clicked, this, &LoadSweepWindow::savePlot);
    // Closing a visible QDialog goes through reject(), so this button and the title bar's both
    // stop a running computation.
    connect(m_close, &QPushButton::clicked, this, &LoadSweepWindow::close);
    return box;
}

bool LoadSweepWindow::isComputing() const { return m_runner->isRunning(); }

std::shared_ptr<const LoadSweepData> LoadSweepWindow::results() const { return m_model->sweep(); }

// The texts exactly as typed: even an added space makes them differ from m_shownInputs and marks
// the results stale.
std::array<QString, 3> LoadSweepWindow::inputs() const {
    return {m_paths[0]->text(), m_paths[1]->text(), m_paths[2]->text()};
}

void LoadSweepWindow::browse(QLineEdit* edit, const QString& title) {
    const QString path =
        ChooseFileToRead(this, title, tr("Touchstone one-port (*.s1p *.S1P);;All files (*)"),
                         edit->text(), m_folder);
    // An empty path means nothing was chosen, and the field keeps its text. Setting a new one
    // sends textChanged, which brings the stale mark up to date.
    if (!path.isEmpty()) edit->setText(path);
}

// The message box blocks until it is answered, and only then does the focus move. The text of a
// path field is selected so that typing replaces it.
void LoadSweepWindow::refuse(const QString& message, QWidget* field) {
    QMessageBox::warning(this, Title(), message);
    if (field) {
        field->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    }
}

void LoadSweepWindow::compute() {
    if (isComputing()) return;
    const QString missing[] = {
        tr("Enter the path of the Z1 file, or choose it with Browse..."),
        tr("Enter the path of the Z2 file, or choose it with Browse..."),
        tr("Enter the path of the Z3 file, or choose it with Browse..."),
    };
    LoadSweepRequest request;
    // The first empty field ends the attempt before any state has changed, so the shown results
    // and their stale mark stay as they were.
    for (std::size_t i = 0; i < m_paths.size(); ++i) {
        if (m_paths[i]->text().trimmed().isEmpty()) {
            refuse(missing[i], m_paths[i]);
            return;
        }
        request.paths[i] = QFile::encodeName(m_paths[i]->text()).toStdString();
    }
    // Kept apart from m_shownInputs until the run succeeds, since a stopped or refused run must
    // not relabel the results still on show. The fields can also be edited during the run, so they
    // cannot be read again at its end.
    m_pendingInputs = inputs();
    m_compute->setEnabled(false);
    // The first function runs off the interface thread, so it works on its own copy of the request
    // and touches no widget. The second one updates widgets, which Qt allows only on the interface
    // thread.
    m_runner->start<LoadSweepOutcome>(
        [request](const SweepRunner::Progress& progress) {
            return RunLoadSweep(request, progress);
        },
        [this](LoadSweepOutcome outcome) {
            m_compute->setEnabled(true);
            // Tested before the error, because a stopped outcome has an empty error too and would
            // otherwise be taken for a success with null data.
            if (outcome.stopped) {
                m_runner->setStatus(tr("Stopped."));
                m_stale = results() != nullptr;
                updateStale();
            } else if (!outcome.error.empty()) {
                m_stale = results() != nullptr;
                // The plots are dimmed before refuse() opens its box, so they do not look current
                // while the message waits for an answer.
                updateStale();
                refuse(translatedMessage(outcome.error));
            } else {
                showResults(std::move(outcome.data));
            }
            emit computeEnded();
        });
}

// Needs non-null data. The table model must receive it before drawCurves() and updateStale() run,
// because both fetch the results from there and would otherwise see the previous ones or none.
void LoadSweepWindow::showResults(std::shared_ptr<const LoadSweepData> data) {
    const LoadSweepData& d = *data;
    m_shownInputs = m_pendingInputs;
    // One call of arg with all three names replaces the markers together, so a percent sign and
    // digit in a file name is not taken for a marker.
    m_source = tr("%1, %2 and %3")
                   .arg(QFileInfo(m_shownInputs[0].trimmed()).fileName(),
                        QFileInfo(m_shownInputs[1].trimmed()).fileName(),
                        QFileInfo(m_shownInputs[2].trimmed()).fileName());
    m_stale = false;
    QStringList notes;
    for (const SweepNote& note : d.notes) {
        notes << tr("%1: %2").arg(QFile::decodeName(QByteArray::fromStdString(note.file)),
                                  translatedMessage(note.text));
    }
    if (d.result.unsolvedPoints > 0) {
        // The search result is dereferenced below without a check, which relies on a count above
        // zero meaning that at least one point has solved set to false.
        const auto first = std::find_if(d.result.points.begin(), d.result.points.end(),
                                        [](const LoadSweepPoint& p) { return !p.solved; });
        notes << tr("The load cannot be solved where the impedances give a zero divisor (%1 of "
                    "%2 points, the first at %3).")
                     .arg(d.result.unsolvedPoints)
                     .arg(d.result.points.size())
                     .arg(QString::fromStdString(MegahertzText(first->frequencyHz)));
    }
    Say(m_notes, notes.join(QLatin1Char('\n')));
    m_notes->setVisible(!notes.isEmpty());
    m_model->setSweep(data);
    const auto models = ModelsInOrder(d.models);
    m_models->setModels(&models);
    for (QPushButton* button : {m_export, m_copy, m_savePlot}) button->setEnabled(true);
    drawCurves();
    updateStale();
}

// Runs on each edit of a path and after each run. It builds the summary anew every time, so the
// stale wording is never wrapped around itself. The results must hold at least one point, as the
// first and last are read directly.
void LoadSweepWindow::updateStale() {
    const std::shared_ptr<const LoadSweepData> data = results();
    if (!data) return;
    const std::size_t count = data->result.points.size();
    QString summary =
        tr("%1:   %2 points from %3 to %4.")
            .arg(m_source)
            .arg(count)
            .arg(QString::fromStdString(MegahertzText(data->result.points.front().frequencyHz)),
                 QString::fromStdString(MegahertzText(data->result.points.back().frequencyHz)));
    // With results from a.s1p, typing b.s1p in that field makes them stale and typing a.s1p back
    // clears it. After a stopped or refused run m_stale keeps them stale whatever the fields say,
    // until a run succeeds.
    const bool stale = m_stale || inputs() != m_shownInputs;
    if (stale) summary = tr("Not the results of the inputs shown (press Compute): %1").arg(summary);
    Say(m_summary, summary);
    for (SweepPlot* plot : m_plots) plot->setDimmed(stale);
}

// Called for new results, a change of form and a change of palette; it redraws all four plots from
// the stored curves.
void LoadSweepWindow::drawCurves() {
    const std::shared_ptr<const LoadSweepData> data = results();
    if (!data) return;
    const LoadSweepData& d = *data;
    const bool polar = m_form->currentData().toString() == kPolar;
    const auto ohms = QStringLiteral("\u03a9");
    const auto degrees = QStringLiteral("\u00b0");
    const auto models = ModelsInOrder(d.models);
    for (std::size_t i = 0; i < m_plots.size(); ++i) {
        const ImpedanceCurves& z = d.measured[i];
        const ImpedanceCurves& fit = d.modelled[i];
        std::vector<SweepPlot::Curve> curves;
        if (polar) {
            curves = {
                {.name = tr("|Z|"), .unit = ohms, .decimals = 2, .values = z.magnitude},
                {.name = tr("Angle"), .unit = degrees, .decimals = 2, .values = z.angleDegrees}};
        } else {
            curves = {{.name = tr("R"), .unit = ohms, .decimals = 2, .values = z.resistance},
                      {.name = tr("X"), .unit = ohms, .decimals = 2, .values = z.reactance}};
        }
        std::vector<SweepPlot::Reference> drawnModel;
        // Without a circuit the modelled curves are empty, so the plot is given an empty list of
        // references.
        if (models[i]->found) {
            // Spans only view the vectors inside the results, so the shared pointer is handed over
            // along with them. Their order follows the curves above: resistance or magnitude
            // first, reactance or angle second.
            std::vector<std::span<const double>> values;
            if (polar) {
                values = {fit.magnitude, fit.angleDegrees};
            } else {
                values = {fit.resistance, fit.reactance};
            }
            drawnModel.push_back(
                {tr("Model: %1").arg(CircuitModelsPanel::circuitName(models[i]->chosen.circuit)),
                 SweepPlot::traceColour(2, palette()), data, d.frequencyMhz, std::move(values)});
        }
        m_plots[i]->setCurves(data, d.frequencyMhz, std::move(curves), std::move(drawnModel));
    }
}

void LoadSweepWindow::exportCsv() {
    // This local reference keeps the points alive for the row function below, even if the model is
    // given other results before the export returns.
    const std::shared_ptr<const LoadSweepData> data = results();
    if (!data) return;
    const auto& points = data->result.points;
    const QString status =
        ExportCsv(this, Title(), m_stale || inputs() != m_shownInputs, m_source,
                  QStringLiteral("load-sweep.csv"), m_folder, kLoadSweepCsvHeader, points.size(),
                  [&points](std::size_t i, std::string& text) {
                      text += LoadSweepRow(points[i], ',').Text();
                  });
    if (!status.isEmpty()) m_runner->setStatus(status);
}

void LoadSweepWindow::copy() {
    if (!results()) return;
    // An empty selection stands for the whole table: with 201 points and no row selected, 201 rows
    // are copied and counted in the status.
    const std::vector<int> rows = m_table->selectedRowsInOrder();
    QGuiApplication::clipboard()->setText(m_model->tabSeparated(rows));
    const std::size_t count = rows.empty() ? results()->result.points.size() : rows.size();
    m_runner->setStatus(count == 1 ? tr("Copied %1 row.").arg(count)
                                   : tr("Copied %1 rows.").arg(count));
}

void LoadSweepWindow::savePlot() {
    if (!results()) return;
    const QStringList filters = {tr("PNG image (*.png)"), tr("SVG image (*.svg)")};
    const SaveTarget target = ChooseFileToWrite(this, tr("Save Plot"), filters,
                                                {QStringLiteral("png"), QStringLiteral("svg")},
                                                QStringLiteral("load-sweep.png"), m_folder);
    if (target.path.isEmpty()) return;
    const QString& path = target.path;
    // A known extension wins over the chosen filter: plot.svg is written as SVG under either
    // filter and plot.PNG as PNG. Only a name with neither extension goes by the filter, where
    // index 1 is SVG.
    const bool asSvg =
        path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ||
        (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) && target.filter == 1);

    // The summary over the plots two by two, at their size on the screen.
    const QSize chart = m_plots[0]->chartSize();
    const QString caption = m_summary->text();
    const QFontMetrics metrics(font());
    // Measures how high the caption becomes when wrapped to the picture's width less 4 pixels on
    // each side. With charts of 500 by 300 and a caption 34 high, the wrapping width is 992, top
    // is 42 and the picture is 1000 by 642.
    const QRect captionArea =
        metrics.boundingRect(QRect(0, 0, chart.width() * 2 - 8, 0), Qt::TextWordWrap, caption);
    const int top = captionArea.height() + 8;
    Picture picture;
    picture.size = QSize(chart.width() * 2, chart.height() * 2 + top);
    picture.ratio = devicePixelRatioF();
    picture.background = palette().color(QPalette::Window);
    picture.title = Title() + QStringLiteral(": ") + m_source;
    picture.description = caption;
    picture.paint = [this, caption, top, chart](QPainter& painter) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(QRect(4, 4, chart.width() * 2 - 8, top - 8), Qt::TextWordWrap, caption);
        for (std::size_t i = 0; i < m_plots.size(); ++i) {
            // The integer division and remainder pick the cell before the conversion to double. In
            // the example above, index 3 lands at 500, 342.
            const QPointF at(static_cast<double>(i % 2) * chart.width(),
                             top + static_cast<double>(i / 2) * chart.height());
            m_plots[i]->render(painter, QRectF(at, chart));
        }
    };
    // An empty text means the picture was saved; otherwise it is the reason shown to the user.
    const QString why = SavePicture(path, asSvg, picture);
    if (!why.isEmpty()) {
        refuse(tr("Cannot save %1: %2").arg(QDir::toNativeSeparators(path), why));
        return;
    }
    m_runner->setStatus(tr("Saved the plots to %1.").arg(QDir::toNativeSeparators(path)));
}

void LoadSweepWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The model's colour is taken from the palette when the curves are drawn, so they have to be
    // drawn again to follow a new one.
    if (event->type() == QEvent::PaletteChange) drawCurves();
}

void LoadSweepWindow::reject() {
    m_runner->stop();
    QDialog::reject();
}

// Escape stops a running Compute before it closes the window.
void LoadSweepWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && isComputing()) {
        m_runner->stop();
        // Accepting the key and returning keeps it from QDialog, which would close the window on
        // Escape. A second Escape, once nothing is running, does close it.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace quil
