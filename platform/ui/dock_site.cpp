#include "platform/ui/dock_site.h"

#include <algorithm>

#include "platform/ui/command_ui.h"
#include "platform/ui/control_bar.h"

DockSite::~DockSite() {
    for (CControlBar* bar : m_controlBars) bar->m_dockSite = nullptr;
}

void DockSite::EnableDocking(unsigned dockStyle) {
    m_dockStyle = dockStyle & CBRS_ALIGN_ANY;
    for (CControlBar* bar : m_controlBars) bar->ApplyDocking();
}

CControlBar* DockSite::GetControlBar(unsigned id) const {
    const auto it = std::ranges::find(m_controlBars, id, &CControlBar::GetDlgCtrlID);
    return it == m_controlBars.end() ? nullptr : *it;
}

void DockSite::AddControlBar(CControlBar* bar) {
    m_controlBars.push_back(bar);
    GetCommandUI().BindCheck(bar->GetDlgCtrlID(), bar->GetViewAction());
}

void DockSite::RemoveControlBar(CControlBar* bar) { std::erase(m_controlBars, bar); }
