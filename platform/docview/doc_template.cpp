#include "platform/docview/doc_template.h"

#include <QtGlobal>
#include <utility>

#include "platform/core/resources.h"
#include "platform/core/translation.h"
#include "platform/docview/document.h"
#include "platform/docview/frame_wnd.h"
#include "platform/docview/view.h"
#include "platform/ui/wnd.h"

namespace {

// The platform's name for a document that has none of its own.
constexpr char kUntitledContext[] = "CDocTemplate";
constexpr char kUntitled[] = QT_TRANSLATE_NOOP("CDocTemplate", "Untitled");

}  // namespace

CSingleDocTemplate::CSingleDocTemplate(unsigned resourceId, DocumentFactory newDocument,
                                       FrameFactory newFrame, ViewFactory newView)
    : m_resourceId(resourceId),
      m_docString(AfxLoadString(resourceId)),
      m_newDocument(newDocument),
      m_newFrame(newFrame),
      m_newView(newView) {}

CSingleDocTemplate::~CSingleDocTemplate() { CloseAllDocuments(); }

bool CSingleDocTemplate::GetDocString(std::string& text, DocStringIndex index) const {
    std::size_t start = 0;
    for (int field = 0; field < index && start != std::string::npos; ++field) {
        const std::size_t newline = m_docString.find('\n', start);
        start = newline == std::string::npos ? newline : newline + 1;
    }
    text = start == std::string::npos
               ? std::string()
               : m_docString.substr(start, m_docString.find('\n', start) - start);
    return !text.empty();
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* document) const {
    std::string title;
    if (!GetDocString(title, docName)) title = AfxTranslate(kUntitledContext, kUntitled);
    document->SetTitle(title);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* pathName) {
    const bool created = !m_document;
    if (created) {
        m_document = m_newDocument();
        m_document->m_pDocTemplate = this;
    }

    // The file is read before a first frame is made, so that a file that
    // cannot be opened at start-up never shows a window, and its message has
    // no hidden window for its parent.
    CDocument* document = m_document.get();
    bool ok;
    if (pathName) {
        ok = document->OnOpenDocument(pathName);
    } else {
        SetDefaultTitle(document);
        ok = document->OnNewDocument();
    }
    if (!ok) {
        // What this call made goes again; a document already open stays as it was.
        if (created) CloseAllDocuments();
        return nullptr;
    }
    if (created && !CreateFrame()) {
        CloseAllDocuments();
        AfxMessageBox(AfxTranslate("CDocTemplate", "Failed to create the document window."),
                      MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    if (pathName) document->SetPathName(pathName);

    m_view->OnInitialUpdate();
    m_frame->OnUpdateFrameTitle();
    return document;
}

bool CSingleDocTemplate::CreateFrame() {
    m_view = m_newView();
    m_frame = m_newFrame();
    CCreateContext context{m_view.get(), m_document.get(), m_owner};
    if (!m_frame->LoadFrame(m_resourceId, &context)) return false;
    // The first frame made is the application's main window.
    if (!AfxGetMainWnd()) AfxSetMainWnd(m_frame.get());
    return true;
}

void CSingleDocTemplate::CloseAllDocuments() {
    if (m_frame && AfxGetMainWnd() == m_frame.get()) AfxSetMainWnd(nullptr);
    m_view.reset();
    m_frame.reset();
    m_document.reset();
}
