#pragma once
// CWnd: the window base. It owns or refers to its QWidget, finds child
// controls by their numeric id, runs the data exchange in one direction and
// shows message boxes.

#include <memory>
#include <string>
#include <string_view>

#include "cmd_target.h"

class QWidget;
class CDataExchange;
class CFrameWnd;

// Message box types (combinable: one button set, one icon) and results.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_OKCANCEL = 0x01;
inline constexpr unsigned MB_YESNO = 0x04;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;

// What a window's pre-create step may adjust before its widget is made.
struct CREATESTRUCT {
    int x = 0, y = 0, cx = 0, cy = 0;  // pixels; 0 leaves the platform's default
    unsigned style = 0;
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

    // A modal message box over this window. No caption: the application's
    // title. Returns the button that dismissed it (IDOK, ...).
    int MessageBox(std::string_view text, const char* caption = nullptr, unsigned type = MB_OK);

    // The frame window this window lives in; null when none.
    CFrameWnd* GetParentFrame() const;

    void ShowWindow(int cmdShow);
    void UpdateWindow();

    std::string GetWindowText() const;
    void SetWindowText(std::string_view text);

    // Help Topics: shows the help file's contents.
    void OnHelpFinder();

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
};

// The application's main window, the parent of modal dialogs that name none.
CWnd* AfxGetMainWnd();
void AfxSetMainWnd(CWnd* wnd);

// The application's title: the caption of message boxes that name none.
std::string AfxGetAppName();
void AfxSetAppName(std::string_view name);
