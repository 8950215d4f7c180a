#include "platform/core/resources.h"

#include <algorithm>

#include "platform/core/translation.h"

namespace {

const ResourceTable* g_resources = nullptr;

template <class T>
const T* FindById(std::span<const T> entries, unsigned id) {
    const auto it = std::ranges::find(entries, id, &T::id);
    return it == entries.end() ? nullptr : &*it;
}

}  // namespace

void AfxSetResources(const ResourceTable& table) { g_resources = &table; }

const DialogTemplate* AfxFindDialogTemplate(unsigned id) {
    return g_resources ? FindById(g_resources->dialogs, id) : nullptr;
}

std::string AfxLoadString(unsigned id) {
    const StringResource* entry = g_resources ? FindById(g_resources->strings, id) : nullptr;
    return entry ? AfxTranslate(TextContext::String, entry->text) : std::string();
}

const MenuTemplate* AfxFindMenu(unsigned id) {
    return g_resources ? FindById(g_resources->menus, id) : nullptr;
}

const AcceleratorTable* AfxFindAccelerators(unsigned id) {
    return g_resources ? FindById(g_resources->accelerators, id) : nullptr;
}

const ToolbarTemplate* AfxFindToolbar(unsigned id) {
    return g_resources ? FindById(g_resources->toolbars, id) : nullptr;
}

const IconResource* AfxFindIcon(unsigned id) {
    return g_resources ? FindById(g_resources->icons, id) : nullptr;
}

const VersionInfo* AfxGetVersionInfo() { return g_resources ? g_resources->version : nullptr; }

const HelpTopic* AfxFindHelpTopic(unsigned id) {
    return g_resources ? FindById(g_resources->helpTopics, id) : nullptr;
}
