/*
 * Keeps a short list of numbered markers on rows of a points table and shows them as a table
 * model. SweepMarkers holds the list in ascending number order, with the selection as an index
 * into it, and announces changes through changed(). SweepMarkerModel stores no cells: it reads the
 * marker list and the points model when asked, and resets itself when the markers change or the
 * points model is reset.
 */
#include "sweep/sweep_markers.h"

#include <algorithm>

namespace quil {

SweepMarkers::SweepMarkers(QObject* parent) : QObject(parent) {}

// Numbers follow the order of the points given, without gaps: count 10 with points 4, 4, 12, 7
// skips the second 4 and the 12, and leaves marker 1 at 4 and marker 2 at 7, the latter selected.
void SweepMarkers::reset(std::size_t count, const std::vector<std::size_t>& points) {
    m_count = count;
    m_markers.clear();
    m_selected = -1;
    for (const std::size_t point : points) {
        if (point >= count || markerAt(point) >= 0 ||
            m_markers.size() >= static_cast<std::size_t>(kMostMarkers)) {
            continue;
        }
        m_markers.push_back({static_cast<int>(m_markers.size()) + 1, point});
    }
    if (!m_markers.empty()) m_selected = static_cast<int>(m_markers.size()) - 1;
    emit changed();
}

bool SweepMarkers::place(std::size_t point) {
    if (point >= m_count) return false;
    // Looked for before the limit is tested, so a marked point can be selected even when all
    // numbers are in use.
    if (const int at = markerAt(point); at >= 0) {
        select(at);
        return true;
    }
    if (m_markers.size() >= static_cast<std::size_t>(kMostMarkers)) return false;
    // Walks the sorted list to its first gap: with 1, 2 and 4 placed it stops at 4 with number 3,
    // and inserting there keeps the order.
    int number = 1;
    auto next = m_markers.begin();
    while (next != m_markers.end() && next->number == number) {
        ++number;
        ++next;
    }
    const auto placed = m_markers.insert(next, {number, point});
    m_selected = static_cast<int>(placed - m_markers.begin());
    emit changed();
    return true;
}

void SweepMarkers::select(int index) {
    // -1 is accepted and clears the selection.
    if (index < -1 || index >= static_cast<int>(m_markers.size()) || index == m_selected) return;
    m_selected = index;
    emit changed();
}

void SweepMarkers::move(int steps) {
    if (m_selected < 0 || m_count == 0) return;
    Marker& marker = m_markers[static_cast<std::size_t>(m_selected)];
    const auto last = static_cast<long long>(m_count) - 1;
    // Signed arithmetic lets a step below row 0 go negative and be clamped: row 3 moved by -10
    // ends at 0.
    const auto to = static_cast<std::size_t>(
        std::clamp(static_cast<long long>(marker.point) + steps, 0LL, last));
    if (to == marker.point) return;
    marker.point = to;
    emit changed();
}

void SweepMarkers::removeSelected() {
    if (m_selected < 0) return;
    m_markers.erase(m_markers.begin() + m_selected);
    // The marker after the removed one becomes selected, or the new last one; removing the only
    // marker gives min(0, -1) = -1.
    m_selected = std::min(m_selected, static_cast<int>(m_markers.size()) - 1);
    emit changed();
}

// When move has brought two markers to one point, the lower number is found.
int SweepMarkers::markerAt(std::size_t point) const {
    const auto at = std::find_if(m_markers.begin(), m_markers.end(),
                                 [point](const Marker& m) { return m.point == point; });
    return at == m_markers.end() ? -1 : static_cast<int>(at - m_markers.begin());
}

SweepMarkerModel::SweepMarkerModel(SweepMarkers* markers, QAbstractItemModel* points,
                                   QObject* parent)
    : QAbstractTableModel(parent), m_markers(markers), m_points(points) {
    const auto reset = [this] {
        beginResetModel();
        endResetModel();
    };
    // With this as the context, both connections end when the model is destroyed.
    connect(markers, &SweepMarkers::changed, this, reset);
    connect(points, &QAbstractItemModel::modelReset, this, reset);
}

int SweepMarkerModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return static_cast<int>(m_markers->markers().size());
}

int SweepMarkerModel::columnCount(const QModelIndex& parent) const {
    // Column 0 is the marker's number, so column c here is column c - 1 of the points.
    return parent.isValid() ? 0 : m_points->columnCount() + 1;
}

QVariant SweepMarkerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const SweepMarkers::Marker& marker =
        m_markers->markers()[static_cast<std::size_t>(index.row())];
    if (index.column() == 0) {
        if (role == Qt::DisplayRole || role == kFullTextRole) return marker.number;
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
        return {};
    }
    // The role is passed on unchanged, so text and alignment are those of the points model.
    return m_points->index(static_cast<int>(marker.point), index.column() - 1).data(role);
}

QVariant SweepMarkerModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        if (section == 0) return tr("Marker");
        return m_points->headerData(section - 1, orientation, role);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString SweepMarkerModel::tabSeparated() const {
    QString text;
    const int columns = columnCount();
    for (int column = 0; column < columns; ++column) {
        text += headerData(column, Qt::Horizontal).toString();
        text += column + 1 < columns ? '\t' : '\n';
    }
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const QModelIndex cell = index(row, column);
            // A cell without a full text is copied as displayed.
            const QVariant full = cell.data(kFullTextRole);
            text += (full.isValid() ? full : cell.data()).toString();
            text += column + 1 < columns ? '\t' : '\n';
        }
    }
    return text;
}

}  // namespace quil
