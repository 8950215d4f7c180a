#pragma once

// The Load Sweep window, "Load Sweep - Quil": three one-port Touchstone
// files Z1, Z2 and Z3 of a three-terminal load in; plots of Zab, Zbc, Zac
// and the net impedance against frequency, each with its fitted circuit
// drawn over its points, a table of every point in the columns of quil-calc
// load-sweep --csv, and the "Circuit models" panel out, with CSV export,
// copying and saving the plots. The files are read, solved and fitted off
// the interface thread, with a progress bar when that takes longer than a
// moment and a way to stop it. A refusal is shown in a message box, and the
// window keeps its inputs and the last good results. How the plots show an
// impedance, the frequency axis and the last folder a file dialog was in are
// kept in the settings.

#include <QDialog>
#include <QString>
#include <array>
#include <memory>

#include "loadsweep/load_sweep_job.h"
#include "sweep/sweep_export.h"
#include "sweep/sweep_runner.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QThreadPool;

namespace quil {

class CircuitModelsPanel;
class LoadSweepTableModel;
class PathEdit;
class SweepPlot;
class SweepTableView;

class LoadSweepWindow : public QDialog {
    Q_OBJECT

public:
    // The work runs in pool; without one, in a pool of one thread of the
    // window's own, apart from the pool Qt itself draws with.
    explicit LoadSweepWindow(QWidget* parent = nullptr, QThreadPool* pool = nullptr);
    ~LoadSweepWindow() override;

    bool isComputing() const;

    // The results shown, null before the first good Compute.
    std::shared_ptr<const LoadSweepData> results() const;

signals:
    // A Compute has ended: its results are shown, or its refusal has been
    // answered, or it was stopped.
    void computeEnded();

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildInputs();
    QWidget* buildResults();
    QWidget* buildActions();

    void browse(QLineEdit* edit, const QString& title);
    void compute();
    void showResults(std::shared_ptr<const LoadSweepData> data);
    void refuse(const QString& message, QWidget* field = nullptr);
    void drawCurves();
    void updateStale();
    void exportCsv();
    void copy();
    void savePlot();
    std::array<QString, 3> inputs() const;

    SweepFolder m_folder;
    std::array<PathEdit*, 3> m_paths{};
    std::array<QPushButton*, 3> m_browse{};
    std::array<QString, 3> m_pendingInputs;
    std::array<QString, 3> m_shownInputs;
    QString m_source;  // the files of the results shown
    bool m_stale = false;
    QPushButton* m_compute = nullptr;
    SweepRunner* m_runner = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_notes = nullptr;
    QComboBox* m_form = nullptr;
    QCheckBox* m_logarithmic = nullptr;
    std::array<SweepPlot*, 4> m_plots{};
    SweepTableView* m_table = nullptr;
    LoadSweepTableModel* m_model = nullptr;
    CircuitModelsPanel* m_models = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_savePlot = nullptr;
    QPushButton* m_close = nullptr;
};

}  // namespace quil
