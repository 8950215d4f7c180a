#pragma once

// The Coax Sweep window's table: one row per point of a characterised sweep,
// in the columns of quil-calc coax-sweep --csv, each number with the
// decimals the command line's table gives it (C locale, as every number Quil
// shows). A velocity factor above 1, or of 0 or below, is shown with a mark
// saying which and coloured, not hidden. The rows can be copied as tab-separated text.

#include <QAbstractTableModel>
#include <QString>
#include <memory>
#include <span>

#include "sweep/coax_sweep_job.h"

namespace quil {

class CoaxSweepTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        kFrequency,
        kZoReal,
        kZoImaginary,
        kZoMagnitude,
        kZoAngle,
        kVelocityFactor,
        kLoss,
        kHalfTurns,
        kLossPer100Feet,
        kLossPer100Metres,
        kZoUncertainty,
        kColumns
    };

    explicit CoaxSweepTableModel(QObject* parent = nullptr);

    // Shows data's points; null shows none.
    void setSweep(std::shared_ptr<const CoaxSweepData> data);
    const std::shared_ptr<const CoaxSweepData>& sweep() const { return m_data; }

    // The column titles and the given rows (all when rows is empty), one line
    // each, the cells separated by tabs; every number is the shortest text
    // that reads back as its double, as in the CSV, so that nothing is lost.
    QString tabSeparated(std::span<const int> rows) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The text of a flagged velocity factor after its number.
    static constexpr const char* kAboveOneMark = " > 1";
    static constexpr const char* kNotAboveZeroMark = " \u2264 0";

private:
    QString cellText(const CoaxSweepPoint& point, int column) const;

    std::shared_ptr<const CoaxSweepData> m_data;
};

}  // namespace quil
