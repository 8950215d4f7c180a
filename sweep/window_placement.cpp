#include "sweep/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace quil {

void PlaceOnScreen(QWidget& window, QSize preferred) {
    const QWidget* parent = window.parentWidget();
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window.resize(preferred);
        return;
    }
    const QRect available = screen->availableGeometry();
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
    const QSize size = preferred
                           .boundedTo(QSize(available.width() * 95 / 100,
                                            (available.height() - titleBar) * 95 / 100))
                           .expandedTo(window.minimumSizeHint());
    window.resize(size);
    window.move(available.left() + std::max(0, (available.width() - size.width()) / 2),
                available.top() + titleBar +
                    std::max(0, (available.height() - titleBar - size.height()) / 2));
}

}  // namespace quil
