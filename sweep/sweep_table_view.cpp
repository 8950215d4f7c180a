#include "sweep/sweep_table_view.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <algorithm>

namespace quil {

SweepTableView::SweepTableView(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setAlternatingRowColors(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    auto* copyKey = new QAction(this);
    copyKey->setShortcut(QKeySequence::Copy);
    copyKey->setShortcutContext(Qt::WidgetShortcut);
    addAction(copyKey);
    connect(copyKey, &QAction::triggered, this, &SweepTableView::copyRequested);
}

void SweepTableView::fitColumns(const QString& widest) {
    if (!model()) return;
    for (int column = 0; column < model()->columnCount(); ++column) {
        const QString title = model()->headerData(column, Qt::Horizontal).toString();
        setColumnWidth(column, std::max(fontMetrics().horizontalAdvance(title),
                                        fontMetrics().horizontalAdvance(widest)) +
                                   16);
    }
}

std::vector<int> SweepTableView::selectedRowsInOrder() const {
    std::vector<int> rows;
    if (!selectionModel()) return rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace quil
