// The Coax Sweep window through its widgets, on Touchstone files written by
// the tests: its inputs as a screen reader finds them, Compute against the
// characterisation, the CSV export against quil-calc's to the byte, Copy,
// each refusal with nothing changed, marked velocity factors, dropped files,
// remembered settings, a long sweep drawn decimated and zoomed, the progress
// of a long Compute and stopping it, the plots saved, and saves on a full
// disk that keep the old file.

#include "sweep/coax_sweep_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QThreadPool>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/coax_sweep.h"
#include "calc/coax_sweep_rows.h"
#include "calc/impedance_sweep.h"
#include "sweep/coax_sweep_table_model.h"
#include "sweep/smith_chart.h"
#include "sweep/sweep_markers.h"
#include "sweep/sweep_plot.h"
#include "sweep/time_domain_panel.h"
#include "tests/support/controls.h"
#include "tests/support/full_file_system.h"
#include "tests/support/modal.h"
#include "tests/support/read_only_path.h"
#include "tests/sweep/sweep_files.h"
#include "touchstone/touchstone.h"

namespace {

using quil::CoaxSweepPoint;
using quil::CoaxSweepWindow;
using quil::test::ExpectModal;
using quil::test::ExpectNoModal;
using quil::test::ModalSeen;
using quil::test::SweepPair;

constexpr int kComputeBoundMs = 120'000;

template <typename T = QWidget>
T* Named(const QWidget* root, const QString& name) {
    for (T* widget : root->findChildren<T*>()) {
        if (widget->accessibleName() == name) return widget;
    }
    return nullptr;
}

// Answers a file dialog with `path` in its file-name box, as typed and accepted.
std::function<void(QWidget*)> ChooseFile(const QString& path, QString* startFolder = nullptr) {
    return [path, startFolder](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->windowTitle().toStdString();
        if (startFolder) *startFolder = dialog->directory().absolutePath();
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        edit->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

// The characterisation of a pair, as quil-calc and the window compute it.
quil::CoaxSweepResult Characterise(const SweepPair& pair, double lengthMetres) {
    const quil::TouchstoneResult shorted = quil::ReadTouchstoneFile(pair.shortPath.toStdString());
    const quil::TouchstoneResult open = quil::ReadTouchstoneFile(pair.openPath.toStdString());
    EXPECT_EQ(shorted.error.English() + open.error.English(), "");
    return quil::CharacteriseCoaxSweep(quil::ViewOf(shorted.sweep), quil::ViewOf(open.sweep),
                                       lengthMetres);
}

// In the C locale, as the window shows numbers whatever the user's locale.
QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

double Read(const QString& text) {
    const std::string s = text.toStdString();
    double value = 0;
    const auto read = std::from_chars(s.data(), s.data() + s.size(), value);
    EXPECT_EQ(read.ptr, s.data() + s.size()) << s;
    return value;
}

// What the window shows and holds, to tell that a refusal changed nothing.
struct Shown {
    QString shortPath, openPath, length, unit, summary, warning, readouts;
    const void* results;
    int rows;

    bool operator==(const Shown&) const = default;
    friend void PrintTo(const Shown& s, std::ostream* os) {
        *os << s.shortPath.toStdString() << " | " << s.openPath.toStdString() << " | "
            << s.length.toStdString() << ' ' << s.unit.toStdString() << " | " << s.rows
            << " rows | " << s.summary.toStdString();
    }
};

class CoaxSweepWindowTest : public testing::Test {
protected:
    void SetUp() override {
        QCoreApplication::setOrganizationName("Quil tests");
        QCoreApplication::setApplicationName("Quil");
        QSettings().clear();
        m_example = m_files.Write("example", quil::test::HundredFeetOfCoax(), 144e6, 0.5e6, 9);
        Open();
    }

    void TearDown() override { m_window.reset(); }

    // The window's work runs in the test's pool, which the test can wait for
    // or keep busy.
    void Open() {
        m_window = std::make_unique<CoaxSweepWindow>(nullptr, &m_pool);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    QLineEdit* Edit(const QString& name) const {
        auto* edit = Named<QLineEdit>(m_window.get(), name);
        EXPECT_NE(edit, nullptr) << name.toStdString();
        return edit;
    }
    QPushButton* Button(const QString& name) const {
        auto* button = Named<QPushButton>(m_window.get(), name);
        EXPECT_NE(button, nullptr) << name.toStdString();
        return button;
    }
    QComboBox* Unit() const { return Named<QComboBox>(m_window.get(), "Length unit"); }
    QTableView* Table() const { return Named<QTableView>(m_window.get(), "Points"); }
    QLabel* Label(const QString& name) const { return Named<QLabel>(m_window.get(), name); }
    // The three plots against frequency.
    std::vector<quil::SweepPlot*> Plots() const {
        std::vector<quil::SweepPlot*> plots;
        for (quil::SweepPlot* plot : m_window->findChildren<quil::SweepPlot*>()) {
            if (plot != TimeDomain()) plots.push_back(plot);
        }
        return plots;
    }
    quil::SweepPlot* TimeDomain() const {
        const auto* panel = m_window->findChild<quil::TimeDomainPanel*>();
        return panel ? panel->plot() : nullptr;
    }

    // Replaces a field's text as a user does: select all, type.
    void Type(const QString& name, const QString& text) {
        QLineEdit* edit = Edit(name);
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            QTest::keyClicks(edit, text);
        }
    }

    void Enter(const SweepPair& pair, const QString& length, const QString& unit = "feet") {
        Type("Short-circuit file", pair.shortPath);
        Type("Open-circuit file", pair.openPath);
        Type("Length", length);
        Unit()->setCurrentText(unit);
    }

    // Clicks Compute and waits for the work to end.
    void ClickCompute() {
        QTest::mouseClick(Button("Compute"), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_window->isComputing(); }, kComputeBoundMs));
    }

    // Computes a pair, failing the test when a message comes up.
    void Compute(const SweepPair& pair, const QString& length, const QString& unit = "feet") {
        Enter(pair, length, unit);
        ExpectNoModal([this] { ClickCompute(); });
        ASSERT_NE(m_window->results(), nullptr);
    }

    Shown WhatIsShown() const {
        QString readouts;
        for (const quil::SweepPlot* plot : Plots()) readouts += plot->readoutText() + '\n';
        return {Edit("Short-circuit file")->text(),
                Edit("Open-circuit file")->text(),
                Edit("Length")->text(),
                Unit()->currentText(),
                Label("Summary")->text(),
                Label("Warning")->text(),
                readouts,
                m_window->results().get(),
                Table()->model()->rowCount()};
    }

    QString Cell(int row, int column) const {
        return Table()->model()->index(row, column).data().toString();
    }

    // quil-calc coax-sweep --csv on the pair: its standard output.
    static QByteArray CommandLineCsv(const SweepPair& pair, const QString& lengthOption) {
        QProcess calc;
        calc.start(QUIL_CALC_PATH, {"coax-sweep", "--short", pair.shortPath, "--open",
                                    pair.openPath, lengthOption, "--csv"});
        EXPECT_TRUE(calc.waitForFinished(60'000));
        return calc.readAllStandardOutput();
    }

    quil::test::SweepFiles m_files;
    SweepPair m_example;
    QThreadPool m_pool;
    std::unique_ptr<CoaxSweepWindow> m_window;
};

TEST_F(CoaxSweepWindowTest, TheInputsAreNamedForAScreenReaderAndComputeIsTheDefault) {
    EXPECT_EQ(m_window->windowTitle(), "Coax Sweep - Quil");
    EXPECT_FALSE(m_window->isModal());
    for (const char* name : {"Short-circuit file", "Open-circuit file", "Load file", "Length"}) {
        EXPECT_NE(Named<QLineEdit>(m_window.get(), name), nullptr) << name;
    }
    ASSERT_NE(Unit(), nullptr);
    EXPECT_EQ(Unit()->count(), 2);
    EXPECT_EQ(Unit()->itemText(0), "feet");
    EXPECT_EQ(Unit()->itemText(1), "metres");
    EXPECT_TRUE(Button("Compute")->isDefault());
    const QList<QPushButton*> buttons = m_window->findChildren<QPushButton*>();
    EXPECT_EQ(
        std::count_if(buttons.begin(), buttons.end(),
                      [](const QPushButton* b) { return b->accessibleName() == "Browse..."; }),
        3);

    // Enter in the length field presses Compute.
    Enter(m_example, "100");
    Edit("Length")->setFocus(Qt::OtherFocusReason);
    ExpectNoModal([this] {
        QTest::keyClick(Edit("Length"), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_window->isComputing(); }, kComputeBoundMs));
    });
    ASSERT_NE(m_window->results(), nullptr);

    // The table is a table to a screen reader: rows, columns, headers and cells.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Points");
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 9);
    EXPECT_EQ(cells->columnCount(), 11);
    EXPECT_EQ(cells->columnDescription(0), "Frequency (MHz)");
    EXPECT_EQ(cells->columnDescription(5), "Velocity factor");
    QAccessibleInterface* cell = cells->cellAt(0, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), "144.000000");
}

