#pragma once

// CView: a window that shows a document inside a frame. The frame creates it
// from its create context; the document template owns the object.

#include "platform/ui/wnd.h"

class CDocument;
class CFrameWnd;

class CView : public CWnd {
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const;

    // The frame window the view lives in; null when none.
    CFrameWnd* GetParentFrame() const;

    // Creates the view's widget as the client of `frame`, after PreCreateWindow.
    virtual bool Create(CFrameWnd* frame, CDocument* document);

    // Called once the view is in its frame, and again after every New or Open.
    virtual void OnInitialUpdate();

    // Routing: this view's tables, then its document's.
    bool OnCmdMsg(unsigned id, CmdCode code) override;
    bool HasCmdHandler(unsigned id, CmdCode code) const override;

protected:
    // Makes the view's widget inside `parent`; the base makes a plain widget.
    virtual QWidget* CreateViewWidget(QWidget* parent, const CREATESTRUCT& cs);

    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override;

private:
    CDocument* m_pDocument = nullptr;
};
