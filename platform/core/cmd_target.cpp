#include "platform/core/cmd_target.h"

const CCmdTarget::MessageMap CCmdTarget::messageMap{nullptr, {}};

const CCmdTarget::MessageMap* CCmdTarget::GetMessageMap() const { return &messageMap; }

CCmdTarget::Handler CCmdTarget::FindHandler(unsigned id, CmdCode code) const {
    for (const MessageMap* map = GetMessageMap(); map; map = map->base) {
        for (const MessageEntry& entry : map->entries) {
            if (entry.code == code && entry.id == id) return entry.handler;
        }
    }
    return nullptr;
}

bool CCmdTarget::OnCmdMsg(unsigned id, CmdCode code) {
    const Handler handler = FindHandler(id, code);
    if (!handler) return false;
    (this->*handler)();
    return true;
}

bool CCmdTarget::HasCmdHandler(unsigned id, CmdCode code) const {
    return FindHandler(id, code) != nullptr;
}
