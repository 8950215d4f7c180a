// The Load Sweep window through its widgets, on Touchstone files the tests
// write from known branches: its fields as a screen reader finds them,
// Compute against the solver, the table and the CSV export against
// quil-calc's to the byte, Copy, the "Circuit models" panel naming each
// branch's circuit, and a refusal that changes nothing.

#include "loadsweep/load_sweep_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <charconv>
#include <cmath>
#include <complex>
#include <functional>
#include <memory>
#include <string>

#include "calc/branch_models.h"
#include "calc/load_sweep_rows.h"
#include "loadsweep/circuit_models_panel.h"
#include "sweep/sweep_plot.h"
#include "tests/support/modal.h"

namespace {

using quil::Circuit;
using quil::CircuitSchematic;
using quil::Impedance;
using quil::LoadSweepWindow;
using quil::test::ExpectModal;
using quil::test::ExpectNoModal;

// Two minutes, the longest ClickCompute waits for a computation. The wait ends as soon as the
// window reports that it is no longer computing, so a generous bound costs time only when a test
// is about to fail.
constexpr int kComputeBoundMs = 120'000;
constexpr double kTwoPi = 6.283185307179586;

// Searches the descendants at every depth and returns the first whose accessible name equals
// `name` exactly, or null if there is none. Where several widgets share a name, as the "Browse..."
// buttons do, only one of them can be reached this way.
template <typename T = QWidget>
T* Named(const QWidget* root, const QString& name) {
    for (T* widget : root->findChildren<T*>()) {
        if (widget->accessibleName() == name) return widget;
    }
    return nullptr;
}

// The sum a + b must not be zero. The pairs used here keep clear of that because at least one of
// the two has a positive resistance, even where the reactances cancel.
Impedance Parallel(Impedance a, Impedance b) { return a * b / (a + b); }

// Zab = 10 ohms + 1 uH, Zbc = 100 pF, Zac = 1 kohm || 20 pF.
struct Branches {
    // At 1 MHz this is 10 + j6.28 ohms. The three branches take a frequency in Hz, and the two
    // with a capacitor divide by it, so it must not be zero.
    static Impedance Zab(double hz) { return {10, kTwoPi * hz * 1e-6}; }
    static Impedance Zbc(double hz) { return {0, -1 / (kTwoPi * hz * 100e-12)}; }
    // At 1 MHz the 20 pF alone is about -j7958 ohms, so the 1 kohm dominates; by 21 MHz it is
    // about -j379 ohms and the capacitor dominates. The sweep thus covers both sides, which lets a
    // fit tell the two elements apart.
    static Impedance Zac(double hz) { return Parallel(1000, {0, -1 / (kTwoPi * hz * 20e-12)}); }
};

// Answers a file dialog with `path` in its file-name box, as typed and accepted.
std::function<void(QWidget*)> ChooseFile(const QString& path) {
    // The path is captured by value because the returned function runs later, once the dialog is
    // up.
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->windowTitle().toStdString();
        // "fileNameEdit" is the object name inside Qt's own file dialog; a native platform dialog
        // has no such child, and the assertion below would fail.
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        edit->setText(path);
        // accept is a protected slot of QFileDialog, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

class LoadSweepWindowTest : public testing::Test {
protected:
    void SetUp() override {
        QCoreApplication::setOrganizationName("Quil tests");
        QCoreApplication::setApplicationName("Quil");
        // The two names above select the settings store, so they must be set before this line: it
        // then empties the tests' own store, and no test starts from what an earlier one saved.
        QSettings().clear();
        WriteFiles(41);
        m_window = std::make_unique<LoadSweepWindow>(nullptr, &m_pool);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // The window goes first, while the thread pool it was given and the folder with its files
    // still exist.
    void TearDown() override { m_window.reset(); }

    // Z1, Z2 and Z3 of the branches at `points` from 1 MHz in steps of 0.5 MHz,
    // as S-parameters against 50 ohms.
    void WriteFiles(int points) {
        // File k measures one terminal against the other two tied together. The tie shorts the
        // branch between those two, leaving the other two branches in parallel: Z1 is Zab with
        // Zac, Z2 is Zab with Zbc, Z3 is Zac with Zbc.
        for (int k = 0; k < 3; ++k) {
            // The option line must agree with what follows: frequencies in Hz, S-parameters as
            // real and imaginary parts, and a reference of 50 ohms, the same 50 as in the formula
            // for s.
            std::string text = "! written by the test\n# Hz S RI R 50\n";
            for (int i = 0; i < points; ++i) {
                // With the 41 points of SetUp, i runs from 0 to 40 and the sweep from 1 MHz to 21
                // MHz.
                const double hz = 1e6 + 0.5e6 * i;
                const Impedance ab = Branches::Zab(hz), bc = Branches::Zbc(hz),
                                ac = Branches::Zac(hz);
                const Impedance z = k == 0   ? Parallel(ab, ac)
                                    : k == 1 ? Parallel(ab, bc)
                                             : Parallel(ac, bc);
                const std::complex<double> s = (z - 50.0) / (z + 50.0);
                // Seventeen significant digits bring a double back exactly when read. Each number
                // takes at most 24 characters, so a line needs no more than 76 bytes with its
                // separators and terminator.
                char line[128];
                const int n =
                    std::snprintf(line, sizeof line, "%.17g %.17g %.17g\n", hz, s.real(), s.imag());
                text.append(line, static_cast<std::size_t>(n));
            }
            m_paths[k] = QDir(m_folder.path()).filePath(QString("z%1.s1p").arg(k + 1));
            QFile file(m_paths[k]);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text.data(), static_cast<qint64>(text.size()));
        }
    }

    // k counts from 0 but the names from 1: Field(1) is "Z2 file".
    QLineEdit* Field(int k) const {
        return Named<QLineEdit>(m_window.get(), QString("Z%1 file").arg(k + 1));
    }
    QPushButton* Button(const QString& name) const {
        auto* button = Named<QPushButton>(m_window.get(), name);
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value. A missing button is reported here by name, and the caller still receives null.
        EXPECT_NE(button, nullptr) << name.toStdString();
        return button;
    }
    QTableView* Table() const { return Named<QTableView>(m_window.get(), "Points"); }

    void ClickCompute() {
        QTest::mouseClick(Button("Compute"), Qt::LeftButton);
        // qWaitFor keeps processing events while it waits, so the window can receive the end of
        // its computation.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_window->isComputing(); }, kComputeBoundMs));
    }

    // The successful path the other tests build on: all three files are entered, no message may
    // appear, and results must exist afterwards.
    void Compute() {
        for (int k = 0; k < 3; ++k) Field(k)->setText(m_paths[k]);
        ExpectNoModal([this] { ClickCompute(); });
        ASSERT_NE(m_window->results(), nullptr);
    }

    // quil-calc load-sweep on the files, with the options given.
    QByteArray CommandLine(const QStringList& options) const {
        QProcess calc;
        calc.start(QUIL_CALC_PATH, QStringList{"load-sweep", "--z1", m_paths[0], "--z2", m_paths[1],
                                               "--z3", m_paths[2]} +
                                       options);
        // Only standard output is returned, so anything the tool writes to standard error does not
        // enter the byte comparisons.
        EXPECT_TRUE(calc.waitForFinished(60'000));
        return calc.readAllStandardOutput();
    }

    QTemporaryDir m_folder;
    QString m_paths[3];
    QThreadPool m_pool;
    std::unique_ptr<LoadSweepWindow> m_window;
};

// However small the screen, the window opens on it with room above for its
// title bar, and its buttons lie within it.
TEST_F(LoadSweepWindowTest, OpensWhollyOnTheScreenWithItsButtonsInSight) {
    const QRect available = m_window->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(m_window->geometry())) << m_window->geometry().y();
    // geometry() leaves out the window frame, so the title bar lies above its top edge and needs
    // that much free screen.
    EXPECT_GE(m_window->geometry().top(),
              available.top() + m_window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    for (const char* name : {"Compute", "Export CSV...", "Close"}) {
        QPushButton* button = Button(name);
        ASSERT_NE(button, nullptr) << name;
        const QRect at(button->mapTo(m_window.get(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(m_window->rect().contains(at)) << name;
    }
}

TEST_F(LoadSweepWindowTest, TheFieldsSayWhichTerminalsTheyMeasureAndComputeIsTheDefault) {
    EXPECT_EQ(m_window->windowTitle(), "Load Sweep - Quil");
    EXPECT_FALSE(m_window->isModal());
    const char* terminals[] = {"from terminal a to b and c tied together",
                               "from terminal b to a and c tied together",
                               "from terminal c to a and b tied together"};
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(Field(k), nullptr) << k;
        EXPECT_EQ(Field(k)->accessibleDescription(), terminals[k]);
        // The same words stand beside the field for a sighted user.
        bool shown = false;
        for (const QLabel* label : m_window->findChildren<QLabel*>()) {
            shown = shown || (label->text() == terminals[k] && label->isVisible());
        }
        EXPECT_TRUE(shown) << terminals[k];
    }
    EXPECT_TRUE(Button("Compute")->isDefault());
    const QList<QPushButton*> buttons = m_window->findChildren<QPushButton*>();
    // Counted rather than looked up, because the three buttons share one accessible name.
    EXPECT_EQ(
        std::count_if(buttons.begin(), buttons.end(),
                      [](const QPushButton* b) { return b->accessibleName() == "Browse..."; }),
        3);
    for (const char* name : {"Export CSV...", "Copy", "Save Plot..."}) {
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    }
}

TEST_F(LoadSweepWindowTest, ComputeFillsTheTableAsTheCommandLineAndExportsItsCsvToTheByte) {
    Compute();
    ASSERT_EQ(Table()->model()->rowCount(), 41);
    ASSERT_EQ(Table()->model()->columnCount(), 9);

    // Every number of the table, rounded as shown, is the command line's CSV number.
    const QList<QByteArray> lines = CommandLine({"--csv"}).split('\n');
    // 43 pieces: the header, 41 rows, and the empty piece after the last line break. Row r of the
    // table is therefore lines[r + 1].
    ASSERT_EQ(lines.size(), 43);
    for (int row = 0; row < 41; ++row) {
        const QList<QByteArray> cells = lines[row + 1].split(',');
        ASSERT_EQ(cells.size(), 9);
        for (int column = 0; column < 9; ++column) {
            const QString shown = Table()->model()->index(row, column).data().toString();
            const int decimals = column == 0 ? 6 : 2;
            EXPECT_EQ(shown.section('.', 1).size(), decimals) << shown.toStdString();
            // Half a unit of the last decimal shown: 0.005 for impedances, 0.0000005 for the
            // frequency. The factor just above 1 admits values that lie on the half itself once
            // binary rounding is added.
            EXPECT_NEAR(shown.toDouble(), cells[column].toDouble(),
                        0.5 * std::pow(10.0, -decimals) * (1 + 1e-9))
                << row << ", " << column;
        }
    }

    const QString path = QDir(m_folder.path()).filePath("exported.csv");
    ExpectModal([this] { QTest::mouseClick(Button("Export CSV..."), Qt::LeftButton); },
                ChooseFile(path));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray csv = written.readAll();
    EXPECT_EQ(csv, CommandLine({"--csv"}));
    EXPECT_TRUE(csv.startsWith(quil::kLoadSweepCsvHeader.data()));

    // Copy gives the same numbers in full, tab-separated under the column titles.
    QTest::mouseClick(Button("Copy"), Qt::LeftButton);
    QString copied = QGuiApplication::clipboard()->text();
    const QString firstLine = copied.section('\n', 0, 0);
    EXPECT_TRUE(firstLine.startsWith("Frequency (MHz)\tZab real")) << firstLine.toStdString();
    // Drops the CSV header and turns commas into tabs, which gives the expected clipboard rows;
    // the column titles differ and are checked separately above.
    QByteArray rows = csv.mid(csv.indexOf('\n') + 1);
    rows.replace(',', '\t');
    EXPECT_EQ(copied.section('\n', 1).toUtf8(), rows);
}

TEST_F(LoadSweepWindowTest, TheModelsPanelDrawsAndNamesEachBranchsCircuit) {
    Compute();
    auto* panel = Named<QGroupBox>(m_window.get(), "Circuit models");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title(), "Circuit models");
    struct Case {
        const char* branch;
        Circuit circuit;
        const char* circuitText;
        const char* elements;
    };
    // The element values are those of Branches, so the fit has to recover from Z1, Z2 and Z3 the
    // parts the files were made from.
    for (const Case& c : {
             Case{"Zab", Circuit::kSeriesRL, "Zab: series R-L, ", "10.0 \u03a9 + 1.00 \u00b5H"},
             // A lossless capacitor: its resistance is what rounding in the files leaves.
             Case{"Zbc", Circuit::kSeriesRC, "Zbc: series R-C, ", " + 100 pF"},
             Case{"Zac", Circuit::kParallelRC, "Zac: parallel R-C, ",
                  "1.00 k\u03a9 \u2225 20.0 pF"},
         }) {
        SCOPED_TRACE(c.branch);
        auto* schematic = Named<CircuitSchematic>(panel, QString(c.branch) + " circuit");
        ASSERT_NE(schematic, nullptr);
        EXPECT_TRUE(schematic->hasCircuit());
        EXPECT_EQ(schematic->circuit(), c.circuit);
        auto* text = Named<QLabel>(panel, QString(c.branch) + " model");
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->text().startsWith(QString::fromUtf8(c.circuitText)))
            << text->text().toStdString();
        EXPECT_TRUE(text->text().contains(QString::fromUtf8(c.elements)))
            << text->text().toStdString();
        EXPECT_TRUE(schematic->accessibleDescription().contains(QString::fromUtf8(c.elements)));
        EXPECT_TRUE(text->text().contains("RMS residual")) << text->text().toStdString();
        EXPECT_EQ(text->accessibleDescription(), text->text());
        // The schematic is drawn: some of its pixels take the text colour.
        const QImage image = schematic->grab().toImage();
        const QRgb ink = schematic->palette().color(QPalette::WindowText).rgb();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            // Only pixels of exactly the text colour count; blended edge pixels do not. More than
            // ten are required, so a stray dot does not pass for a drawing.
            for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) == ink ? 1 : 0;
        }
        EXPECT_GT(inked, 10);
    }

    // The fitted model is drawn over each branch's points, matching them.
    const auto plots = m_window->findChildren<quil::SweepPlot*>();
    ASSERT_EQ(plots.size(), 4);
    for (const quil::SweepPlot* plot : plots) {
        EXPECT_FALSE(plot->drawnReferencePoints(0, 0).empty())
            << plot->accessibleName().toStdString();
    }
}

TEST_F(LoadSweepWindowTest, AFileThatCannotBeReadIsRefusedAndChangesNothing) {
    Compute();
    // Kept for comparison: if results() still equals this after a refusal, the refused Compute has
    // put nothing in its place.
    const auto shown = m_window->results();
    Field(1)->setText(QDir(m_folder.path()).filePath("missing.s1p"));
    const quil::test::ModalSeen seen = ExpectModal([this] { ClickCompute(); });
    EXPECT_NE(seen.text.find("missing.s1p"), std::string::npos) << seen.text;
    EXPECT_EQ(m_window->results(), shown);
    EXPECT_EQ(Table()->model()->rowCount(), 41);

    // The Z2 field still names the missing file, yet the message must mention the Z3 field, so an
    // empty field has to be reported even when another file cannot be read.
    Field(2)->clear();
    const quil::test::ModalSeen empty = ExpectModal([this] { ClickCompute(); });
    EXPECT_NE(empty.text.find("Z3 file"), std::string::npos) << empty.text;
    EXPECT_EQ(m_window->results(), shown);
}

}  // namespace