// Every point of the characterisation of the files, in feet or in metres,
// with the decimals of quil-calc's table; the summary tells the slope's
// velocity factor, Zo in the middle and the loss at both ends.
TEST_F(CoaxSweepWindowTest, ComputeShowsEveryPointOfTheCharacterisation) {
    const SweepPair pair = m_files.Write("coax", quil::test::HundredFeetOfCoax(), 1e6, 2e4, 501);
    const quil::CoaxSweepResult expected = Characterise(pair, 30.48);
    ASSERT_EQ(expected.error.English(), "");
    for (const char* unit : {"feet", "metres"}) {
        SCOPED_TRACE(unit);
        Compute(pair, unit == std::string("feet") ? "100" : " 30.48 ", unit);
        ASSERT_EQ(Table()->model()->rowCount(), 501);
        for (int row = 0; row < 501; row += 25) {
            const CoaxSweepPoint& p = expected.points[static_cast<std::size_t>(row)];
            EXPECT_EQ(Cell(row, 0), Fixed(p.frequencyHz / 1e6, 6));
            EXPECT_EQ(Cell(row, 1), Fixed(p.zo.real(), 2));
            EXPECT_EQ(Cell(row, 2), Fixed(p.zo.imag(), 2));
            EXPECT_EQ(Cell(row, 3), Fixed(std::abs(p.zo), 2));
            EXPECT_EQ(Cell(row, 4), Fixed(std::arg(p.zo) * quil::kDegreesPerRadian, 2));
            EXPECT_EQ(Cell(row, 5), Fixed(p.velocityFactor, 4));
            EXPECT_EQ(Cell(row, 6), Fixed(p.lossDb, 3));
            EXPECT_EQ(Cell(row, 7), QString::number(p.halfTurns));
            EXPECT_EQ(Cell(row, 8), Fixed(p.lossDbPer100Feet, 3));
            EXPECT_EQ(Cell(row, 9), Fixed(p.lossDbPer100Metres, 3));
            EXPECT_EQ(Cell(row, 10), Fixed(p.zoUncertaintyOhms, 3));
        }
        const quil::CableModel& model = expected.model;
        ASSERT_TRUE(model.Fitted()) << model.note.English();
        EXPECT_EQ(Label("Summary")->text(),
                  QString("coax-short.s1p and coax-open.s1p, ") +
                      (unit == std::string("feet") ? "100 feet" : "30.48 metres") +
                      ":   501 points from 1 MHz to 11 MHz.   Velocity factor from the slope: " +
                      Fixed(expected.summary.velocityFactor, 4) +
                      ".   Zo at 6 MHz: " + Fixed(std::abs(model.zoMiddle), 2) + " \u03a9 /_ " +
                      Fixed(std::arg(model.zoMiddle) * quil::kDegreesPerRadian, 2) +
                      "\u00b0, at high frequency " + Fixed(std::abs(model.zoHighFrequency), 2) +
                      " \u03a9 /_ " +
                      Fixed(std::arg(model.zoHighFrequency) * quil::kDegreesPerRadian, 2) +
                      "\u00b0.   Loss: " + Fixed(expected.points.front().lossDb, 3) +
                      " dB at 1 MHz, " + Fixed(expected.points.back().lossDb, 3) +
                      " dB at 11 MHz.");
        EXPECT_FALSE(Label("Warning")->isVisible());
    }
}

// The same bytes as quil-calc coax-sweep --csv on the same files, also when
// velocity factors are above 1, written whole into the chosen file.
TEST_F(CoaxSweepWindowTest, ExportCsvWritesTheCommandLinesCsvToTheByte) {
    const SweepPair pair = m_files.Write("coax", quil::test::HundredFeetOfCoax(), 1e6, 2e4, 2001);
    struct Case {
        const char* length;
        const char* unit;
        const char* option;
    };
    for (const Case& c : {Case{"100", "feet", "--lengthFeet=100"},
                          Case{"48.768", "metres", "--lengthMetres=48.768"}}) {
        SCOPED_TRACE(c.option);
        Compute(pair, c.length, c.unit);
        const QString path = QDir(m_files.Folder()).filePath(QString(c.unit) + ".csv");
        ExpectModal([this] { QTest::mouseClick(Button("Export CSV..."), Qt::LeftButton); },
                    ChooseFile(path));
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray csv = written.readAll();
        EXPECT_EQ(csv, CommandLineCsv(pair, c.option));
        EXPECT_TRUE(csv.startsWith(quil::kCoaxSweepCsvHeader.data()));
        EXPECT_EQ(csv.count('\n'), 2002);
    }
    EXPECT_NE(m_window->results()->result.summary.invalidPoints, 0u);
}

TEST_F(CoaxSweepWindowTest, ExportThatCannotBeWrittenSaysSoAndChangesNothing) {
    Compute(m_example, "100");
    const QString folder = QDir(m_files.Folder()).filePath("locked");
    ASSERT_TRUE(QDir().mkdir(folder));
    const quil::test::ReadOnlyPath locked(folder);
    if (!locked.Refuses()) GTEST_SKIP() << "no way to make a folder refuse writes here";
    const Shown before = WhatIsShown();
    const QString path = QDir(folder).filePath("sweep.csv");
    const std::vector<ModalSeen> seen = quil::test::ExpectModalsInTurn(
        [this] { QTest::mouseClick(Button("Export CSV..."), Qt::LeftButton); },
        {ChooseFile(path), {}});
    EXPECT_EQ(seen[1].title, "Coax Sweep - Quil");
    EXPECT_EQ(seen[1].text.rfind("Cannot save " + path.toStdString() + ": ", 0), 0u)
        << seen[1].text;
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(WhatIsShown(), before);
}

// A refusal that starts with a file's name keeps the name as it was typed;
// the characterisation's own reasons start as sentences.
TEST_F(CoaxSweepWindowTest, ARefusalNamesTheFileAsItWasTyped) {
    m_files.WriteText("inf.s1p", "# MHz S RI R 50\n144 0.1 O.2\n");
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_files.Folder()));
    Enter({"inf.s1p", m_example.openPath}, "100");
    const ModalSeen seen = ExpectModal([this] { ClickCompute(); });
    QDir::setCurrent(current);
    EXPECT_EQ(seen.text.rfind("inf.s1p:2: ", 0), 0u) << seen.text;
}

// Export CSV and Save Plot (PNG and SVG) over files that are there, where
// the new bytes do not fit: each says so with the system's reason and keeps
// the old file whole, and the window goes on.
class CoaxSweepFullDiskTest : public CoaxSweepWindowTest {
protected:
    static constexpr std::pair<const char*, const char*> kSaves[] = {{"Export CSV...", "sweep.csv"},
                                                                     {"Save Plot...", "plots.png"},
                                                                     {"Save Plot...", "plots.svg"}};
    static constexpr char kOld[] = "what was saved before\n";

    // Chooses a file that is there; the question whether to replace it is
    // the file dialog's, answered yes.
    static std::function<void(QWidget*)> ChooseFileOver(const QString& path) {
        return [path](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                dialog->setOption(QFileDialog::DontConfirmOverwrite);
            }
            ChooseFile(path)(modal);
        };
    }

    void ExpectEachSaveRefused(const QString& folder, const std::string& reason) {
        Compute(m_example, "100");
        for (const auto& [button, name] : kSaves) {
            SCOPED_TRACE(name);
            const QString path = QDir(folder).filePath(name);
            const Shown before = WhatIsShown();
            const QString status = Label("Status")->text();
            const std::vector<ModalSeen> seen = quil::test::ExpectModalsInTurn(
                [this, button] { QTest::mouseClick(Button(button), Qt::LeftButton); },
                {ChooseFileOver(path), {}});
            ASSERT_EQ(seen.size(), 2u);
            EXPECT_EQ(seen[1].text, "Cannot save " + path.toStdString() + ": " + reason);
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), kOld);
            EXPECT_EQ(WhatIsShown(), before);
            EXPECT_EQ(Label("Status")->text(), status);
        }
        EXPECT_TRUE(m_window->isVisible());
    }
};

TEST_F(CoaxSweepFullDiskTest, OnAFullFileSystemEachSaveFailsAndKeepsTheOldFile) {
    quil::test::FullFileSystem disk;
    if (!disk.WhyNot().isEmpty()) GTEST_SKIP() << disk.WhyNot().toStdString();
    QString folder;
    for (const auto& save : kSaves) folder = QFileInfo(disk.Place(save.second, kOld)).path();
    disk.Fill();
    ExpectEachSaveRefused(folder, "No space left on device");
}

TEST_F(CoaxSweepFullDiskTest, PastTheFileSizeLimitEachSaveFailsAndKeepsTheOldFile) {
    for (const auto& save : kSaves) m_files.WriteText(save.second, kOld);
    const quil::test::FileSizeLimit limit(200);
    // The system's words, in the runner's language.
    ExpectEachSaveRefused(m_files.Folder(), std::strerror(EFBIG));
}

