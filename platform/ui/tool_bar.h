#pragma once
// CToolBar: a row of command buttons cut from a toolbar's bitmap. A button
// routes its command through the frame and is enabled only while some table
// maps it. With tool tips each button shows its command's short name; with
// fly-by prompts the status bar shows the command's prompt while the pointer
// is over the button. Once docking is enabled it can be moved to any allowed
// side of the frame and floated.

#include <vector>

#include "platform/ui/control_bar.h"

// Toolbar control style: buttons drawn flat until the pointer is over them.
inline constexpr unsigned TBSTYLE_FLAT = 0x0800;

class CToolBar : public CControlBar {
public:
    CToolBar();
    ~CToolBar() override;

    // Creates the (empty) bar in the frame `parent`, on the side its
    // alignment names (the top when none). The bar redraws itself at the
    // size its place gives it, floating or docked.
    bool CreateEx(CWnd* parent, unsigned ctrlStyle = TBSTYLE_FLAT,
                  unsigned style = WS_VISIBLE | CBRS_ALIGN_TOP, unsigned id = AFX_IDW_TOOLBAR);

    // Adds the buttons of toolbar `resourceId`: each button's image is the
    // next one cut from the bitmap, left to right; separators take none.
    // False when the table has no such toolbar or the bitmap lacks images.
    bool LoadToolBar(unsigned resourceId);

    // Buttons and separators, in order; a separator's id is 0.
    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    unsigned GetItemID(int index) const;

private:
    unsigned m_ctrlStyle = 0;
    std::vector<unsigned> m_buttons;
};
