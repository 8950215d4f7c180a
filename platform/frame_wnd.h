#pragma once
// CFrameWnd: the top-level window that hosts one view, routes commands
// (view, document, frame, application) and carries the title
// "document name - application title".

#include "wnd.h"

class CDocument;
class CView;

// What a frame needs to create its client: the view object (owned by the
// document template) and the document it shows.
struct CCreateContext {
    CView* m_pNewView = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
};

class CFrameWnd : public CWnd {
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
    virtual void RecalcLayout(bool notify = true);

    // Sets the client area (the view's place) to this size in pixels.
    void SetClientSize(int cx, int cy);
    void GetClientSize(int& cx, int& cy) const;

    // Sets the title from the active document's name and the application title.
    virtual void OnUpdateFrameTitle();

    // Routing: the active view (which tries its document), then this frame's
    // tables, then the application.
    bool OnCmdMsg(unsigned id, CmdCode code) override;
    bool HasCmdHandler(unsigned id, CmdCode code) const override;

protected:
    // The create event: 0 to go on, -1 to fail the creation.
    virtual int OnCreate(CREATESTRUCT* cs);

    // Creates the client view from the context.
    virtual bool OnCreateClient(CREATESTRUCT* cs, CCreateContext* context);

    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override;

private:
    // Everything the frame takes from its resource id besides the title
    // (the icon; the menu and accelerators belong here too).
    void LoadFrameResources(unsigned resourceId);

    CView* m_pActiveView = nullptr;
    CCreateContext* m_pCreateContext = nullptr;  // only while LoadFrame runs
    std::string m_strTitle;
};
