#pragma once

// Where a sweep window first opens: at its preferred size where the screen
// has room, else at most the screen's available area less a title bar, and
// placed wholly on that screen, title bar included. Qt would centre a window
// on its parent, which can put its top above the screen.

#include <QSize>

class QWidget;

namespace quil {

void PlaceOnScreen(QWidget& window, QSize preferred);

}  // namespace quil
