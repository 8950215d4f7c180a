#pragma once
// CControlBar: the base of a frame's bars (toolbar, status bar). It holds the
// bar's styles and control id, lets the bar dock on the sides its docking
// style names, and enters the bar in its frame's bar list, where the View
// commands find it by id.

#include "wnd.h"

// Window styles a bar is created with.
inline constexpr unsigned WS_CHILD = 0x40000000;
inline constexpr unsigned WS_VISIBLE = 0x10000000;

// Bar styles: the sides a bar is aligned or may dock to, the borders it
// draws, and what a toolbar offers.
inline constexpr unsigned CBRS_ALIGN_LEFT = 0x1000;
inline constexpr unsigned CBRS_ALIGN_TOP = 0x2000;
inline constexpr unsigned CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr unsigned CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr unsigned CBRS_ALIGN_ANY = 0xF000;
inline constexpr unsigned CBRS_BORDER_LEFT = 0x0100;
inline constexpr unsigned CBRS_BORDER_TOP = 0x0200;
inline constexpr unsigned CBRS_BORDER_RIGHT = 0x0400;
inline constexpr unsigned CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr unsigned CBRS_TOOLTIPS = 0x0010;
inline constexpr unsigned CBRS_FLYBY = 0x0020;
inline constexpr unsigned CBRS_SIZE_DYNAMIC = 0x0080;
inline constexpr unsigned CBRS_GRIPPER = 0x00400000;
inline constexpr unsigned CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr unsigned CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
inline constexpr unsigned CBRS_LEFT = CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT;
inline constexpr unsigned CBRS_RIGHT = CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT;

// The control ids of a frame's standard bars (also the View commands that
// show and hide them).
inline constexpr unsigned AFX_IDW_TOOLBAR = 0xE800;     // 59392
inline constexpr unsigned AFX_IDW_STATUS_BAR = 0xE801;  // 59393

class CControlBar : public CWnd {
public:
    CControlBar();
    ~CControlBar() override;

    // The sides the bar may dock on (CBRS_ALIGN_*): a toolbar can be moved
    // by its gripper to the sides that both it and its frame allow, and
    // floated; with none it stays where it is. A status bar stays at the
    // bottom whatever it says.
    void EnableDocking(unsigned dockStyle);

    unsigned GetBarStyle() const { return m_dwStyle; }
    unsigned GetDockingStyle() const { return m_dwDockStyle; }
    unsigned GetDlgCtrlID() const { return m_nID; }

    // Whether the bar is shown in its frame (also while the frame is hidden).
    bool IsVisible() const;

    // The frame the bar belongs to; null before it is created or after the
    // frame went.
    CFrameWnd* GetDockingFrame() const { return m_pDockSite; }

protected:
    // Makes `widget` the bar's widget and enters the bar in the list of
    // `parent`, which must be a created frame. False (and `widget` deleted)
    // when it is not.
    bool CreateBar(CWnd* parent, QWidget* widget, unsigned style, unsigned id);

private:
    friend class CFrameWnd;

    // Gives the bar's widget the docking that the bar and its frame allow.
    void ApplyDocking();

    CFrameWnd* m_pDockSite = nullptr;
    unsigned m_dwStyle = 0;
    unsigned m_dwDockStyle = 0;
    unsigned m_nID = 0;
};
