#pragma once

// The Coax Sweep window's "Time domain" plot: the impedance along the cable
// (or the step's rho) against the one-way distance, of the open-circuit, the
// short-circuit or the load file, as the job transformed them with the
// velocity factor the sweep measured; a band-pass transform shows the
// impulse's magnitude alone. A line marks the cable's entered length, so that
// its end can be seen against it, and markers are placed on the plot as on
// the others, listed below it.

#include <QWidget>
#include <memory>

#include "sweep/coax_sweep_job.h"

class QComboBox;
class QLabel;

namespace quil {

class SweepMarkers;
class SweepPlot;

class TimeDomainPanel : public QWidget {
    Q_OBJECT

public:
    explicit TimeDomainPanel(QWidget* parent = nullptr);

    // The time domains of data, the cable's length in metres drawn as a line.
    void setData(std::shared_ptr<const CoaxSweepData> data, double lengthMetres);
    // Distances in feet, else in metres.
    void setFeet(bool feet);
    void setDimmed(bool dimmed);
    void resetZoom();

    SweepPlot* plot() const { return m_plot; }
    const SweepMarkers* markers() const { return m_markers; }

private:
    const CoaxSweepTimeDomain* chosen() const;
    void draw();
    void showMarkers();

    std::shared_ptr<const CoaxSweepData> m_data;
    double m_lengthMetres = 0;
    bool m_feet = true;
    QComboBox* m_source = nullptr;
    QComboBox* m_quantity = nullptr;
    SweepPlot* m_plot = nullptr;
    SweepMarkers* m_markers = nullptr;
    QLabel* m_markerList = nullptr;
    QLabel* m_empty = nullptr;
};

}  // namespace quil
