#pragma once

// The Load Sweep window's table: one row per point of a solved load sweep,
// in the columns of quil-calc load-sweep --csv, each number with the
// decimals the command line's table gives it (C locale, as every number Quil
// shows). The rows can be copied as tab-separated text.

#include <QAbstractTableModel>
#include <QString>
#include <memory>
#include <span>

#include "loadsweep/load_sweep_job.h"

namespace quil {

class LoadSweepTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The frequency, then the real and imaginary parts of Zab, Zbc, Zac and Znet.
    static constexpr int kColumns = 9;

    explicit LoadSweepTableModel(QObject* parent = nullptr);

    // Shows data's points; null shows none.
    void setSweep(std::shared_ptr<const LoadSweepData> data);
    const std::shared_ptr<const LoadSweepData>& sweep() const { return m_data; }

    // The column titles and the given rows (all when rows is empty), one line
    // each, the cells separated by tabs; every number is the shortest text
    // that reads back as its double, as in the CSV, so that nothing is lost.
    QString tabSeparated(std::span<const int> rows) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const LoadSweepData> m_data;
};

}  // namespace quil
