#pragma once

// The Coax Sweep window, "Coax Sweep - Quil": a cable's short-circuit and
// open-circuit Touchstone files and its length in; a summary, three plots
// against frequency (|Zo| and its angle, the velocity factor, the loss) and a
// table of every point out, with CSV export, copying and saving the plots.
// The files are read and characterised off the interface thread, with a
// progress bar when that takes longer than a moment and a way to stop it.
// A refusal is shown in a message box, and the window keeps its inputs and
// the last good results. The length's unit and the last folder a file dialog
// was in are kept in the settings.

#include <QDialog>
#include <QFutureWatcher>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <memory>

#include "sweep/coax_sweep_job.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace quil {

class CoaxSweepTableModel;
class PathEdit;
class SweepPlot;

class CoaxSweepWindow : public QDialog {
    Q_OBJECT

public:
    // The work runs in pool; without one, in a pool of one thread of the
    // window's own, apart from the pool Qt itself draws with.
    explicit CoaxSweepWindow(QWidget* parent = nullptr, QThreadPool* pool = nullptr);
    ~CoaxSweepWindow() override;

    // Whether a Compute is running.
    bool IsComputing() const { return m_computing; }

    // The results shown, null before the first good Compute.
    std::shared_ptr<const CoaxSweepData> Results() const;

    // How long a Compute runs before its progress is shown, in milliseconds.
    static constexpr int kProgressDelayMs = 400;

signals:
    // A Compute has ended: its results are shown and drawn, or its refusal
    // has been answered, or it was stopped.
    void computeEnded();

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Browse(QLineEdit* edit, const QString& title);
    void Compute();
    void Stop();
    void Finished();
    void Show(std::shared_ptr<const CoaxSweepData> data);
    void EndComputing(const QString& status);
    void Refuse(const QString& message, QWidget* field = nullptr);
    void ExportCsv();
    void Copy();
    void SavePlot();

    // The folder the file dialogs start in, and remembering the one chosen.
    QString Folder() const;
    void RememberFolder(const QString& path);

    PathEdit* m_shortPath;
    PathEdit* m_openPath;
    QLineEdit* m_length;
    QComboBox* m_unit;
    QPushButton* m_compute;
    QProgressBar* m_progress;
    QPushButton* m_stop;
    QLabel* m_status;
    QLabel* m_summary;
    QLabel* m_warning;
    SweepPlot* m_plots[3];
    QTableView* m_table;
    CoaxSweepTableModel* m_model;
    QPushButton* m_export;
    QPushButton* m_copy;
    QPushButton* m_savePlot;
    QPushButton* m_resetZoom;

    QThreadPool m_ownPool;
    QThreadPool* m_pool;
    QFutureWatcher<CoaxSweepOutcome> m_watcher;
    QTimer m_progressDelay;
    bool m_computing = false;
};

}  // namespace quil
