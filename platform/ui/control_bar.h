#pragma once

// CControlBar: the base of a frame's bars (toolbar, status bar). It holds the
// bar's styles and control id, lets the bar dock on the sides its docking
// style names, and enters the bar in its frame's bar list, where the View
// commands find it by id.

#include <Qt>

#include "platform/ui/wnd.h"

class DockSite;
class QAction;

// The window style a bar is created with: shown at once.
inline constexpr unsigned WS_VISIBLE = 0x10000000;

// Bar styles: the sides a bar is aligned or may dock to, and what a toolbar
// offers. Qt's bars draw their own borders and grippers and size themselves
// to their place.
inline constexpr unsigned CBRS_ALIGN_LEFT = 0x1000;
inline constexpr unsigned CBRS_ALIGN_TOP = 0x2000;
inline constexpr unsigned CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr unsigned CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr unsigned CBRS_ALIGN_ANY = 0xF000;
inline constexpr unsigned CBRS_TOOLTIPS = 0x0010;
inline constexpr unsigned CBRS_FLYBY = 0x0020;

// The toolbar area of the first side that `style` names (CBRS_ALIGN_*: top,
// bottom, left, right), the top when it names none.
Qt::ToolBarArea AfxToolBarArea(unsigned style);

class CControlBar : public CWnd {
public:
    CControlBar();
    ~CControlBar() override;

    // The sides the bar may dock on (CBRS_ALIGN_*): a toolbar can be moved
    // by its gripper to the sides that both it and its frame allow, and
    // floated; with none it stays where it is. A status bar stays at the
    // bottom whatever it says.
    void EnableDocking(unsigned dockStyle);

    unsigned GetBarStyle() const { return m_style; }
    unsigned GetDockingStyle() const { return m_dockStyle; }
    unsigned GetDlgCtrlID() const { return m_id; }

    // Whether the bar is shown in its frame (also while the frame is hidden).
    bool IsVisible() const;

    // The checkable action that follows whether the bar is shown; a toolbar's
    // is Qt's toggle action, which the frame's bar menu offers too.
    QAction& GetViewAction() const { return *m_viewAction; }

    // The frame the bar belongs to; null before it is created or after the
    // frame went.
    DockSite* GetDockingFrame() const { return m_dockSite; }

protected:
    // Makes `widget` the bar's widget and enters the bar in the list of
    // `parent`, which must be a created frame. False (and `widget` deleted)
    // when it is not.
    bool CreateBar(CWnd* parent, QWidget* widget, unsigned style, unsigned id);

private:
    friend class DockSite;

    // Gives the bar's widget the docking that the bar and its frame allow.
    void ApplyDocking();

    DockSite* m_dockSite = nullptr;
    QAction* m_viewAction = nullptr;  // the widget's
    unsigned m_style = 0;
    unsigned m_dockStyle = 0;
    unsigned m_id = 0;
};
