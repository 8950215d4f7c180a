#pragma once

// Markers over a table of points, as an analyser has them: up to eight, each
// numbered and fixed at one point (a row of the table), one of them selected,
// which the keys move point by point or remove. SweepMarkerModel shows them as
// a table: each marker's number and the cells of its row in any model of the
// points. Neither knows what the points are.

#include <QAbstractTableModel>
#include <QObject>
#include <cstddef>
#include <vector>

namespace quil {

// The role in which a model of points gives a cell's number in full, the
// shortest text that reads back as the same double, for copies.
inline constexpr int kFullTextRole = Qt::UserRole + 1;

class SweepMarkers : public QObject {
    Q_OBJECT

public:
    static constexpr int kMostMarkers = 8;

    struct Marker {
        int number = 0;         // 1 to kMostMarkers, shown on the plots
        std::size_t point = 0;  // the row of the table of points
        bool operator==(const Marker&) const = default;
    };

    explicit SweepMarkers(QObject* parent = nullptr);

    // The markers by number, and the index of the selected one in them, or -1.
    const std::vector<Marker>& markers() const { return m_markers; }
    int selected() const { return m_selected; }
    std::size_t pointCount() const { return m_count; }

    // Over count points, with markers at the given points (as far as there
    // are numbers, each point once, within count); none selected but the last.
    void reset(std::size_t count, const std::vector<std::size_t>& points = {});

    // Places a marker at point and selects it, with the lowest number free;
    // a marker already there is selected. False when all are placed or the
    // point is beyond the table.
    bool place(std::size_t point);
    void select(int index);
    // Moves the selected marker by steps points, stopping at the table's ends.
    void move(int steps);
    void removeSelected();

    // The index of the marker at point, or -1.
    int markerAt(std::size_t point) const;

signals:
    // Markers were placed, moved or removed, or another one selected.
    void changed();

private:
    std::vector<Marker> m_markers;
    int m_selected = -1;
    std::size_t m_count = 0;
};

class SweepMarkerModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The markers and the cells of their rows in points, which both outlive the model.
    SweepMarkerModel(SweepMarkers* markers, QAbstractItemModel* points, QObject* parent = nullptr);

    // The column titles and every marker's row, the cells separated by tabs,
    // the numbers in full.
    QString tabSeparated() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    SweepMarkers* m_markers;
    QAbstractItemModel* m_points;
};

}  // namespace quil
