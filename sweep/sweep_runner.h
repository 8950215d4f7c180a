#pragma once

// The long work behind a sweep window's Compute, run off the interface
// thread, and the row that tells about it: a status line, and after a moment
// a progress bar with Stop. It knows nothing of what the work computes: the
// work is a function that tells its progress from 0 to 1 and stops when told,
// and what it gives is handed back on the interface thread.

#include <QFutureWatcher>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

class QLabel;
class QProgressBar;
class QPushButton;

namespace quil {

class SweepRunner : public QWidget {
    Q_OBJECT

public:
    // Tells the work's progress, from 0 to 1; false when the work is to stop.
    using Progress = std::function<bool(double done)>;

    // The work runs in pool; without one, in a pool of one thread of the
    // runner's own, apart from the pool Qt itself draws with.
    explicit SweepRunner(QWidget* parent = nullptr, QThreadPool* pool = nullptr);
    ~SweepRunner() override;

    bool isRunning() const { return m_running; }

    // Runs work off the interface thread; done is given its result on this
    // thread unless the work is stopped first. Nothing is started while
    // another work runs.
    template <typename Result>
    void start(std::function<Result(const Progress&)> work, std::function<void(Result)> done) {
        auto result = std::make_shared<Result>();
        startWork([work = std::move(work), result](const Progress& p) { *result = work(p); },
                  [done = std::move(done), result] { done(std::move(*result)); });
    }

    // Stops the running work: stopped() is emitted and its result is never
    // looked at, though it may go on for a moment until it next tells its
    // progress.
    void stop();

    void setStatus(const QString& text);
    QString status() const;

    // How long work runs before its progress is shown, in milliseconds.
    static constexpr int kProgressDelayMs = 400;

signals:
    // The work was stopped, by stop() or by itself.
    void stopped();

private:
    void startWork(std::function<void(const Progress&)> work, std::function<void()> done);
    void finished();
    void end(const QString& status);

    QLabel* m_status;
    QProgressBar* m_progress;
    QPushButton* m_stop;
    QThreadPool m_ownPool;
    QThreadPool* m_pool;
    QFutureWatcher<bool> m_watcher;
    QTimer m_progressDelay;
    std::function<void()> m_done;
    bool m_running = false;
};

}  // namespace quil