// The column titles, then the selected rows, or every row when none is
// selected, each number the shortest text of its double.
TEST_F(CoaxSweepWindowTest, CopyGivesTheSelectedRowsOrAllAsTabSeparatedText) {
    Compute(m_example, "100");
    const quil::CoaxSweepResult expected = Characterise(m_example, 30.48);
    const QString header =
        "Frequency (MHz)\tZo real (\u03a9)\tZo imaginary (\u03a9)\t|Zo| (\u03a9)\t"
        "Zo angle (\u00b0)\tVelocity factor\tLoss (dB)\tHalf turns\tLoss (dB/100 ft)\t"
        "Loss (dB/100 m)\tZo uncertainty (\u03a9)";
    const auto check = [&](const std::vector<std::size_t>& rows) {
        const QStringList lines = QApplication::clipboard()->text().split('\n');
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(rows.size()) + 2);
        EXPECT_EQ(lines.front(), header);
        EXPECT_EQ(lines.back(), "");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const CoaxSweepPoint& p = expected.points[rows[i]];
            const QStringList cells = lines[static_cast<qsizetype>(i) + 1].split('\t');
            ASSERT_EQ(cells.size(), 11);
            EXPECT_EQ(Read(cells[0]), p.frequencyHz / 1e6);
            EXPECT_EQ(Read(cells[1]), p.zo.real());
            EXPECT_EQ(Read(cells[2]), p.zo.imag());
            EXPECT_EQ(Read(cells[3]), std::abs(p.zo));
            EXPECT_EQ(Read(cells[4]), std::arg(p.zo) * quil::kDegreesPerRadian);
            EXPECT_EQ(Read(cells[5]), p.velocityFactor);
            EXPECT_EQ(Read(cells[6]), p.lossDb);
            EXPECT_EQ(cells[7], QString::number(p.halfTurns));
            EXPECT_EQ(Read(cells[8]), p.lossDbPer100Feet);
            EXPECT_EQ(Read(cells[9]), p.lossDbPer100Metres);
            EXPECT_EQ(Read(cells[10]), p.zoUncertaintyOhms);
        }
    };
    QTest::mouseClick(Button("Copy"), Qt::LeftButton);
    check({0, 1, 2, 3, 4, 5, 6, 7, 8});

    // Rows 2 and 7 picked with Ctrl, copied with Ctrl+C in the table.
    QTableView* table = Table();
    const auto click = [table](int row, Qt::KeyboardModifiers keys) {
        const QRect cell = table->visualRect(table->model()->index(row, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, keys, cell.center());
    };
    click(6, Qt::NoModifier);
    click(1, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    check({1, 6});
    EXPECT_EQ(Label("Status")->text(), "Copied 2 rows.");
}

// Each refusal of the inputs, the reader and the characterisation comes up
// with its message over the window; the inputs stay as typed and the last
// good results stay shown.
TEST_F(CoaxSweepWindowTest, EachRefusalIsShownWithItsMessageAndChangesNothing) {
    const QString bad =
        m_files.WriteText("bad.s1p", "# MHz S RI R 50\n144 0.1 0.2\n144.5 0.1 O.2\n");
    const QString elsewhere =
        m_files.WriteText("elsewhere.s1p", "# MHz Z RI R 50\n144 1 2\n145 1 2\n");
    const QString single = m_files.WriteText("single.s1p", "# MHz S RI R 50\n144 0.1 0.2\n");
    const QString missing = QDir(m_files.Folder()).filePath("missing.s1p");
    const std::string badMessage = quil::ReadTouchstoneFile(bad.toStdString()).error.English();
    ASSERT_EQ(badMessage.rfind(bad.toStdString() + ":3: ", 0), 0u) << badMessage;
    const QString shortPath = m_example.shortPath;
    const QString openPath = m_example.openPath;
    struct Case {
        const char* name;
        QString shortPath, openPath, length;
        std::string message;
        const char* focus;
    };
    const Case cases[] = {
        {"a malformed file", shortPath, bad, "100", badMessage, nullptr},
        {"a missing file", missing, openPath, "100",
         missing.toStdString() + ": cannot open: " + std::strerror(ENOENT), nullptr},
        {"a folder", shortPath, m_files.Folder(), "100",
         m_files.Folder().toStdString() + ": cannot read: " + std::strerror(EISDIR), nullptr},
        {"a device", "/dev/zero", openPath, "100", "/dev/zero: cannot read: not a regular file",
         nullptr},
        {"frequencies that differ", shortPath, elsewhere, "100",
         "The short-circuit and open-circuit sweeps differ at point 2: 144.5 MHz and 145 MHz",
         nullptr},
        {"a sweep of one point", single, single, "100",
         "The short-circuit sweep has only 1 point; at least 2 are needed", nullptr},
        {"a step too wide for the length", shortPath, openPath, "500",
         "The step of 0.5 MHz from point 1 (144 MHz) to point 2 (144.5 MHz) is too wide to "
         "follow the electrical length; on this length the widest step that can be followed is "
         "0.4917 MHz",
         nullptr},
        {"a length of zero", shortPath, openPath, "0",
         "The cable length must be positive and finite", nullptr},
        {"a length with a decimal comma", shortPath, openPath, "30,48",
         "The length must be a number, with a point before any decimals: 100 or 30.48, for "
         "example.",
         "Length"},
        {"no length", shortPath, openPath, "",
         "The length must be a number, with a point before any decimals: 100 or 30.48, for "
         "example.",
         "Length"},
        {"no short-circuit file", "", openPath, "100",
         "Enter the path of the short-circuit file, or choose it with Browse...",
         "Short-circuit file"},
        {"no open-circuit file", shortPath, " ", "100",
         "Enter the path of the open-circuit file, or choose it with Browse...",
         "Open-circuit file"},
    };
    Compute(m_example, "100");
    const void* results = m_window->results().get();
    const Shown good = WhatIsShown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter({c.shortPath, c.openPath}, c.length, "feet");
        Shown before = WhatIsShown();
        const ModalSeen seen = ExpectModal([this] { ClickCompute(); });
        EXPECT_EQ(seen.title, "Coax Sweep - Quil");
        EXPECT_EQ(seen.text, c.message);
        EXPECT_TRUE(seen.hasIcon);
        EXPECT_EQ(WhatIsShown(), before);
        EXPECT_EQ(m_window->results().get(), results);
        // The results shown are said to be another input's.
        EXPECT_EQ(WhatIsShown().summary,
                  "Not the results of the inputs shown (press Compute): " + good.summary);
        if (c.focus) {
            EXPECT_EQ(m_window->focusWidget(), Edit(c.focus));
        }
    }
}

// Told 152 ft of a cable of 100 ft, its factor comes out above 1 where the
// cable is fastest, at the top of the sweep: those points are marked in the
// table and the plot, the others not, and the warning counts them.
TEST_F(CoaxSweepWindowTest, VelocityFactorsAboveOneAreMarkedNotHidden) {
    const SweepPair pair = m_files.Write("coax", quil::test::HundredFeetOfCoax(), 1e6, 2e4, 2001);
    const quil::CoaxSweepResult atHundred = Characterise(pair, 30.48);
    const double claimed =
        100 * 2 /
        (atHundred.points.front().velocityFactor + atHundred.points.back().velocityFactor);
    Compute(pair, QString::number(claimed, 'g', 17));
    const quil::CoaxSweepResult& r = m_window->results()->result;
    ASSERT_GT(r.summary.invalidPoints, 0u);
    ASSERT_LT(r.summary.invalidPoints, r.points.size());
    std::size_t flagged = 0;
    for (int row = 0; row < static_cast<int>(r.points.size()); ++row) {
        const CoaxSweepPoint& p = r.points[static_cast<std::size_t>(row)];
        const QModelIndex index = Table()->model()->index(row, 5);
        const QString number = Fixed(p.velocityFactor, 4);
        EXPECT_EQ(index.data().toString(), p.velocityFactorInvalid ? number + " > 1" : number);
        EXPECT_EQ(index.data(Qt::BackgroundRole).isValid(), p.velocityFactorInvalid);
        flagged += p.velocityFactorInvalid;
    }
    EXPECT_EQ(flagged, r.summary.invalidPoints);
    quil::SweepPlot* factor = Plots()[1];
    ASSERT_FALSE(factor->markedPoints(0).empty());
    for (const std::size_t i : factor->markedPoints(0)) {
        EXPECT_TRUE(r.points[i].velocityFactorInvalid) << i;
    }
    EXPECT_TRUE(factor->markedPoints(0).size() <= flagged);
    EXPECT_TRUE(Label("Warning")->isVisible());
    EXPECT_TRUE(Label("Warning")->text().startsWith(QString::number(flagged) + " of 2001 points"))
        << Label("Warning")->text().toStdString();
}

TEST_F(CoaxSweepWindowTest, AFileDroppedOnAFieldFillsThatField) {
    for (const char* name : {"Short-circuit file", "Open-circuit file"}) {
        SCOPED_TRACE(name);
        QLineEdit* field = Edit(name);
        field->setText("typed before");
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(m_example.openPath)});
        const QPoint at = field->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(field->text(), m_example.openPath);
    }
    EXPECT_EQ(Edit("Length")->text(), "");
}

// The unit chosen, and the folder of the last file chosen, are there when the
// window opens again.
TEST_F(CoaxSweepWindowTest, TheUnitAndTheLastFolderAreRemembered) {
    EXPECT_EQ(Unit()->currentText(), "feet");
    QString startedIn;
    ExpectModal([this] { QTest::mouseClick(Button("Browse..."), Qt::LeftButton); },
                ChooseFile(m_example.shortPath, &startedIn));
    EXPECT_EQ(startedIn, QDir::homePath());
    EXPECT_EQ(Edit("Short-circuit file")->text(), m_example.shortPath);
    Unit()->setCurrentText("metres");

    Open();
    EXPECT_EQ(Unit()->currentText(), "metres");
    EXPECT_EQ(Edit("Short-circuit file")->text(), "");
    auto* browseOpen = m_window->findChildren<QPushButton*>().last();
    for (QPushButton* button : m_window->findChildren<QPushButton*>()) {
        if (button->accessibleDescription() == "Choose the open-circuit file") browseOpen = button;
    }
    ExpectModal([browseOpen] { QTest::mouseClick(browseOpen, Qt::LeftButton); },
                ChooseFile(m_example.openPath, &startedIn));
    EXPECT_EQ(startedIn, QFileInfo(m_example.shortPath).absolutePath());
    EXPECT_EQ(Edit("Open-circuit file")->text(), m_example.openPath);
}

