#include "sweep/coax_sweep_window.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QSvgGenerator>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "calc/coax_sweep_rows.h"
#include "calc/impedance_sweep.h"
#include "calc/number_text.h"
#include "sweep/coax_sweep_table_model.h"
#include "sweep/path_edit.h"
#include "sweep/sweep_plot.h"

namespace quil {
namespace {

const QString kTitle = QStringLiteral("Coax Sweep - Quil");
const QString kTouchstoneFilter =
    QStringLiteral("Touchstone one-port (*.s1p *.S1P);;All files (*)");
const QString kUnitKey = QStringLiteral("CoaxSweep/LengthUnit");
const QString kFolderKey = QStringLiteral("CoaxSweep/Folder");
const QString kFeet = QStringLiteral("feet");
const QString kMetres = QStringLiteral("metres");
constexpr int kProgressSteps = 1000;
// The CSV is written in pieces of about this many bytes.
constexpr std::size_t kWriteBlock = std::size_t{1} << 16;

QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString Megahertz(double hz) { return QString::fromStdString(MegahertzText(hz)); }

// Commits what was written (`written`: every write gave back its whole
// count); on failure the old file stays and the system's reason is given.
// Qt's commit() neither reports a failed write of what it still buffers nor
// stops the rename then, so the rest is written and checked first.
bool Commit(QSaveFile& file, bool written, QString& reason) {
    if (written) {
        errno = 0;
        if (file.flush() && file.error() == QFileDevice::NoError && file.commit()) return true;
    }
    // Of the write that failed (or the rename).
    const int error = errno;
    reason = file.errorString();
    // Qt's generic text when a write was cut short or the rename failed.
    if ((file.error() == QFileDevice::NoError || reason == QFile().errorString()) && error != 0) {
        reason = QString::fromLocal8Bit(std::strerror(error));
    }
    file.cancelWriting();
    return false;
}

// The summary of a sweep: its span, the velocity factor from the slope, Zo at
// the point nearest the middle frequency and the loss at both ends.
QString SummaryText(const CoaxSweepResult& r) {
    const CoaxSweepSummary& s = r.summary;
    const double middle = (s.firstFrequencyHz + s.lastFrequencyHz) / 2;
    const auto nearest =
        std::min_element(r.points.begin(), r.points.end(), [middle](const auto& a, const auto& b) {
            return std::abs(a.frequencyHz - middle) < std::abs(b.frequencyHz - middle);
        });
    const CoaxSweepPoint& first = r.points.front();
    const CoaxSweepPoint& last = r.points.back();
    return QStringLiteral(
               "%1 points from %2 to %3.   Velocity factor from the slope: %4.   "
               "Zo at %5: %6 \u03a9 /_ %7\u00b0.   Loss: %8 dB at %2, %9 dB at %3.")
        .arg(r.points.size())
        .arg(Megahertz(s.firstFrequencyHz), Megahertz(s.lastFrequencyHz),
             Fixed(s.velocityFactor, 4), Megahertz(nearest->frequencyHz),
             Fixed(std::abs(nearest->zo), 2), Fixed(AngleDegrees(nearest->zo), 2),
             Fixed(first.lossDb, 3), Fixed(last.lossDb, 3));
}

QString WarningText(const CoaxSweepResult& r) {
    const std::size_t flagged = r.summary.invalidPoints;
    if (flagged == 0) return {};
    const auto first = std::find_if(r.points.begin(), r.points.end(),
                                    [](const auto& p) { return p.velocityFactorInvalid; });
    return QStringLiteral(
               "%1 of %2 points %3 a velocity factor above 1, which is impossible (the first "
               "at %4): check the length.")
        .arg(flagged)
        .arg(r.points.size())
        .arg(flagged == 1 ? QStringLiteral("has") : QStringLiteral("have"),
             Megahertz(first->frequencyHz));
}

QPushButton* Button(const QString& text, const QString& accessibleName, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAccessibleName(accessibleName);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

CoaxSweepWindow::CoaxSweepWindow(QWidget* parent, QThreadPool* pool)
    : QDialog(parent), m_pool(pool ? pool : &m_ownPool) {
    m_ownPool.setMaxThreadCount(1);
    setWindowTitle(kTitle);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    // The inputs.
    m_shortPath = new PathEdit(this);
    m_shortPath->setAccessibleName(QStringLiteral("Short-circuit file"));
    m_openPath = new PathEdit(this);
    m_openPath->setAccessibleName(QStringLiteral("Open-circuit file"));
    auto* browseShort = Button(QStringLiteral("&Browse..."), QStringLiteral("Browse..."), this);
    browseShort->setAccessibleDescription(QStringLiteral("Choose the short-circuit file"));
    auto* browseOpen = Button(QStringLiteral("B&rowse..."), QStringLiteral("Browse..."), this);
    browseOpen->setAccessibleDescription(QStringLiteral("Choose the open-circuit file"));
    m_length = new QLineEdit(this);
    m_length->setAccessibleName(QStringLiteral("Length"));
    m_length->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) * 14);
    m_unit = new QComboBox(this);
    m_unit->addItem(kFeet);
    m_unit->addItem(kMetres);
    m_unit->setAccessibleName(QStringLiteral("Length unit"));
    m_unit->setCurrentIndex(QSettings().value(kUnitKey).toString() == kMetres ? 1 : 0);
    m_compute = new QPushButton(QStringLiteral("&Compute"), this);
    m_compute->setAccessibleName(QStringLiteral("Compute"));
    m_compute->setDefault(true);

