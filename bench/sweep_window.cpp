// sweep_window SHORT OPEN RUNS: times the Coax Sweep window on a pair of
// Touchstone files (100 ft of cable), on Qt's offscreen platform, which paints
// as a screen does but shows nothing. It prints the medians of RUNS runs, each
// after one uncounted warm-up that also sets Qt Charts up: the work alone
// (both files read and the cable characterised, on this thread), the time
// from pressing Compute to the results in the table and the three plots
// drawn, the longest the window went without answering its event loop
// meanwhile, and the first Compute of the window. bench/sweep runs it on
// the 200 001-point pair.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "calc/coax_sweep.h"
#include "sweep/coax_sweep_job.h"
#include "sweep/coax_sweep_window.h"

namespace {

template <typename T>
T* Named(const QWidget& root, const char* name) {
    for (T* widget : root.findChildren<T*>()) {
        if (widget->accessibleName() == QLatin1String(name)) return widget;
    }
    std::fprintf(stderr, "sweep_window: the window has no \"%s\"\n", name);
    std::exit(1);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Run {
    double totalMs;
    double longestStallMs;
};

// Compute pressed, then waits until the window says the work has ended and
// has painted what that changed: posted events (the plots' redraws, the
// layout) handled, then the window painted at once.
Run ComputeAndDraw(quil::CoaxSweepWindow& window, QPushButton& compute) {
    QEventLoop loop;
    const auto ended =
        QObject::connect(&window, &quil::CoaxSweepWindow::computeEnded, &loop, &QEventLoop::quit);
    QElapsedTimer sinceTick;
    double longest = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
    });
    QElapsedTimer total;
    total.start();
    sinceTick.start();
    tick.start();
    compute.click();
    loop.exec();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window.repaint();
    const double ms = static_cast<double>(total.nsecsElapsed()) / 1e6;
    tick.stop();
    longest = std::max(longest, static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
    QObject::disconnect(ended);
    return {ms, longest};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: sweep_window SHORT OPEN RUNS\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[3]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes on what it cannot do would only clutter the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg) {
            std::fprintf(stderr, "sweep_window: %s\n", qPrintable(text));
        }
    });
    // The window keeps its unit and folder in settings of this run's own.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication application(argc, argv);

    quil::CoaxSweepWindow window;
    window.show();
    Named<QLineEdit>(window, "Short-circuit file")->setText(QString::fromLocal8Bit(argv[1]));
    Named<QLineEdit>(window, "Open-circuit file")->setText(QString::fromLocal8Bit(argv[2]));
    Named<QLineEdit>(window, "Length")->setText(QStringLiteral("100"));
    QPushButton& compute = *Named<QPushButton>(window, "Compute");
    QCoreApplication::processEvents();

    const quil::CoaxSweepRequest request{
        argv[1], argv[2], 100 * quil::kMetresPerFootExact, {}, quil::kNoPort};
    std::vector<double> work;
    std::size_t points = 0;
    for (int i = 0; i <= runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const quil::CoaxSweepOutcome outcome = quil::RunCoaxSweep(request, {});
        if (!outcome.data) {
            std::fprintf(stderr, "sweep_window: %s\n", outcome.error.English().c_str());
            return 1;
        }
        points = outcome.data->result.points.size();
        if (i > 0) work.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }

    const Run first = ComputeAndDraw(window, compute);
    if (!window.results() || window.results()->result.points.size() != points) {
        std::fprintf(stderr, "sweep_window: the window shows no results\n");
        return 1;
    }
    std::vector<double> total, stall;
    for (int i = 0; i < runs; ++i) {
        const Run run = ComputeAndDraw(window, compute);
        total.push_back(run.totalMs);
        stall.push_back(run.longestStallMs);
    }
    const double workMs = Median(work);
    const double totalMs = Median(total);
    std::printf("Coax Sweep window on %zu points, offscreen, median of %d runs:\n", points, runs);
    std::printf("  %-44s %9.1f ms\n", "read and characterise (the work alone)", workMs);
    std::printf("  %-44s %9.1f ms\n", "Compute to the table filled, plots drawn", totalMs);
    std::printf("  %-44s %9.2f\n", "  ratio to the work alone", totalMs / workMs);
    std::printf("  %-44s %9.1f ms\n", "longest the window did not answer", Median(stall));
    std::printf("  %-44s %9.1f ms\n", "first Compute (with Qt Charts' set-up)", first.totalMs);
    return 0;
}