// 200 001 points: every one in the table, a few per pixel column in the
// plots; a drag zooms to the dragged frequencies and draws them afresh, the
// readout names the point under the mouse, a double click or Reset Zoom
// goes back to the whole sweep.
TEST_F(CoaxSweepWindowTest, ALongSweepIsDrawnDecimatedAndKeptWholeInTheTable) {
    const SweepPair pair =
        m_files.Write("long", quil::test::HundredFeetOfCoax(), 1e6, 1e3, 200'001);
    Compute(pair, "100");
    QCoreApplication::processEvents();
    EXPECT_EQ(Table()->model()->rowCount(), 200'001);
    const std::vector<quil::SweepPlot*> plots = Plots();
    ASSERT_EQ(plots.size(), 3u);
    for (const quil::SweepPlot* plot : plots) {
        const std::size_t width = static_cast<std::size_t>(plot->chartSize().width());
        EXPECT_GT(plot->drawnPoints(0).size(), 100u);
        EXPECT_LE(plot->drawnPoints(0).size(), 4 * width + 2);
        EXPECT_EQ(plot->frequencyRange(), std::make_pair(1.0, 201.0));
    }

    quil::SweepPlot* loss = plots[2];
    auto* view = loss->findChild<QGraphicsView*>();
    ASSERT_NE(view, nullptr);
    QWidget* area = view->viewport();
    const QPoint from(area->width() * 2 / 5, area->height() / 4);
    const QPoint to(area->width() * 3 / 5, area->height() * 3 / 4);
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(area, to);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, to);
    QCoreApplication::processEvents();
    const auto [low, high] = loss->frequencyRange();
    EXPECT_GT(low, 1.0);
    EXPECT_LT(high, 201.0);
    EXPECT_LT(high - low, 100.0);
    const auto& frequencies = m_window->results()->frequencyMhz;
    std::size_t inside = 0;
    for (const std::size_t i : loss->drawnPoints(0))
        inside += frequencies[i] >= low && frequencies[i] <= high;
    EXPECT_GT(inside, 100u);
    EXPECT_EQ(plots[0]->frequencyRange(), std::make_pair(1.0, 201.0));

    QTest::mouseMove(area, area->rect().center());
    const QString readout = loss->readoutText();
    const QStringList words = readout.split(' ', Qt::SkipEmptyParts);
    ASSERT_EQ(words.size(), 5) << readout.toStdString();
    EXPECT_EQ(words[1], "MHz");
    EXPECT_EQ(words[2], "Loss");
    EXPECT_EQ(words[4], "dB");
    const double mhz = words[0].toDouble();
    EXPECT_GT(mhz, low);
    EXPECT_LT(mhz, high);
    const auto at = static_cast<std::size_t>(std::lround((mhz - 1) * 1000));
    EXPECT_EQ(words[0], Fixed(frequencies[at], 6));
    EXPECT_EQ(words[3], Fixed(m_window->results()->lossDb[at], 3));

    QTest::mouseDClick(area, Qt::LeftButton, Qt::NoModifier, area->rect().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(loss->frequencyRange(), std::make_pair(1.0, 201.0));
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(area, to);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_NE(loss->frequencyRange(), std::make_pair(1.0, 201.0));
    QTest::mouseClick(Button("Reset Zoom"), Qt::LeftButton);
    EXPECT_EQ(loss->frequencyRange(), std::make_pair(1.0, 201.0));
}

// Escape, or closing the window, stops a running Compute: the window is
// ready again at once, keeps the last results, and what the work gives
// when it ends is not shown.
TEST_F(CoaxSweepWindowTest, ARunningComputeStopsOnEscapeOrCloseAndKeepsTheLastResults) {
    const SweepPair pair =
        m_files.Write("long", quil::test::HundredFeetOfCoax(), 1e6, 1e3, 200'001);
    Compute(m_example, "100");
    const void* results = m_window->results().get();
    for (const char* how : {"Escape", "close"}) {
        SCOPED_TRACE(how);
        if (!m_window->isVisible()) {
            m_window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        }
        Enter(pair, "100");
        const Shown before = WhatIsShown();
        ExpectNoModal([&] {
            QTest::mouseClick(Button("Compute"), Qt::LeftButton);
            ASSERT_TRUE(m_window->isComputing());
            EXPECT_FALSE(Button("Compute")->isEnabled());
            if (how == std::string("Escape")) {
                QTest::keyClick(Edit("Length"), Qt::Key_Escape);
                EXPECT_TRUE(m_window->isVisible());
            } else {
                m_window->close();
                EXPECT_FALSE(m_window->isVisible());
            }
            EXPECT_FALSE(m_window->isComputing());
            EXPECT_TRUE(Button("Compute")->isEnabled());
            EXPECT_EQ(Label("Status")->text(), "Stopped.");
            m_pool.waitForDone();
            QCoreApplication::processEvents();
        });
        EXPECT_EQ(m_window->results().get(), results);
        EXPECT_EQ(WhatIsShown(), before);
    }
}

// The work waits behind another in a pool of one thread, so that it takes
// longer than a moment: the progress bar and Stop come up while the window
// goes on answering, and Stop ends it with the last results kept.
TEST_F(CoaxSweepWindowTest, ALongComputeShowsItsProgressAndStopEndsIt) {
    m_pool.setMaxThreadCount(1);
    Compute(m_example, "100");
    const Shown before = WhatIsShown();
    QSemaphore release;
    m_pool.start([&release] { release.acquire(); });
    QProgressBar* progress = Named<QProgressBar>(m_window.get(), "Progress");
    ASSERT_NE(progress, nullptr);
    ExpectNoModal([&] {
        QTest::mouseClick(Button("Compute"), Qt::LeftButton);
        EXPECT_FALSE(progress->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return progress->isVisible(); },
                                    CoaxSweepWindow::kProgressDelayMs * 10));
        EXPECT_TRUE(Button("Stop")->isVisible());
        EXPECT_TRUE(m_window->isComputing());
        QTest::mouseClick(Button("Stop"), Qt::LeftButton);
        EXPECT_FALSE(m_window->isComputing());
        EXPECT_FALSE(progress->isVisible());
        EXPECT_FALSE(Button("Stop")->isVisible());
        release.release();
        m_pool.waitForDone();
        QCoreApplication::processEvents();
    });
    EXPECT_EQ(Label("Status")->text(), "Stopped.");
    // The results kept are marked as no longer the inputs', though the same.
    Shown after = before;
    after.summary = "Not the results of the inputs shown (press Compute): " + before.summary;
    EXPECT_EQ(WhatIsShown(), after);
    for (const quil::SweepPlot* plot : Plots()) EXPECT_TRUE(plot->isDimmed());
}

// The three plots side by side, as PNG or SVG by the name or the filter chosen.
TEST_F(CoaxSweepWindowTest, SavePlotWritesThePlotsAsPngOrSvg) {
    Compute(m_example, "100");
    const QString png = QDir(m_files.Folder()).filePath("plots.png");
    ExpectModal([this] { QTest::mouseClick(Button("Save Plot..."), Qt::LeftButton); },
                ChooseFile(png));
    QSize expected(0, 0);
    for (const quil::SweepPlot* plot : Plots()) {
        expected.rwidth() += plot->chartSize().width();
        expected.rheight() = std::max(expected.height(), plot->chartSize().height());
    }
    QImage image(png);
    ASSERT_FALSE(image.isNull());
    // The summary line above the plots.
    EXPECT_EQ(image.width(), expected.width() * m_window->devicePixelRatioF());
    EXPECT_GT(image.height(), expected.height() * m_window->devicePixelRatioF());
    EXPECT_NE(image.pixelColor(image.width() / 2, image.height() / 2), QColor());

    const QString svg = QDir(m_files.Folder()).filePath("plots.svg");
    ExpectModal([this] { QTest::mouseClick(Button("Save Plot..."), Qt::LeftButton); },
                ChooseFile(svg));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("Frequency (MHz)"));
    EXPECT_TRUE(
        text.contains("<title>Coax Sweep - Quil: example-short.s1p and example-open.s1p, "
                      "100 feet</title>"))
        << text.left(600).toStdString();
    EXPECT_TRUE(text.contains("<desc>example-short.s1p and example-open.s1p, 100 feet:   9 points"))
        << text.left(600).toStdString();
    EXPECT_TRUE(text.trimmed().endsWith("</svg>"));
}

}  // namespace

// The plot of the loss, its view (which takes the keys) and the drawn
// position of the loss at point i in the view's viewport.
struct PlotUnderTest {
    quil::SweepPlot* plot;
    QGraphicsView* view;
    QPoint At(std::size_t i) const {
        return view->viewport()->mapFrom(plot, plot->pointPosition(i));
    }
};

