#pragma once

// The edit of a file's path in the Coax Sweep window: a file dropped on it,
// from a file manager, replaces its text with that file's path.

#include <QLineEdit>

namespace quil {

class PathEdit : public QLineEdit {
public:
    explicit PathEdit(QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

}  // namespace quil