    auto* shortLabel = new QLabel(QStringLiteral("&Short-circuit file:"), this);
    shortLabel->setBuddy(m_shortPath);
    auto* openLabel = new QLabel(QStringLiteral("&Open-circuit file:"), this);
    openLabel->setBuddy(m_openPath);
    auto* lengthLabel = new QLabel(QStringLiteral("&Length:"), this);
    lengthLabel->setBuddy(m_length);

    auto* inputs = new QGridLayout;
    inputs->addWidget(shortLabel, 0, 0);
    inputs->addWidget(m_shortPath, 0, 1);
    inputs->addWidget(browseShort, 0, 2);
    inputs->addWidget(openLabel, 1, 0);
    inputs->addWidget(m_openPath, 1, 1);
    inputs->addWidget(browseOpen, 1, 2);
    inputs->addWidget(lengthLabel, 2, 0);
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(m_length);
    lengthRow->addWidget(m_unit);
    lengthRow->addStretch();
    lengthRow->addWidget(m_compute);
    inputs->addLayout(lengthRow, 2, 1, 1, 2);
    inputs->setColumnStretch(1, 1);

    // The progress of a long Compute, and what the last one did.
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, kProgressSteps);
    m_progress->setAccessibleName(QStringLiteral("Progress"));
    m_stop = Button(QStringLiteral("S&top"), QStringLiteral("Stop"), this);
    m_status = new QLabel(this);
    m_status->setAccessibleName(QStringLiteral("Status"));
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(m_status, 1);
    progressRow->addWidget(m_progress, 2);
    progressRow->addWidget(m_stop);
    m_progress->hide();
    m_stop->hide();

