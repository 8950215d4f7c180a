#include "platform/ui/command_ui.h"

#include <QAction>
#include <QVariant>
#include <algorithm>

#include "platform/core/cmd_target.h"

namespace {

constexpr char kCommandProperty[] = "quilCommand";

}  // namespace

CommandUI::CommandUI(CCmdTarget& router) : m_router(router) {}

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

void CommandUI::BindCheck(unsigned id, QAction& source) {
    m_checkSources.emplace_back(&source, id);
    connect(&source, &QAction::toggled, this, [this, id](bool checked) {
        for (QAction* item : Items(id)) item->setChecked(checked);
    });
    for (QAction* item : Items(id)) UpdateItem(*item, id);
}

bool CommandUI::Route(unsigned id) {
    if (!m_router.HasCmdHandler(id, CmdCode::Command)) return false;
    m_router.OnCmdMsg(id, CmdCode::Command);
    return true;
}

void CommandUI::Update() {
    std::erase_if(m_items, [](const auto& item) { return item.first.isNull(); });
    for (const auto& [action, id] : m_items) UpdateItem(*action, id);
}

void CommandUI::UpdateItem(QAction& action, unsigned id) const {
    action.setEnabled(m_router.HasCmdHandler(id, CmdCode::Command));
    const auto source = std::ranges::find_if(
        m_checkSources, [id](const auto& check) { return check.second == id && check.first; });
    if (source == m_checkSources.end()) return;
    action.setCheckable(true);
    action.setChecked(source->first->isChecked());
}
