#include "sweep/sweep_runner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace quil {
namespace {

constexpr int kProgressSteps = 1000;

}  // namespace

SweepRunner::SweepRunner(QWidget* parent, QThreadPool* pool)
    : QWidget(parent), m_pool(pool ? pool : &m_ownPool) {
    m_ownPool.setMaxThreadCount(1);
    m_status = new QLabel(this);
    m_status->setAccessibleName(tr("Status"));
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, kProgressSteps);
    m_progress->setAccessibleName(tr("Progress"));
    m_stop = new QPushButton(tr("S&top"), this);
    m_stop->setAccessibleName(tr("Stop"));
    m_stop->setAutoDefault(false);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_status, 1);
    row->addWidget(m_progress, 2);
    row->addWidget(m_stop);
    m_progress->hide();
    m_stop->hide();
    // The status keeps its height when empty, so that the window does not move.
    setMinimumHeight(std::max(m_status->sizeHint().height(), m_stop->sizeHint().height()));

    connect(m_stop, &QPushButton::clicked, this, &SweepRunner::stop);
    connect(&m_watcher, &QFutureWatcher<bool>::finished, this, &SweepRunner::finished);
    connect(&m_watcher, &QFutureWatcher<bool>::progressValueChanged, m_progress,
            &QProgressBar::setValue);
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(kProgressDelayMs);
    connect(&m_progressDelay, &QTimer::timeout, this, [this] {
        m_progress->show();
        m_stop->show();
    });
}

// Work still running is told to stop, and the runner's own pool waits for
// it to; the work refers to nothing of the runner's.
SweepRunner::~SweepRunner() { m_watcher.cancel(); }

void SweepRunner::startWork(std::function<void(const Progress&)> work, std::function<void()> done) {
    if (m_running) return;
    m_running = true;
    m_done = std::move(done);
    m_status->setText(tr("Computing..."));
    m_progress->setValue(0);
    m_progressDelay.start();
    m_watcher.setFuture(
        QtConcurrent::run(m_pool, [work = std::move(work)](QPromise<bool>& promise) {
            promise.setProgressRange(0, kProgressSteps);
            work([&promise](double done) {
                promise.setProgressValue(static_cast<int>(done * kProgressSteps));
                return !promise.isCanceled();
            });
            promise.addResult(!promise.isCanceled());
        }));
}

void SweepRunner::end(const QString& status) {
    m_running = false;
    m_progressDelay.stop();
    m_progress->hide();
    m_stop->hide();
    m_status->setText(status);
    m_done = {};
}

void SweepRunner::stop() {
    if (!m_running) return;
    m_watcher.cancel();
    end(tr("Stopped."));
    emit stopped();
}

void SweepRunner::finished() {
    if (!m_running) return;
    const QFuture<bool> future = m_watcher.future();
    if (future.isCanceled() || future.resultCount() == 0 || !future.result()) {
        end(tr("Stopped."));
        emit stopped();
        return;
    }
    const std::function<void()> done = std::move(m_done);
    end(QString());
    done();
}

void SweepRunner::setStatus(const QString& text) { m_status->setText(text); }

QString SweepRunner::status() const { return m_status->text(); }

}  // namespace quil
