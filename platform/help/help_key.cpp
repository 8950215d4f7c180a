#include "platform/help/help_key.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>
#include <string>

#include "platform/help/help_engine.h"
#include "platform/ui/command_ui.h"
#include "platform/ui/wnd.h"

HelpKey::HelpKey(QWidget& frameWindow) : QObject(&frameWindow), m_frameWindow(frameWindow) {
    qApp->installEventFilter(this);
}

HelpKey::~HelpKey() {
    if (qApp) qApp->removeEventFilter(this);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;

    std::string topic;
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
        const QAction* item = menu->activeAction();
        topic = AfxGetCommandHelpTopic(item ? CommandUI::CommandOf(item) : 0);
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    } else {
        // A key event goes from the focused widget up to its window; the first stop answers.
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        if (window == &m_frameWindow || !window->isModal() || !CWnd::FromHandle(window)) {
            return false;
        }
        topic = AfxGetWidgetHelpTopic(static_cast<QWidget*>(watched));
    }
    AfxShowHelp(topic);
    return true;
}