TEST_F(CoaxSweepWindowTest, MarkersArePlacedByClickOrEnterMovedByKeysAndRemoved) {
    Compute(m_example, "100");
    const std::vector<quil::SweepPlot*> plots = Plots();
    const PlotUnderTest loss{plots[2], plots[2]->findChild<QGraphicsView*>()};
    ASSERT_NE(loss.view, nullptr);
    QTableView* markers = Named<QTableView>(m_window.get(), "Markers");
    ASSERT_NE(markers, nullptr);
    const auto markedPoint = [&](int row) {
        return markers->model()->index(row, 1).data().toString();
    };

    // A click places marker 1 at the nearest point, shown on every plot.
    QTest::mouseClick(loss.view->viewport(), Qt::LeftButton, Qt::NoModifier, loss.At(3));
    ASSERT_EQ(markers->model()->rowCount(), 1);
    EXPECT_EQ(markers->model()->index(0, 0).data().toInt(), 1);
    EXPECT_EQ(markedPoint(0), Cell(3, 0));
    for (const quil::SweepPlot* plot : plots) EXPECT_EQ(plot->markersShown(), std::vector{1});
    EXPECT_EQ(Table()->currentIndex().row(), 3);

    // The arrows move it by one point, with Shift by ten, no further than the ends.
    loss.view->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(loss.view, Qt::Key_Right);
    EXPECT_EQ(markedPoint(0), Cell(4, 0));
    QTest::keyClick(loss.view, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(markedPoint(0), Cell(8, 0));
    QTest::keyClick(loss.view, Qt::Key_Left);
    EXPECT_EQ(markedPoint(0), Cell(7, 0));
    EXPECT_EQ(Table()->currentIndex().row(), 7);

    // Enter places another at the point last under the pointer; Delete
    // removes the selected one, and a new one takes the lowest number free.
    QTest::mouseMove(loss.view->viewport(), loss.At(1));
    QTest::keyClick(loss.view, Qt::Key_Return);
    ASSERT_EQ(markers->model()->rowCount(), 2);
    EXPECT_EQ(markers->model()->index(1, 0).data().toInt(), 2);
    EXPECT_EQ(markedPoint(1), Cell(1, 0));
    markers->selectRow(0);
    QTest::keyClick(loss.view, Qt::Key_Delete);
    ASSERT_EQ(markers->model()->rowCount(), 1);
    EXPECT_EQ(markers->model()->index(0, 0).data().toInt(), 2);
    QTest::mouseClick(loss.view->viewport(), Qt::LeftButton, Qt::NoModifier, loss.At(5));
    EXPECT_EQ(markers->model()->index(0, 0).data().toInt(), 1);
    EXPECT_EQ(markedPoint(0), Cell(5, 0));

    // At most eight; a click on a marked point selects its marker.
    for (std::size_t i = 0; i < 9; ++i) {
        QTest::mouseClick(loss.view->viewport(), Qt::LeftButton, Qt::NoModifier, loss.At(i));
    }
    EXPECT_EQ(markers->model()->rowCount(), quil::SweepMarkers::kMostMarkers);
    QTest::mouseClick(loss.view->viewport(), Qt::LeftButton, Qt::NoModifier, loss.At(5));
    EXPECT_EQ(markers->currentIndex().row(), 0);
    EXPECT_EQ(Table()->currentIndex().row(), 5);

    // A new Compute keeps them at the points nearest their frequencies.
    Compute(m_example, "100");
    EXPECT_EQ(markers->model()->rowCount(), quil::SweepMarkers::kMostMarkers);
}

TEST_F(CoaxSweepWindowTest, TheMarkerTableFollowsThePointsAndCopiesInFull) {
    Compute(m_example, "100");
    const PlotUnderTest plot{Plots()[0], Plots()[0]->findChild<QGraphicsView*>()};
    for (const std::size_t i : {6, 2}) {
        QTest::mouseClick(plot.view->viewport(), Qt::LeftButton, Qt::NoModifier, plot.At(i));
    }
    QTableView* markers = Named<QTableView>(m_window.get(), "Markers");
    ASSERT_EQ(markers->model()->rowCount(), 2);
    // Every column of the table of points, after the marker's number.
    ASSERT_EQ(markers->model()->columnCount(), Table()->model()->columnCount() + 1);
    for (int column = 0; column < Table()->model()->columnCount(); ++column) {
        EXPECT_EQ(markers->model()->headerData(column + 1, Qt::Horizontal),
                  Table()->model()->headerData(column, Qt::Horizontal));
        EXPECT_EQ(markers->model()->index(1, column + 1).data(), Cell(2, column));
    }

    markers->setFocus(Qt::OtherFocusReason);
    markers->selectRow(0);
    EXPECT_EQ(Table()->currentIndex().row(), 6);
    Table()->selectRow(2);
    EXPECT_EQ(markers->currentIndex().row(), 1);
    Table()->selectRow(4);
    EXPECT_EQ(markers->currentIndex().row(), 1);

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(markers, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("Marker\tFrequency (MHz)\t")) << lines[0].toStdString();
    const auto& points = m_window->results()->result.points;
    EXPECT_EQ(lines[1] + '\n',
              "1\t" + QString::fromUtf8(quil::CoaxSweepRow(points[6], '\t').Text()));
    EXPECT_EQ(lines[2] + '\n',
              "2\t" + QString::fromUtf8(quil::CoaxSweepRow(points[2], '\t').Text()));
    EXPECT_EQ(lines[3], "");
}

TEST_F(CoaxSweepWindowTest, TheLogarithmicAxisSwitchesEveryPlotZoomsAndIsRemembered) {
    const SweepPair pair = m_files.Write("hf", quil::test::HundredFeetOfCoax(), 1e6, 1e5, 2001);
    Compute(pair, "100");
    QCoreApplication::processEvents();
    const auto& frequencies = m_window->results()->frequencyMhz;
    const auto belowTen = [&](const quil::SweepPlot* plot) {
        std::size_t count = 0;
        for (const std::size_t i : plot->drawnPoints(0)) count += frequencies[i] < 10;
        return count;
    };
    const std::vector<quil::SweepPlot*> plots = Plots();
    const std::size_t linear = belowTen(plots[2]);

    auto* box = Named<QCheckBox>(m_window.get(), "Logarithmic frequency");
    ASSERT_NE(box, nullptr);
    box->click();
    QCoreApplication::processEvents();
    for (const quil::SweepPlot* plot : plots) {
        EXPECT_TRUE(plot->isLogarithmic());
        EXPECT_EQ(plot->frequencyRange(), std::make_pair(1.0, 201.0));
    }
    // The decade from 1 to 10 MHz takes close to half the width, not a
    // twentieth, and is drawn with as many more points.
    EXPECT_GT(belowTen(plots[2]), 4 * linear);

    // A drag zooms, a click places a marker, on the logarithmic axis as on the other.
    const PlotUnderTest loss{plots[2], plots[2]->findChild<QGraphicsView*>()};
    QWidget* area = loss.view->viewport();
    const QPoint from = loss.At(90);  // 10 MHz
    const QPoint to = loss.At(990);   // 100 MHz
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(from.x(), area->height() / 5));
    QTest::mouseMove(area, QPoint(to.x(), area->height() * 4 / 5));
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier,
                        QPoint(to.x(), area->height() * 4 / 5));
    QCoreApplication::processEvents();
    const auto [low, high] = loss.plot->frequencyRange();
    EXPECT_NEAR(low, 10, 1);
    EXPECT_NEAR(high, 100, 10);
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, loss.At(190));
    QTableView* markers = Named<QTableView>(m_window.get(), "Markers");
    ASSERT_EQ(markers->model()->rowCount(), 1);
    // Points less than a pixel apart there: the one clicked or a neighbour.
    EXPECT_NEAR(Read(markers->model()->index(0, 1).data().toString()), 20.0, 0.25);
    EXPECT_EQ(loss.plot->markersShown(), std::vector{1});

    Open();
    EXPECT_TRUE(Named<QCheckBox>(m_window.get(), "Logarithmic frequency")->isChecked());
    box = Named<QCheckBox>(m_window.get(), "Logarithmic frequency");
    box->click();
    Open();
    EXPECT_FALSE(Named<QCheckBox>(m_window.get(), "Logarithmic frequency")->isChecked());
}

