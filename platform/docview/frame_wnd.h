#pragma once

// CFrameWnd: the top-level window that hosts one view and its bars, routes
// commands (view, document, frame, application), carries the title
// "document name - application title" and lets its document stop it closing.

#include <memory>

#include "platform/ui/dock_site.h"
#include "platform/ui/wnd.h"

class CControlBar;
class CDocument;
class CStatusBar;
class CView;
class TemplateOwner;

// What a frame needs to create its client: the view object (owned by the
// document template) and the document it shows; and the application that
// owns the template, which the frame's commands go on to after the frame and
// whose recent files its menu lists (null for a frame of no application).
struct CCreateContext {
    CView* m_pNewView = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    TemplateOwner* m_pOwner = nullptr;
};

class CFrameWnd : public CWnd, public DockSite {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the frame window with the resources of `resourceId` (title
    // string, menu, accelerators, icon, where the table has them), then its
    // client view from `context`. False when any step fails.
    virtual bool LoadFrame(unsigned resourceId, CCreateContext* context = nullptr);

    CView* GetActiveView() const;
    CDocument* GetActiveDocument() const;

    // Makes `view` the one this frame hosts (its widget becomes the client)
    // and the first stop of command routing; null forgets the current one.
    void SetActiveView(CView* view);

    // The application part of the window title; LoadFrame takes it from the
    // first line of the frame's resource string.
    std::string GetTitle() const;
    void SetTitle(std::string_view title);

    // Lays out the bars and the view inside the frame again.
    virtual void RecalcLayout();

    // Sets the client area (the view's place) to this size in pixels.
    void SetClientSize(int cx, int cy);
    void GetClientSize(int& cx, int& cy) const;

    // Sets the title from the active document's name and the application title.
    virtual void OnUpdateFrameTitle();

    // Routing: the active view (which tries its document), then this frame's
    // tables, then the application.
    bool OnCmdMsg(unsigned id, CmdCode code) override;
    bool HasCmdHandler(unsigned id, CmdCode code) const override;

    // The frame's menu items, accelerators and toolbar buttons.
    CommandUI& GetCommandUI() const override { return *m_commandUI; }

    QMainWindow* GetDockWindow() const override;

    // Docks `bar` (a toolbar) on `side` (one CBRS_ALIGN_* flag), or on the
    // side its own alignment names when `side` is 0.
    void DockControlBar(CControlBar* bar, unsigned side = 0);

    void ShowControlBar(CControlBar* bar, bool show);

    // The status bar that shows the prompts; null when the frame has none.
    CStatusBar* GetMessageBar() const;

    // Help: the help file's contents, help on the focused window's topic (the
    // contents when it has none), and the help mode that asks for help on the
    // next thing clicked.
    void OnHelpFinder();
    void OnHelp();
    void OnContextHelp();

protected:
    // The close event (the close box, Exit): whether the window may close,
    // which the active document decides (CanCloseFrame).
    virtual bool OnClose();

    // The create event: 0 to go on, -1 to fail the creation.
    virtual int OnCreate(CREATESTRUCT* cs);

    // Creates the client view from the context.
    virtual bool OnCreateClient(CREATESTRUCT* cs, CCreateContext* context);

    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override;

    // View Toolbar and View Status Bar: show or hide the bar.
    void OnViewToolBar();
    void OnViewStatusBar();

private:
    // Everything the frame takes from its resource id besides the title:
    // the icon, the menu and the accelerators.
    void LoadFrameResources(unsigned resourceId);

    void ToggleControlBar(unsigned id);

    class CloseFilter;

    CView* m_activeView = nullptr;
    TemplateOwner* m_owner = nullptr;
    CCreateContext* m_createContext = nullptr;  // only while LoadFrame runs
    std::string m_title;
    std::unique_ptr<CommandUI> m_commandUI;

    static const MessageEntry messageEntries[];
};
