#pragma once
// CWnd: the window base. It owns or refers to its QWidget, finds child
// controls by their numeric id, runs the data exchange in one direction,
// shows message boxes and carries the help context its help topic is found by.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/cmd_target.h"
#include "platform/core/standard_ids.h"

class QWidget;
class CDataExchange;

// Message box types (combinable: the buttons, an icon).
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_YESNOCANCEL = 0x03;
inline constexpr unsigned MB_ICONWARNING = 0x30;

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

// What a window's pre-create step may adjust before its widget is made.
struct CREATESTRUCT {
    int cx = 0, cy = 0;  // size in pixels; 0 leaves the platform's default
    std::string name;
};

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    // The window's widget; null before it is created.
    QWidget* GetWidget() const;

    // The window that owns `widget`; null when no CWnd does.
    static CWnd* FromHandle(const QWidget* widget);

    // The child control made from the template row with this id; null when none.
    QWidget* GetDlgItem(unsigned id) const;

    // Runs DoDataExchange once: reading the controls into the fields with
    // validation (true) or writing the fields into the controls (false).
    // Returns false when reading stopped at a rejected control.
    bool UpdateData(bool saveAndValidate = true);

    // A modal message box over this window with one OK button, or with Yes,
    // No and Cancel (MB_YESNOCANCEL; Yes the default, Escape and the close box
    // Cancel). No caption: the application's name. Returns the button
    // pressed: IDOK, or IDYES, IDNO or IDCANCEL.
    int MessageBox(std::string_view text, const char* caption = nullptr, unsigned type = MB_OK);

    void ShowWindow(int cmdShow);
    void UpdateWindow();

    std::string GetWindowText() const;
    void SetWindowText(std::string_view text);

    // The id that help on this window looks its topic up by; 0 (the
    // default) when the window has no topic of its own.
    void SetWindowContextHelpId(unsigned id) { m_helpContextId = id; }
    unsigned GetWindowContextHelpId() const { return m_helpContextId; }

    // Lets a window adjust its creation parameters; the base changes nothing.
    virtual bool PreCreateWindow(CREATESTRUCT& cs);

protected:
    // The window's field/control pairs, in a fixed order; the base has none.
    virtual void DoDataExchange(CDataExchange* pDX);

    // Makes `widget` this window's widget. The window deletes it when it is
    // destroyed, unless Qt deleted it first along with its parent.
    void AttachWidget(QWidget* widget);

    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    unsigned m_helpContextId = 0;
};

// The application's main window, the parent of modal dialogs and message
// boxes that name none; null until the first frame is made, and again once
// it is gone.
CWnd* AfxGetMainWnd();
void AfxSetMainWnd(CWnd* wnd);

// A message box over the main window (or alone while there is none yet),
// captioned with the application's name.
int AfxMessageBox(std::string_view text, unsigned type = MB_OK);
