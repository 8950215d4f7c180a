/*
 * Keeps command items in step with what the router can handle. A triggered action goes to Route,
 * which asks the router for a handler, runs the command and queues an Update; focus changes queue
 * one too. UpdateLater folds requests into a single zero-delay timer.
 */
#include "command_ui.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "cmd_target.h"

namespace {

constexpr char kCommandProperty[] = "quilCommand";

}  // namespace

CommandUI::CommandUI(CCmdTarget& router) : m_router(router) {
    // Focus moving (also between windows) is when what the user is about to
    // act on changes, so the items follow it.
    if (qApp) connect(qApp, &QApplication::focusChanged, this, [this] { UpdateLater(); });
}

CommandUI::~CommandUI() = default;

void CommandUI::Add(QAction* action, unsigned id) {
    Tag(action, id);
    connect(action, &QAction::triggered, this, [this, id] { Route(id); });
    m_items.emplace_back(action, id);
    UpdateItem(*action, id);
}

void CommandUI::Tag(QAction* action, unsigned id) {
    action->setProperty(kCommandProperty, QVariant::fromValue(id));
}

unsigned CommandUI::CommandOf(const QAction* action) {
    return action ? action->property(kCommandProperty).toUInt() : 0;
}

std::vector<QAction*> CommandUI::Items(unsigned id) const {
    std::vector<QAction*> items;
    for (const auto& [action, itemId] : m_items) {
        if (action && itemId == id) items.push_back(action);
    }
    return items;
}

void CommandUI::SetCheckQuery(CheckQuery query) {
    m_checkQuery = std::move(query);
    Update();
}

bool CommandUI::Route(unsigned id) {
    if (!m_router.HasCmdHandler(id, CmdCode::Command)) return false;
    // The command may close the frame and this object with it.
    const QPointer<CommandUI> self(this);
    m_router.OnCmdMsg(id, CmdCode::Command);
    if (self) UpdateLater();
    return true;
}

void CommandUI::Update() {
    // The actions are not owned here and may be deleted at any time; null entries must go before
    // the loop below dereferences them.
    std::erase_if(m_items, [](const auto& item) { return item.first.isNull(); });
    for (const auto& [action, id] : m_items) UpdateItem(*action, id);
}

void CommandUI::UpdateLater() {
    if (m_updatePending) return;
    m_updatePending = true;
    // The timer is bound to this, so it does not fire if the object is destroyed first. The flag
    // falls before Update, so a request made during it queues another.
    QTimer::singleShot(0, this, [this] {
        m_updatePending = false;
        Update();
    });
}

void CommandUI::UpdateItem(QAction& action, unsigned id) const {
    action.setEnabled(m_router.HasCmdHandler(id, CmdCode::Command));
    // No query, or no value from it, means a command without a check mark.
    const std::optional<bool> checked = m_checkQuery ? m_checkQuery(id) : std::nullopt;
    action.setCheckable(checked.has_value());
    if (checked) action.setChecked(*checked);
}
