#include "platform/help/context_help_mode.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWindow>

#include "platform/core/resources.h"
#include "platform/core/standard_ids.h"
#include "platform/help/help_engine.h"
#include "platform/ui/command_ui.h"
#include "platform/ui/status_bar.h"

namespace {

QPointer<ContextHelpMode> g_mode;

std::string CommandTopic(const QAction* action) {
    return AfxGetCommandHelpTopic(CommandUI::CommandOf(action));
}

// An item of a menu that help can be asked on (not a separator or a submenu).
bool IsPickable(const QAction* action) {
    return action && !action->isSeparator() && !action->menu();
}

// The widget a click at `where` in `window` goes to: the open menu while
// one is up, as Qt delivers it, else the innermost widget there.
QWidget* WidgetUnder(QWindow* window, const QPoint& where) {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() != window) continue;
        QWidget* child = top->childAt(where);
        return child ? child : top;
    }
    return nullptr;
}

void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

}  // namespace

ContextHelpMode::ContextHelpMode(QWidget& window, CStatusBar* messageBar)
    : QObject(&window),
      m_messageBar(messageBar),
      m_messageBarWidget(messageBar ? messageBar->GetWidget() : nullptr) {
    qApp->installEventFilter(this);
    QGuiApplication::setOverrideCursor(Qt::WhatsThisCursor);
    SetIdleMessage(AFX_IDS_HELPMODEMESSAGE);
}

ContextHelpMode::~ContextHelpMode() {
    // Only what is not the frame's: this object may go with the frame's window.
    if (m_state == State::Active) QGuiApplication::restoreOverrideCursor();
    if (qApp) qApp->removeEventFilter(this);
}

void ContextHelpMode::Enter(QWidget& window, CStatusBar* messageBar) {
    if (IsActive()) return;
    if (g_mode) g_mode->Finish(State::Done, nullptr);
    g_mode = new ContextHelpMode(window, messageBar);
}

bool ContextHelpMode::IsActive() { return g_mode && g_mode->m_state == State::Active; }

bool ContextHelpMode::eventFilter(QObject* watched, QEvent* event) {
    if (m_state == State::Done) return false;
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (m_state == State::AwaitingRelease) {
        if (press) Finish(State::Done, nullptr);
        if (type != QEvent::MouseButtonRelease) return false;
        if (static_cast<QMouseEvent*>(event)->button() != m_pickButton) return false;
        Finish(State::Done, nullptr);
        return true;
    }
    if (press) {
        // A click reaches its window before its widget; taken there, it moves
        // no focus either.
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (auto* window = qobject_cast<QWindow*>(watched)) {
            QWidget* target = WidgetUnder(window, mouse->position().toPoint());
            if (!target) return false;
            return OnMousePress(target, target->mapFromGlobal(mouse->globalPosition().toPoint()),
                                mouse->button());
        }
        if (!watched->isWidgetType()) return false;
        return OnMousePress(static_cast<QWidget*>(watched), mouse->position().toPoint(),
                            mouse->button());
    }
    if (type == QEvent::KeyPress && watched->isWidgetType()) {
        return OnKeyPress(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
    }
    return false;
}

bool ContextHelpMode::OnMousePress(QWidget* target, const QPoint& where, Qt::MouseButton button) {
    // Menus open as usual, so that help can be asked on their items.
    if (qobject_cast<QMenuBar*>(target)) return false;
    std::string topic;
    if (auto* menu = qobject_cast<QMenu*>(target)) {
        // A click outside the open menu closes it, as it always does.
        if (!menu->rect().contains(where)) return false;
        const QAction* action = menu->actionAt(where);
        if (!IsPickable(action)) return true;
        topic = CommandTopic(action);
        CloseMenus();
    } else {
        topic = AfxGetWidgetHelpTopic(target);
    }
    m_pickButton = button;
    Finish(State::AwaitingRelease, &topic);
    return true;
}

bool ContextHelpMode::OnKeyPress(QWidget* target, QKeyEvent* event) {
    auto* menu = qobject_cast<QMenu*>(target);
    switch (event->key()) {
        case Qt::Key_Escape:
            // Escape in an open menu closes the menu, and the mode goes on.
            if (QApplication::activePopupWidget()) return false;
            Finish(State::Done, nullptr);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            if (!menu || !IsPickable(menu->activeAction())) return false;
            const std::string topic = CommandTopic(menu->activeAction());
            CloseMenus();
            Finish(State::Done, &topic);
            return true;
        }
        default:
            return false;
    }
}

void ContextHelpMode::Finish(State next, const std::string* topic) {
    if (m_state == State::Active) {
        QGuiApplication::restoreOverrideCursor();
        SetIdleMessage(AFX_IDS_IDLEMESSAGE);
    }
    m_state = next;
    if (next == State::Done) deleteLater();
    if (topic) AfxShowHelp(*topic);
}

void ContextHelpMode::SetIdleMessage(unsigned stringId) {
    if (m_messageBarWidget) m_messageBar->SetIdleMessage(AfxLoadString(stringId));
}