TEST_F(CoaxSweepWindowTest, TheSmithChartShowsBothMeasurementsAndASwappedPairIsNoted) {
    auto* smith = Named<quil::SmithChart>(m_window.get(), "Smith chart");
    ASSERT_NE(smith, nullptr);
    // From 10 kHz, where 100 ft is a small part of a wavelength.
    const SweepPair low = m_files.Write("lf", quil::test::HundredFeetOfCoax(), 1e4, 1e5, 201);
    Compute(low, "100");
    const auto results = m_window->results();
    const QRectF area = smith->chartArea();
    // The short's trace starts at the chart's left, the open's at its right.
    EXPECT_LT(quil::ChartPosition(results->shortReflection.front(), area).x(),
              area.left() + area.width() * 0.05);
    EXPECT_GT(quil::ChartPosition(results->openReflection.front(), area).x(),
              area.right() - area.width() * 0.05);
    EXPECT_FALSE(Label("Notes")->isVisibleTo(m_window.get()));

    // The point under the pointer is read out: its frequency, reflection and impedance.
    const QPointF at = quil::ChartPosition(results->openReflection[0], area);
    QMouseEvent move(QEvent::MouseMove, at, smith->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(smith, &move);
    const QString readout = smith->readoutText();
    EXPECT_TRUE(readout.startsWith("Open circuit at 0.010000 MHz")) << readout.toStdString();
    EXPECT_TRUE(readout.contains("\u0393 = ")) << readout.toStdString();

    // From 1 MHz, where the short already reflects at 110 degrees, a swapped
    // pair still gives a plausible velocity factor, and the note says so.
    const SweepPair hf = m_files.Write("hf", quil::test::HundredFeetOfCoax(), 1e6, 1e5, 201);
    Compute(hf, "100");
    EXPECT_FALSE(Label("Notes")->isVisibleTo(m_window.get()));
    Compute({hf.openPath, hf.shortPath}, "100");
    EXPECT_TRUE(Label("Notes")->isVisibleTo(m_window.get()));
    EXPECT_TRUE(Label("Notes")->text().contains("swapped")) << Label("Notes")->text().toStdString();
    Compute(hf, "100");
    EXPECT_FALSE(Label("Notes")->isVisibleTo(m_window.get()));
}

TEST_F(CoaxSweepWindowTest, ReferencesAreKeptDrawnRemovedAndDifferenced) {
    Compute(m_example, "100");
    const auto first = m_window->results();
    auto* list = Named<QListWidget>(m_window.get(), "References");
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(Button("Keep as reference"), Qt::LeftButton);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "example-short.s1p and example-open.s1p, 100 feet");
    // Drawn on every plot, and its summary shown beside the current one.
    for (const quil::SweepPlot* plot : Plots()) {
        EXPECT_EQ(plot->drawnReferencePoints(0, 0).size(), 9u);
    }
    EXPECT_TRUE(Label("Reference summary")->isVisibleTo(m_window.get()));
    EXPECT_TRUE(Label("Reference summary")
                    ->text()
                    .startsWith("Reference example-short.s1p and example-open.s1p, 100 feet:"));

    // The difference of the results of 110 ft from the reference's.
    Compute(m_example, "110");
    const auto second = m_window->results();
    list->setCurrentRow(0);
    Named<QCheckBox>(m_window.get(), "Difference from reference")->click();
    const std::vector<quil::SweepPlot*> plots = Plots();
    const PlotUnderTest factor{plots[1], plots[1]->findChild<QGraphicsView*>()};
    QTest::mouseMove(factor.view->viewport(), factor.At(4));
    EXPECT_EQ(factor.plot->readoutText(),
              "146.000000 MHz   \u0394Velocity factor " +
                  Fixed(second->velocityFactor[4] - first->velocityFactor[4], 4));
    Named<QCheckBox>(m_window.get(), "Difference from reference")->click();

    // Up to four, each named from its files and length.
    for (const char* length : {"110", "120", "130"}) {
        Compute(m_example, length);
        QTest::mouseClick(Button("Keep as reference"), Qt::LeftButton);
    }
    EXPECT_EQ(list->count(), CoaxSweepWindow::kMostReferences);
    EXPECT_FALSE(Button("Keep as reference")->isEnabled());
    EXPECT_EQ(list->item(3)->text(), "example-short.s1p and example-open.s1p, 130 feet");
    list->setCurrentRow(1);
    QTest::mouseClick(Button("Remove"), Qt::LeftButton);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), "example-short.s1p and example-open.s1p, 120 feet");
    EXPECT_TRUE(Button("Keep as reference")->isEnabled());
}

TEST_F(CoaxSweepWindowTest, ResultsNoLongerMatchingTheInputsAreMarkedAndExportedOnlyWhenAsked) {
    Compute(m_example, "100");
    const QString summary = Label("Summary")->text();
    EXPECT_TRUE(summary.startsWith("example-short.s1p and example-open.s1p, 100 feet:   9 points"));
    for (const quil::SweepPlot* plot : Plots()) EXPECT_FALSE(plot->isDimmed());

    Type("Length", "110");
    EXPECT_EQ(Label("Summary")->text(),
              "Not the results of the inputs shown (press Compute): " + summary);
    for (const quil::SweepPlot* plot : Plots()) EXPECT_TRUE(plot->isDimmed());

    // Export asks first, as the CSV cannot say what it came from.
    const QString csv = QDir(m_files.Folder()).filePath("stale.csv");
    const ModalSeen asked =
        ExpectModal([this] { QTest::mouseClick(Button("Export CSV..."), Qt::LeftButton); },
                    [](QWidget* modal) {
                        auto* box = qobject_cast<QMessageBox*>(modal);
                        ASSERT_NE(box, nullptr);
                        box->button(QMessageBox::No)->click();
                    });
    EXPECT_EQ(asked.text,
              "The results shown are those of example-short.s1p and example-open.s1p, 100 feet, "
              "not of the inputs shown now. Export them anyway?");
    EXPECT_FALSE(QFile::exists(csv));

    Type("Length", "100");
    EXPECT_EQ(Label("Summary")->text(), summary);
    Unit()->setCurrentText("metres");
    EXPECT_TRUE(Label("Summary")->text().startsWith("Not the results"));
    Compute(m_example, "110");
    EXPECT_TRUE(
        Label("Summary")->text().startsWith("example-short.s1p and example-open.s1p, 110 feet:"));
    for (const quil::SweepPlot* plot : Plots()) EXPECT_FALSE(plot->isDimmed());
}

