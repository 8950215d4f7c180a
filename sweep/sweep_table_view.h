#pragma once

// The table of a sweep window's points: rows selected whole, rows of one
// height and columns as wide as their title or the widest number, so that a
// table of hundreds of thousands of rows is as quick as a short one; Ctrl+C
// asks for a copy. It shows any model.

#include <QTableView>
#include <vector>

namespace quil {

class SweepTableView : public QTableView {
    Q_OBJECT

public:
    explicit SweepTableView(QWidget* parent = nullptr);

    // Sets each column as wide as its title or widest, the text of the
    // widest number it shows.
    void fitColumns(const QString& widest);

    // The rows selected, increasing.
    std::vector<int> selectedRowsInOrder() const;

signals:
    void copyRequested();
};

}  // namespace quil
