#pragma once

// The Coax Sweep window, "Coax Sweep - Quil": a cable's short-circuit and
// open-circuit Touchstone files and its length in; a summary, three plots
// against frequency (|Zo| and its angle, the velocity factor, the loss), the
// cable model fitted to the points, drawn over them and shown in a panel of
// its own, and a table of every point out, with CSV export, copying and
// saving the plots.
// The files are read and characterised off the interface thread, with a
// progress bar when that takes longer than a moment and a way to stop it.
// A refusal is shown in a message box, and the window keeps its inputs and
// the last good results. A file of more than one port brings up the choice
// of the port read; the reader's notes are shown under the summary. The
// time domain of either file, or of an optional load file, is drawn below
// the plots against distance. The length's unit and the last folder a file dialog
// was in are kept in the settings. The plots, the table, the running of the
// work and the writing of files are pieces of sweep/ that know nothing of a
// cable; what does is here.

#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

#include "sweep/coax_sweep_job.h"
#include "sweep/sweep_export.h"
#include "sweep/sweep_runner.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QThreadPool;
class QWidget;

namespace quil {

class CableModelPanel;
class CoaxSweepTableModel;
class PathEdit;
class SmithChart;
class SweepMarkerModel;
class SweepMarkers;
class SweepPlot;
class SweepTableView;
class TimeDomainPanel;

class CoaxSweepWindow : public QDialog {
    Q_OBJECT

public:
    // The work runs in pool; without one, in a pool of one thread of the
    // window's own, apart from the pool Qt itself draws with.
    explicit CoaxSweepWindow(QWidget* parent = nullptr, QThreadPool* pool = nullptr);
    ~CoaxSweepWindow() override;

    // Whether a Compute is running.
    bool isComputing() const;

    // The results shown, null before the first good Compute.
    std::shared_ptr<const CoaxSweepData> results() const;

    // At most this many references are kept.
    static constexpr int kMostReferences = 4;

    // How long a Compute runs before its progress is shown, in milliseconds.
    static constexpr int kProgressDelayMs = SweepRunner::kProgressDelayMs;

signals:
    // A Compute has ended: its results are shown and drawn, or its refusal
    // has been answered, or it was stopped.
    void computeEnded();

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The parts the constructor builds, top to bottom.
    QGridLayout* buildInputs();
    QWidget* buildResults();
    QWidget* buildReferences();
    QWidget* buildLossPlot();
    QHBoxLayout* buildActions();
    void connectMarkers();

    void browse(QLineEdit* edit, const QString& title);
    void compute();
    void stop();
    void showResults(std::shared_ptr<const CoaxSweepData> data);
    void refuse(const QString& message, QWidget* field = nullptr);
    // The plots' curves: the results, or their difference from the chosen
    // reference, and the references.
    void drawCurves();
    void drawSmithChart();
    void keepReference();
    void removeReference();
    void showReferenceSummary();
    // Whether the results shown still match the inputs, and saying so.
    void updateStale();
    QString summaryLine() const;
    void exportCsv();
    void copy();
    void copyMarkers();
    void setLogarithmic(bool logarithmic);
    // The selected marker's row selected in the marker table and the table of points.
    void followMarkers();
    void savePlot();
    // The port choice, shown once a file of more than one port has been read.
    void offerPorts(std::size_t ports);
    QString notesText(const CoaxSweepData& d) const;

    // The inputs as typed, to tell whether the results still match them.
    struct Inputs {
        QString shortPath, openPath, length, unit, loadPath;
        int port = 0;
        bool operator==(const Inputs&) const = default;
    };
    Inputs inputs() const;

    // Results kept as a reference, with the name and summary they had.
    struct Reference {
        std::shared_ptr<const CoaxSweepData> data;
        QString name;
        QString summary;
        int slot = 0;  // which of the references' colours it is drawn in
    };

    SweepFolder m_folder;
    Inputs m_pendingInputs;
    Inputs m_shownInputs;
    QString m_source;       // the files and length of the results shown
    QString m_resultsText;  // their summary
    bool m_stale = false;   // marked as not matching since a Stop or a refusal
    std::vector<Reference> m_references;
    QListWidget* m_referenceList = nullptr;
    QPushButton* m_keep = nullptr;
    QPushButton* m_removeReference = nullptr;
    QCheckBox* m_difference = nullptr;
    QLabel* m_referenceSummary = nullptr;
    PathEdit* m_shortPath = nullptr;
    PathEdit* m_openPath = nullptr;
    QPushButton* m_browseShort = nullptr;
    QPushButton* m_browseOpen = nullptr;
    PathEdit* m_loadPath = nullptr;
    QPushButton* m_browseLoad = nullptr;
    QLabel* m_portLabel = nullptr;
    QComboBox* m_port = nullptr;
    TimeDomainPanel* m_timeDomain = nullptr;
    double m_shownLengthMetres = 0;
    double m_pendingLengthMetres = 0;
    QLineEdit* m_length = nullptr;
    QComboBox* m_unit = nullptr;
    QPushButton* m_compute = nullptr;
    SweepRunner* m_runner = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_warning = nullptr;
    QLabel* m_notes = nullptr;
    SmithChart* m_smith = nullptr;
    SweepPlot* m_plots[3] = {};
    SweepTableView* m_table = nullptr;
    CoaxSweepTableModel* m_model = nullptr;
    SweepMarkers* m_markers = nullptr;
    SweepMarkerModel* m_markerModel = nullptr;
    SweepTableView* m_markerTable = nullptr;
    QCheckBox* m_logarithmic = nullptr;
    CableModelPanel* m_cableModel = nullptr;
    QComboBox* m_lossShown = nullptr;  // the total, per 100 ft or per 100 m
    bool m_following = false;
    QPushButton* m_export = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_savePlot = nullptr;
    QPushButton* m_resetZoom = nullptr;
    QPushButton* m_close = nullptr;
};

}  // namespace quil