// At QT_SCALE_FACTOR=2 a 1280x800 screen is 640x400 in the window's units,
// a title bar of them taken; at 1.5, 1024x768 is 682x512.
TEST_F(CoaxSweepWindowTest, TheWindowFitsASmallScreenAndOpensWhollyOnIt) {
    const QSize least = m_window->minimumSizeHint().expandedTo(m_window->minimumSize());
    EXPECT_LE(least.width(), 640);
    EXPECT_LE(least.height(), 400 - 40);

    Compute(m_example, "100");
    m_window->resize(least);
    QCoreApplication::processEvents();
    for (const char* name : {"Compute", "Export CSV...", "Copy", "Close"}) {
        QPushButton* button = Button(name);
        const QRect at(button->mapTo(m_window.get(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(m_window->rect().contains(at)) << name;
        EXPECT_TRUE(button->isVisible()) << name;
    }
    for (QPushButton* browse : m_window->findChildren<QPushButton*>()) {
        if (browse->accessibleName() != "Browse...") continue;
        const QRect at(browse->mapTo(m_window.get(), QPoint(0, 0)), browse->size());
        EXPECT_TRUE(m_window->rect().contains(at));
    }

    // A new window, on the screen with room above it for the title bar.
    Open();
    const QRect available = m_window->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(m_window->geometry())) << m_window->geometry().y();
    EXPECT_GE(m_window->geometry().top(),
              available.top() + m_window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
}

TEST_F(CoaxSweepWindowTest, TheVelocityFactorsAxisSpansAtLeastTwoHundredths) {
    Compute(m_example, "100");
    const auto [low, high] = Plots()[1]->valueRange(0);
    EXPECT_GE(high - low, 0.02);
    const double factor = m_window->results()->result.summary.velocityFactor;
    EXPECT_LT(low, factor);
    EXPECT_GT(high, factor);
}

TEST_F(CoaxSweepWindowTest, ThePlotsAndTheSmithChartFollowTheApplicationsPalette) {
    Compute(m_example, "100");
    for (const QColor ground : {QColor(30, 30, 30), QColor(250, 250, 250)}) {
        QPalette palette = m_window->palette();
        palette.setColor(QPalette::Base, ground);
        palette.setColor(QPalette::Window, ground.darker(110));
        palette.setColor(QPalette::Text, ground.lightness() < 128 ? Qt::white : Qt::black);
        m_window->setPalette(palette);
        QCoreApplication::processEvents();
        for (QWidget* widget :
             {static_cast<QWidget*>(Plots()[0]),
              static_cast<QWidget*>(Named<quil::SmithChart>(m_window.get(), "Smith chart"))}) {
            const QImage image = widget->grab().toImage();
            EXPECT_EQ(image.pixelColor(3, image.height() / 2).rgb(), ground.rgb())
                << widget->accessibleName().toStdString();
        }
    }
}

// The Cable model page shows the fitted laws and the per-100 table as the
// numbers the model holds, Copy model copies that text, and the laws are
// drawn over the loss and |Zo| with the band of |Zo|'s uncertainty.
TEST_F(CoaxSweepWindowTest, TheCableModelIsShownCopiedAndDrawnOverThePoints) {
    Compute(m_example, "100");
    const quil::CoaxSweepData& d = *m_window->results();
    const quil::CableModel& model = d.result.model;
    ASSERT_TRUE(model.Fitted()) << model.note.English();
    auto* panel = Named<QWidget>(m_window.get(), "Cable model");
    ASSERT_NE(panel, nullptr);
    auto* text = Named<QPlainTextEdit>(panel, "Cable model text");
    ASSERT_NE(text, nullptr);
    const QString shown = text->toPlainText();
    EXPECT_TRUE(shown.contains("a = " + Fixed(model.lossSqrtDb, 6) + " dB")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("b = " + Fixed(model.lossLinearDb, 6) + " dB"));
    EXPECT_TRUE(shown.contains(Fixed(model.zoHighFrequency.real(), 3)));
    EXPECT_TRUE(shown.contains(Fixed(model.lossRmsResidualDb, 4) + " dB"));
    EXPECT_TRUE(shown.contains(Fixed(model.zoRmsResidualOhms, 3) + " \u03a9"));
    ASSERT_EQ(model.lossPer100Feet.size(), 2u);  // 144 MHz, the first, and 148 MHz, the last
    for (std::size_t i = 0; i < model.lossPer100Feet.size(); ++i) {
        const QString row =
            QString::fromStdString(quil::MegahertzText(model.lossPer100Feet[i].frequencyHz)) +
            "  " + Fixed(model.lossPer100Feet[i].lossDb, 3).rightJustified(9) + "  " +
            Fixed(model.lossPer100Metres[i].lossDb, 3).rightJustified(8);
        EXPECT_TRUE(shown.contains(row)) << row.toStdString() << '\n' << shown.toStdString();
    }

    QApplication::clipboard()->clear();
    QTest::mouseClick(Button("Copy model"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), shown);
    EXPECT_EQ(Label("Status")->text(), "Copied the cable model.");

    const std::vector<quil::SweepPlot*> plots = Plots();
    ASSERT_EQ(plots.size(), 3u);
    EXPECT_EQ(plots[2]->drawnModelPoints(0).size(), 9u);
    EXPECT_EQ(plots[0]->drawnModelPoints(0).size(), 9u);
    EXPECT_TRUE(plots[0]->drawnModelPoints(1).empty());  // the angle has no model
    EXPECT_EQ(plots[0]->drawnBandPoints(0, false).size(), 9u);
    EXPECT_EQ(plots[0]->drawnBandPoints(0, true).size(), 9u);
    for (std::size_t i = 0; i < d.result.points.size(); ++i) {
        const CoaxSweepPoint& p = d.result.points[i];
        EXPECT_EQ(d.modelLossDb[i], model.LossDb(p.frequencyHz));
        EXPECT_EQ(d.modelZoMagnitude[i], std::abs(model.Zo(p.frequencyHz)));
        EXPECT_EQ(d.zoBandLow[i], std::abs(p.zo) - p.zoUncertaintyOhms);
        EXPECT_EQ(d.zoBandHigh[i], std::abs(p.zo) + p.zoUncertaintyOhms);
    }
    // The band of about an ohm is taken into the axis, not cut to the curve's 0.02.
    const auto [low, high] = plots[0]->valueRange(0);
    EXPECT_LE(low, d.zoBandLow[4]);
    EXPECT_GE(high, d.zoBandHigh[4]);
}

// The loss plot shows the measured length's loss, or the loss per 100 ft or
// per 100 m, with the law scaled alike, and keeps the choice; on 50 ft the
// three lie apart.
TEST_F(CoaxSweepWindowTest, TheLossPlotShowsTheLossPer100WhenChosen) {
    Compute(m_example, "50");
    const quil::CoaxSweepData& d = *m_window->results();
    const struct {
        const char* item;
        const std::vector<double>* measured;
        const std::vector<double>* law;
        const char* unit;
    } cases[] = {
        {"Loss per 100 ft", &d.lossDbPer100Feet, &d.modelLossDbPer100Feet, "dB/100 ft"},
        {"Loss per 100 m", &d.lossDbPer100Metres, &d.modelLossDbPer100Metres, "dB/100 m"},
        {"Loss of the length", &d.lossDb, &d.modelLossDb, "dB"},
    };
    auto* shown = Named<QComboBox>(m_window.get(), "Loss shown");
    ASSERT_NE(shown, nullptr);
    quil::SweepPlot* loss = Plots()[2];
    for (const auto& c : cases) {
        shown->setCurrentText(c.item);
        ASSERT_EQ(shown->currentText(), c.item);
        const auto [low, high] = loss->valueRange(0);
        const auto [least, most] = std::minmax_element(c.measured->begin(), c.measured->end());
        EXPECT_LE(low, *least) << c.item;
        EXPECT_GE(high, *most) << c.item;
        EXPECT_LT(high - low, 2 * (*most - *least) + 0.1) << c.item;
        for (std::size_t i = 0; i < c.measured->size(); ++i) {
            EXPECT_NEAR((*c.law)[i], (*c.measured)[i], 1e-3 * (*c.measured)[i]) << c.item << i;
        }
        QTest::mouseMove(loss->findChild<QGraphicsView*>()->viewport(), loss->pointPosition(4));
        EXPECT_TRUE(loss->readoutText().endsWith(Fixed(c.measured->at(4), 3) + " " + c.unit))
            << loss->readoutText().toStdString();
    }
    EXPECT_NEAR(d.lossDbPer100Feet[0], 2 * d.lossDb[0], 1e-9);
    shown->setCurrentText("Loss per 100 m");
    Open();
    EXPECT_EQ(Named<QComboBox>(m_window.get(), "Loss shown")->currentText(), "Loss per 100 m");
}

// With too few points there is no model: the page says why, and no law is drawn.
TEST_F(CoaxSweepWindowTest, WithoutAModelThePageSaysWhyAndNoLawIsDrawn) {
    const SweepPair pair = m_files.Write("two", quil::test::HundredFeetOfCoax(), 144e6, 0.5e6, 2);
    Compute(pair, "100");
    const quil::CableModel& model = m_window->results()->result.model;
    ASSERT_FALSE(model.Fitted());
    const QString shown = Named<QPlainTextEdit>(m_window.get(), "Cable model text")->toPlainText();
    EXPECT_EQ(shown.toStdString(),
              "No cable model: fewer than 3 points have a finite loss, Zo and uncertainty.");
    for (const quil::SweepPlot* plot : Plots()) EXPECT_TRUE(plot->drawnModelPoints(0).empty());
    EXPECT_FALSE(Plots()[0]->drawnBandPoints(0, false).empty());
}

// Readings conjugated run the electrical length backwards: every velocity
// factor is below 0, and is marked, told and counted as such, not as above 1.
TEST_F(CoaxSweepWindowTest, VelocityFactorsNotAboveZeroAreMarkedAsSuch) {
    const SweepPair pair = m_files.Write("ahead", quil::test::HundredFeetOfCoax(), 1e6, 0.5e6, 20);
    // Each data line "f re im" of both files with its imaginary part negated.
    for (const QString& path : {pair.shortPath, pair.openPath}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromLatin1(file.readAll()).split('\n');
        file.close();
        for (QString& line : lines) {
            QStringList fields = line.split(' ', Qt::SkipEmptyParts);
            if (fields.size() != 3 || line.startsWith('!') || line.startsWith('#')) continue;
            fields[2] = fields[2].startsWith('-') ? fields[2].mid(1) : '-' + fields[2];
            line = fields.join(' ');
        }
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join('\n').toLatin1());
    }
    Compute(pair, "100");
    const quil::CoaxSweepResult& r = m_window->results()->result;
    ASSERT_EQ(r.summary.invalidPoints, r.points.size());
    for (int row = 0; row < static_cast<int>(r.points.size()); ++row) {
        const CoaxSweepPoint& p = r.points[static_cast<std::size_t>(row)];
        ASSERT_LT(p.velocityFactor, 0);
        const QModelIndex index = Table()->model()->index(row, 5);
        EXPECT_EQ(index.data().toString(), Fixed(p.velocityFactor, 4) + " \u2264 0");
        EXPECT_TRUE(index.data(Qt::ToolTipRole).toString().contains("0 or below"));
    }
    EXPECT_FALSE(Plots()[1]->markedPoints(0).empty());
    const QString warning = Label("Warning")->text();
    EXPECT_EQ(warning,
              "20 of 20 points have a velocity factor of 0 or below, which is impossible "
              "(the first at 1 MHz): check the files and the length.");
}

// The index of the time-domain point nearest metres.
std::size_t NearestAt(const quil::CoaxSweepTimeDomain& t, double metres) {
    std::size_t best = 0;
    for (std::size_t i = 0; i < t.distanceMetres.size(); ++i) {
        if (std::abs(t.distanceMetres[i] - metres) < std::abs(t.distanceMetres[best] - metres)) {
            best = i;
        }
    }
    return best;
}

// On a harmonic grid, the open's impedance along the cable reads 50 ohms in
// its middle, its step goes towards +1 past the end and the short's towards
// -1; the readout and the markers give the distance in the window's unit, and
// the entered length is drawn as a line in that unit.
TEST_F(CoaxSweepWindowTest, TheTimeDomainShowsTheImpedanceAlongTheCableAndItsEnd) {
    const SweepPair line =
        m_files.Write("harmonic", quil::test::HundredFeetOfCoax(), 0.5e6, 0.5e6, 400);
    Compute(line, "100");
    quil::SweepPlot* plot = TimeDomain();
    ASSERT_NE(plot, nullptr);
    const quil::CoaxSweepData& d = *m_window->results();
    ASSERT_EQ(d.openTimeDomain.error.English(), "");
    EXPECT_EQ(d.openTimeDomain.mode, quil::TimeDomainMode::LowPass);
    EXPECT_EQ(d.openTimeDomain.stride, 1u);
    EXPECT_EQ(plot->lineAt(), 100);
    EXPECT_EQ(plot->lineName(), "Cable end, 100.00 ft");
    EXPECT_TRUE(plot->isLineShown());

    auto* of = Named<QComboBox>(m_window.get(), "Time domain of");
    auto* shows = Named<QComboBox>(m_window.get(), "Time domain shows");
    ASSERT_NE(of, nullptr);
    ASSERT_NE(shows, nullptr);
    EXPECT_EQ(of->count(), 2);  // no load file
    EXPECT_EQ(of->currentText(), "Open-circuit file");
    const std::size_t middle = NearestAt(d.openTimeDomain, 50 * 0.3048);
    // The loss raises the reading along the line a little.
    EXPECT_NEAR(d.openTimeDomain.impedanceOhms[middle], 50, 5);
    const PlotUnderTest td{plot, plot->findChild<QGraphicsView*>()};
    ASSERT_NE(td.view, nullptr);
    // The readout of the point under the pointer (many points share a pixel):
    // its distance in feet and its impedance.
    QCoreApplication::processEvents();
    QTest::mouseMove(td.view->viewport(), td.At(middle));
    const QString readout = plot->readoutText();
    const std::size_t read = NearestAt(d.openTimeDomain, Read(readout.section(' ', 0, 0)) * 0.3048);
    EXPECT_EQ(readout, Fixed(d.openTimeDomain.distanceFeet[read], 3) + " ft   Impedance " +
                           Fixed(d.openTimeDomain.impedanceOhms[read], 2) + " \u03a9");

    // The step: past the end the open reflects towards +1, the short towards -1.
    shows->setCurrentIndex(1);
    const std::size_t beyond = NearestAt(d.openTimeDomain, 120 * 0.3048);
    EXPECT_GT(d.openTimeDomain.step[beyond], 0.5);
    EXPECT_LT(d.shortTimeDomain.step[beyond], -0.5);
    const auto [low, high] = plot->valueRange(0);
    EXPECT_LT(low, d.openTimeDomain.step[middle]);
    EXPECT_GT(high, d.openTimeDomain.step[beyond]);
    of->setCurrentIndex(1);
    EXPECT_EQ(of->currentText(), "Short-circuit file");
    EXPECT_LT(plot->valueRange(0).first, d.shortTimeDomain.step[beyond]);

    // A marker by a click, listed with its distance and values.
    QTest::mouseClick(td.view->viewport(), Qt::LeftButton, Qt::NoModifier, td.At(beyond));
    EXPECT_EQ(plot->markersShown(), std::vector{1});
    QLabel* list = Label("Time-domain markers");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(), "Marker 1: " + Fixed(d.shortTimeDomain.distanceFeet[beyond], 3) +
                                " ft, " + Fixed(d.shortTimeDomain.impedanceOhms[beyond], 2) +
                                " \u03a9, \u03c1 " + Fixed(d.shortTimeDomain.step[beyond], 5));
    // The frequency plots' markers are their own.
    for (const quil::SweepPlot* other : Plots()) EXPECT_TRUE(other->markersShown().empty());

    // In metres, the axis, the line and the markers follow.
    Unit()->setCurrentText("metres");
    EXPECT_NEAR(plot->lineAt(), 30.48, 1e-12);
    EXPECT_EQ(plot->lineName(), "Cable end, 30.48 m");
    EXPECT_TRUE(list->text().startsWith(
        "Marker 1: " + Fixed(d.shortTimeDomain.distanceMetres[beyond], 3) + " m, "));
}

// A load file is transformed with the pair's velocity factor and offered
// beside them; one that is refused is a note, and the rest is shown.
TEST_F(CoaxSweepWindowTest, TheLoadFileIsTransformedAndItsRefusalIsANote) {
    const SweepPair line =
        m_files.Write("harmonic", quil::test::HundredFeetOfCoax(), 0.5e6, 0.5e6, 400);
    Type("Load file", line.shortPath);
    Compute(line, "100");
    const quil::CoaxSweepData& d = *m_window->results();
    ASSERT_TRUE(d.hasLoad);
    ASSERT_EQ(d.loadTimeDomain.error.English(), "");
    EXPECT_EQ(d.loadTimeDomain.step, d.shortTimeDomain.step);
    auto* of = Named<QComboBox>(m_window.get(), "Time domain of");
    ASSERT_EQ(of->count(), 3);
    EXPECT_EQ(of->itemText(2), "Load file");
    of->setCurrentIndex(1);
    const auto shortRange = TimeDomain()->valueRange(0);
    of->setCurrentIndex(2);
    EXPECT_EQ(TimeDomain()->valueRange(0), shortRange);

    // Refused: the load's note, and the pair's results all the same.
    Type("Load file", QDir(m_files.Folder()).filePath("missing.s1p"));
    ExpectNoModal([this] { ClickCompute(); });
    ASSERT_NE(m_window->results(), nullptr);
    EXPECT_NE(m_window->results()->loadTimeDomain.error.English(), "");
    QLabel* notes = Label("Notes");
    EXPECT_FALSE(notes->isHidden());
    EXPECT_TRUE(notes->text().startsWith("No time domain of the load file: "))
        << notes->text().toStdString();
    EXPECT_EQ(notes->accessibleDescription(), notes->text());

    // A grid of unequal steps allows neither transform: a note for each file.
    const QString uneven = m_files.WriteText(
        "uneven-short.s1p", "# Hz S RI R 50\n1000000 -0.9 0\n2000000 -0.9 0.1\n4000000 -0.8 0.2\n");
    const QString unevenOpen = m_files.WriteText(
        "uneven-open.s1p", "# Hz S RI R 50\n1000000 0.9 0\n2000000 0.9 -0.1\n4000000 0.8 -0.2\n");
    Type("Load file", "");
    Enter({uneven, unevenOpen}, "1");
    ExpectNoModal([this] { ClickCompute(); });
    ASSERT_NE(m_window->results(), nullptr);
    EXPECT_NE(m_window->results()->openTimeDomain.error.English(), "");
    EXPECT_TRUE(notes->text().contains("No time domain of the open-circuit file: "));
    EXPECT_TRUE(notes->text().contains("No time domain of the short-circuit file: "));
    EXPECT_FALSE(Label("Time domain note")->isHidden());
}

// A two-port pair is refused until a port is chosen, the choice appearing
// then; port 2 holding the cable reads as the one-port pair. The reader's
// notes show under the summary.
TEST_F(CoaxSweepWindowTest, AFileOfTwoPortsBringsThePortChoiceAndNotesAreShown) {
    auto* port = Named<QComboBox>(m_window.get(), "Port");
    ASSERT_NE(port, nullptr);
    EXPECT_TRUE(port->isHidden());
    Compute(m_example, "100");
    EXPECT_TRUE(port->isHidden());
    const QString oneSummary = Label("Summary")->text();

    // Each row: S11 a match, S21 and S12 0.5, S22 the cable.
    const auto twoPort = [this](const QString& from, const QString& name) {
        QFile in(from);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        std::string text;
        for (const QByteArray& row : in.readAll().split('\n')) {
            const QList<QByteArray> fields = row.simplified().split(' ');
            if (row.startsWith('#') || row.startsWith('!')) {
                text += row.toStdString() + '\n';
            } else if (fields.size() == 3) {
                text += fields[0].toStdString() + " 0 0 0.5 0 0.5 0 " + fields[1].toStdString() +
                        ' ' + fields[2].toStdString() + '\n';
            }
        }
        return m_files.WriteText(name, text);
    };
    const SweepPair two{twoPort(m_example.shortPath, "two-short.s2p"),
                        twoPort(m_example.openPath, "two-open.s2p")};
    Enter(two, "100");
    const ModalSeen seen = ExpectModal([this] { ClickCompute(); });
    EXPECT_EQ(seen.text,
              "two-short.s2p holds 2 ports: choose the port to read under Port, then press "
              "Compute.");
    EXPECT_FALSE(port->isHidden());
    ASSERT_EQ(port->count(), 2);
    EXPECT_EQ(port->itemText(1), "2");
    port->setCurrentIndex(1);
    ExpectNoModal([this] { ClickCompute(); });
    EXPECT_EQ(Label("Summary")->text().section(":   ", 1), oneSummary.section(":   ", 1));
    EXPECT_TRUE(Label("Notes")->isHidden());

    // A file of one port has no port 2, and reads as always with port 1.
    Enter(m_example, "100");
    const ModalSeen beyond = ExpectModal([this] { ClickCompute(); });
    EXPECT_NE(beyond.text.find("has no port 2"), std::string::npos) << beyond.text;
    port->setCurrentIndex(0);
    ExpectNoModal([this] { ClickCompute(); });
    EXPECT_EQ(Label("Summary")->text(), oneSummary);

    // Decimal commas: the reader's note, by the file's name.
    QFile in(m_example.openPath);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray text = in.readAll();
    QByteArray commas;
    for (const QByteArray& row : text.split('\n')) {
        commas += (row.startsWith('#') ? row : QByteArray(row).replace('.', ',')) + '\n';
    }
    const QString open = m_files.WriteText("commas-open.s1p", commas.toStdString());
    Enter({m_example.shortPath, open}, "100");
    ExpectNoModal([this] { ClickCompute(); });
    QLabel* notes = Label("Notes");
    EXPECT_FALSE(notes->isHidden());
    EXPECT_EQ(notes->text(),
              "commas-open.s1p: The numbers are written with a decimal comma, which is read as a "
              "decimal point.");
    EXPECT_EQ(notes->accessibleDescription(), notes->text());
}