    // The results.
    m_summary = new QLabel(this);
    m_summary->setAccessibleName(QStringLiteral("Summary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_summary->setText(QStringLiteral("Choose the two files, type the length and press Compute."));
    m_warning = new QLabel(this);
    m_warning->setAccessibleName(QStringLiteral("Warning"));
    m_warning->setWordWrap(true);
    m_warning->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold"));
    m_warning->hide();

    m_plots[0] = new SweepPlot(QStringLiteral("|Zo| and angle"), this);
    m_plots[1] = new SweepPlot(QStringLiteral("Velocity factor"), this);
    m_plots[2] = new SweepPlot(QStringLiteral("Loss"), this);
    auto* plots = new QWidget(this);
    auto* plotRow = new QHBoxLayout(plots);
    plotRow->setContentsMargins(0, 0, 0, 0);
    // The plot of two curves and two axes is given the most room.
    plotRow->addWidget(m_plots[0], 4);
    plotRow->addWidget(m_plots[1], 3);
    plotRow->addWidget(m_plots[2], 3);

    m_model = new CoaxSweepTableModel(this);
    m_table = new QTableView(this);
    m_table->setModel(m_model);
    m_table->setAccessibleName(QStringLiteral("Points"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_table->setAlternatingRowColors(true);
    // Rows of one height and columns of fixed widths keep a table of
    // hundreds of thousands of rows as quick as a short one.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    const QString widest = QStringLiteral("-00000.000000");
    for (int column = 0; column < CoaxSweepTableModel::kColumns; ++column) {
        const QString title = m_model->headerData(column, Qt::Horizontal).toString();
        m_table->setColumnWidth(column, std::max(fontMetrics().horizontalAdvance(title),
                                                 fontMetrics().horizontalAdvance(widest)) +
                                            16);
    }
    auto* copyKey = new QAction(m_table);
    copyKey->setShortcut(QKeySequence::Copy);
    copyKey->setShortcutContext(Qt::WidgetShortcut);
    m_table->addAction(copyKey);
    connect(copyKey, &QAction::triggered, this, &CoaxSweepWindow::Copy);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(plots);
    splitter->addWidget(m_table);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);

    // The actions.
    m_export = Button(QStringLiteral("&Export CSV..."), QStringLiteral("Export CSV..."), this);
    m_copy = Button(QStringLiteral("Co&py"), QStringLiteral("Copy"), this);
    m_savePlot = Button(QStringLiteral("Sa&ve Plot..."), QStringLiteral("Save Plot..."), this);
    m_resetZoom = Button(QStringLiteral("Reset &Zoom"), QStringLiteral("Reset Zoom"), this);
    auto* close = Button(QStringLiteral("Close"), QStringLiteral("Close"), this);
    auto* actions = new QHBoxLayout;
    for (QPushButton* button : {m_export, m_copy, m_savePlot, m_resetZoom}) {
        actions->addWidget(button);
        button->setEnabled(false);
    }
    actions->addStretch();
    actions->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addLayout(progressRow);
    layout->addWidget(m_summary);
    layout->addWidget(m_warning);
    layout->addWidget(splitter, 1);
    layout->addLayout(actions);

    connect(browseShort, &QPushButton::clicked, this,
            [this] { Browse(m_shortPath, QStringLiteral("Short-circuit file")); });
    connect(browseOpen, &QPushButton::clicked, this,
            [this] { Browse(m_openPath, QStringLiteral("Open-circuit file")); });
    connect(m_unit, &QComboBox::currentIndexChanged, this,
            [this] { QSettings().setValue(kUnitKey, m_unit->currentText()); });
    connect(m_compute, &QPushButton::clicked, this, &CoaxSweepWindow::Compute);
    connect(m_stop, &QPushButton::clicked, this, &CoaxSweepWindow::Stop);
    connect(m_export, &QPushButton::clicked, this, &CoaxSweepWindow::ExportCsv);
    connect(m_copy, &QPushButton::clicked, this, &CoaxSweepWindow::Copy);
    connect(m_savePlot, &QPushButton::clicked, this, &CoaxSweepWindow::SavePlot);
    connect(m_resetZoom, &QPushButton::clicked, this, [this] {
        for (SweepPlot* plot : m_plots) plot->ResetZoom();
    });
    connect(close, &QPushButton::clicked, this, &CoaxSweepWindow::close);
    connect(&m_watcher, &QFutureWatcher<CoaxSweepOutcome>::finished, this,
            &CoaxSweepWindow::Finished);
    connect(&m_watcher, &QFutureWatcher<CoaxSweepOutcome>::progressValueChanged, m_progress,
            &QProgressBar::setValue);
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(kProgressDelayMs);
    connect(&m_progressDelay, &QTimer::timeout, this, [this] {
        m_progress->show();
        m_stop->show();
    });

    // Tab goes through the window as it reads, left to right and down.
    QWidget* order[] = {m_shortPath, browseShort, m_openPath,  browseOpen, m_length,
                        m_unit,      m_compute,   m_stop,      m_table,    m_export,
                        m_copy,      m_savePlot,  m_resetZoom, close};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    QSize size(1120, 780);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        size = size.boundedTo(screen->availableSize() * 0.95);
    }
    resize(size);
}

// A Compute still running is told to stop, and the window's own pool waits
// for it to; the work refers to nothing of the window's.
CoaxSweepWindow::~CoaxSweepWindow() { m_watcher.cancel(); }

std::shared_ptr<const CoaxSweepData> CoaxSweepWindow::Results() const { return m_model->Data(); }

QString CoaxSweepWindow::Folder() const {
    const QString folder = QSettings().value(kFolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void CoaxSweepWindow::RememberFolder(const QString& path) {
    QSettings().setValue(kFolderKey, QFileInfo(path).absolutePath());
}

void CoaxSweepWindow::Browse(QLineEdit* edit, const QString& title) {
    QFileDialog dialog(this, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(kTouchstoneFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QFileInfo current(edit->text());
    dialog.setDirectory(!edit->text().isEmpty() && current.absoluteDir().exists()
                            ? current.absolutePath()
                            : Folder());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().front();
    edit->setText(path);
    RememberFolder(path);
}

void CoaxSweepWindow::Refuse(const QString& message, QWidget* field) {
    QMessageBox::warning(this, kTitle, message);
    if (field) {
        field->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    }
}

void CoaxSweepWindow::Compute() {
    if (m_computing) return;
    const struct {
        PathEdit* edit;
        const char* name;
    } files[] = {{m_shortPath, "short-circuit"}, {m_openPath, "open-circuit"}};
    for (const auto& file : files) {
        if (file.edit->text().trimmed().isEmpty()) {
            Refuse(QStringLiteral("Enter the path of the %1 file, or choose it with Browse...")
                       .arg(QLatin1String(file.name)),
                   file.edit);
            return;
        }
    }
    double length = 0;
    if (!ParseNumber(m_length->text().toStdString(), length)) {
        Refuse(QStringLiteral("The length must be a number, with a point before any decimals: "
                              "100 or 30.48, for example."),
               m_length);
        return;
    }
    CoaxSweepRequest request;
    request.shortPath = QFile::encodeName(m_shortPath->text()).toStdString();
    request.openPath = QFile::encodeName(m_openPath->text()).toStdString();
    request.lengthMetres = m_unit->currentText() == kFeet ? length * kMetresPerFootExact : length;

    m_computing = true;
    m_compute->setEnabled(false);
    m_status->setText(QStringLiteral("Computing..."));
    m_progress->setValue(0);
    m_progressDelay.start();
    m_watcher.setFuture(QtConcurrent::run(m_pool, [request](QPromise<CoaxSweepOutcome>& promise) {
        promise.setProgressRange(0, kProgressSteps);
        promise.addResult(RunCoaxSweep(request, [&promise](double done) {
            promise.setProgressValue(static_cast<int>(done * kProgressSteps));
            return !promise.isCanceled();
        }));
    }));
}

void CoaxSweepWindow::EndComputing(const QString& status) {
    m_computing = false;
    m_progressDelay.stop();
    m_progress->hide();
    m_stop->hide();
    m_compute->setEnabled(true);
    m_status->setText(status);
}

// The work may go on for a moment until it next tells its progress; what it
// gives then is not looked at.
void CoaxSweepWindow::Stop() {
    if (!m_computing) return;
    m_watcher.cancel();
    EndComputing(QStringLiteral("Stopped."));
    emit computeEnded();
}

void CoaxSweepWindow::Finished() {
    if (!m_computing) return;
    const QFuture<CoaxSweepOutcome> future = m_watcher.future();
    if (future.isCanceled() || future.resultCount() == 0) {
        EndComputing(QStringLiteral("Stopped."));
        emit computeEnded();
        return;
    }
    const CoaxSweepOutcome outcome = future.result();
    if (outcome.stopped) {
        EndComputing(QStringLiteral("Stopped."));
    } else if (!outcome.error.empty()) {
        EndComputing(QString());
        Refuse(QString::fromStdString(outcome.error));
    } else {
        EndComputing(QString());
        Show(outcome.data);
    }
    emit computeEnded();
}

void CoaxSweepWindow::Show(std::shared_ptr<const CoaxSweepData> data) {
    const CoaxSweepData& d = *data;
    m_summary->setText(SummaryText(d.result));
    m_warning->setText(WarningText(d.result));
    m_warning->setVisible(!m_warning->text().isEmpty());
    const auto degrees = QStringLiteral("\u00b0");
    const auto ohms = QStringLiteral("\u03a9");
    m_plots[0]->SetCurves(
        data, d.frequencyMhz,
        {{.name = QStringLiteral("|Zo|"), .unit = ohms, .decimals = 2, .values = d.zoMagnitude},
         {.name = QStringLiteral("Angle"),
          .unit = degrees,
          .decimals = 2,
          .values = d.zoAngleDegrees}});
    m_plots[1]->SetCurves(data, d.frequencyMhz,
                          {{.name = QStringLiteral("Velocity factor"),
                            .decimals = 4,
                            .values = d.velocityFactor,
                            .marked = d.flagged,
                            .markedName = QStringLiteral("above 1")}});
    m_plots[2]->SetCurves(data, d.frequencyMhz,
                          {{.name = QStringLiteral("Loss"),
                            .unit = QStringLiteral("dB"),
                            .decimals = 3,
                            .values = d.lossDb}});
    m_model->SetData(std::move(data));
    for (QPushButton* button : {m_export, m_copy, m_savePlot, m_resetZoom}) {
        button->setEnabled(true);
    }
}

void CoaxSweepWindow::ExportCsv() {
    const std::shared_ptr<const CoaxSweepData> data = Results();
    if (!data) return;
    QFileDialog dialog(this, QStringLiteral("Export CSV"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QStringLiteral("CSV (*.csv);;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setDirectory(Folder());
    dialog.selectFile(QStringLiteral("coax-sweep.csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().front();
    RememberFolder(path);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    std::string block(kCoaxSweepCsvHeader);
    for (const CoaxSweepPoint& p : data->result.points) {
        if (!written) break;
        block += CoaxSweepRow(p, ',').Text();
        if (block.size() >= kWriteBlock) {
            written = file.write(block.data(), static_cast<qint64>(block.size())) ==
                      static_cast<qint64>(block.size());
            block.clear();
        }
    }
    written = written && file.write(block.data(), static_cast<qint64>(block.size())) ==
                             static_cast<qint64>(block.size());
    QString reason;
    written = Commit(file, written, reason);
    QApplication::restoreOverrideCursor();
    if (!written) {
        Refuse(tr("Cannot save %1: %2").arg(QDir::toNativeSeparators(path), reason));
        return;
    }
    m_status->setText(QStringLiteral("Exported %1 points to %2.")
                          .arg(data->result.points.size())
                          .arg(QDir::toNativeSeparators(path)));
}

void CoaxSweepWindow::Copy() {
    if (!Results()) return;
    std::vector<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    QGuiApplication::clipboard()->setText(m_model->TabSeparated(rows));
    const std::size_t count = rows.empty() ? Results()->result.points.size() : rows.size();
    m_status->setText(QStringLiteral("Copied %1 %2.")
                          .arg(count)
                          .arg(count == 1 ? QStringLiteral("row") : QStringLiteral("rows")));
}

void CoaxSweepWindow::SavePlot() {
    if (!Results()) return;
    const QString png = QStringLiteral("PNG image (*.png)");
    const QString svg = QStringLiteral("SVG image (*.svg)");
    QFileDialog dialog(this, QStringLiteral("Save Plot"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({png, svg});
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(Folder());
    dialog.setDefaultSuffix(QStringLiteral("png"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(filter == svg ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    dialog.selectFile(QStringLiteral("coax-sweep.png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().front();
    RememberFolder(path);
    const bool asSvg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ||
                       (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) &&
                        dialog.selectedNameFilter() == svg);

    // The plots side by side, at their size on the screen.
    QSize size(0, 0);
    for (const SweepPlot* plot : m_plots) {
        size.rwidth() += plot->ChartSize().width();
        size.rheight() = std::max(size.height(), plot->ChartSize().height());
    }
    const auto paint = [this](QPainter& painter) {
        int x = 0;
        for (SweepPlot* plot : m_plots) {
            const QSize chart = plot->ChartSize();
            plot->Render(painter, QRectF(QPointF(x, 0), chart));
            x += chart.width();
        }
    };
    // Made in memory, then written in one checked write: the image writers
    // do not look at what a write of the file gives back, and Qt tells a
    // short write (the disk filling up) only by its count.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    bool drawn = buffer.open(QIODevice::WriteOnly);
    if (drawn && asSvg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(kTitle);
        QPainter painter;
        drawn = painter.begin(&generator);
        if (drawn) {
            painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
            paint(painter);
            drawn = painter.end();
        }
    } else if (drawn) {
        const qreal ratio = devicePixelRatioF();
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        paint(painter);
        painter.end();
        drawn = image.save(&buffer, "PNG");
    }
    QSaveFile file(path);
    const bool written =
        drawn && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    QString reason;
    if (!Commit(file, written, reason)) {
        Refuse(tr("Cannot save %1: %2").arg(QDir::toNativeSeparators(path), reason));
        return;
    }
    m_status->setText(QStringLiteral("Saved the plots to %1.").arg(QDir::toNativeSeparators(path)));
}

void CoaxSweepWindow::reject() {
    Stop();
    QDialog::reject();
}

// Escape stops a running Compute before it closes the window.
void CoaxSweepWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && m_computing) {
        Stop();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace quil
