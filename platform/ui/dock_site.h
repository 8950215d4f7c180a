#pragma once

// DockSite: a frame as its control bars see it. It keeps the frame's bars,
// where the View commands find them by id, and the sides it lets them dock
// on; the frame window built on it gives the main window the bars go into
// and the command items a toolbar's buttons join. A bar's id is also the
// command that shows and hides it, whose items carry a check mark while the
// bar is shown.

#include <vector>

class CControlBar;
class CommandUI;
class QMainWindow;

class DockSite {
public:
    DockSite(const DockSite&) = delete;
    DockSite& operator=(const DockSite&) = delete;

    // The window the bars are docked in; null before it is created.
    virtual QMainWindow* GetDockWindow() const = 0;

    // The frame's menu items, accelerators and toolbar buttons.
    virtual CommandUI& GetCommandUI() const = 0;

    // The sides of the frame that bars may dock on (CBRS_ALIGN_*); a bar docks
    // where both it and the frame allow.
    void EnableDocking(unsigned dockStyle);
    unsigned GetDockingStyle() const { return m_dockStyle; }

    // The bar with this control id; null when the frame has none.
    CControlBar* GetControlBar(unsigned id) const;

protected:
    DockSite() = default;
    // Bars that outlive the frame forget it.
    ~DockSite();

private:
    friend class CControlBar;

    void AddControlBar(CControlBar* bar);
    void RemoveControlBar(CControlBar* bar);

    std::vector<CControlBar*> m_controlBars;
    unsigned m_dockStyle = 0;
};
