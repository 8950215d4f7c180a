#pragma once

// CSingleDocTemplate: ties one document class, one frame class and one view
// class to a resource id. It makes one document, one frame and one view the
// first time a document is opened or made, owns them, and reuses them for
// every later New and Open until they are closed at exit. The application that
// adds it is its owner.

#include <memory>
#include <string>

class CDocument;
class CFrameWnd;
class CView;
class TemplateOwner;

// Names a class for a document template to create: RuntimeClass<CMyDoc>{}.
template <class T>
struct RuntimeClass {};

class CSingleDocTemplate {
public:
    // The fields of the document string (the resource's string, fields
    // separated by newlines), in this order.
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    using DocumentFactory = std::unique_ptr<CDocument> (*)();
    using FrameFactory = std::unique_ptr<CFrameWnd> (*)();
    using ViewFactory = std::unique_ptr<CView> (*)();

    CSingleDocTemplate(unsigned resourceId, DocumentFactory newDocument, FrameFactory newFrame,
                       ViewFactory newView);

    template <class Doc, class Frame, class View>
    CSingleDocTemplate(unsigned resourceId, RuntimeClass<Doc>, RuntimeClass<Frame>,
                       RuntimeClass<View>)
        : CSingleDocTemplate(resourceId, &Make<CDocument, Doc>, &Make<CFrameWnd, Frame>,
                             &Make<CView, View>) {}

    ~CSingleDocTemplate();
    CSingleDocTemplate(const CSingleDocTemplate&) = delete;
    CSingleDocTemplate& operator=(const CSingleDocTemplate&) = delete;

    // One field of the document string; false (and empty) when it is empty.
    bool GetDocString(std::string& text, DocStringIndex index) const;

    // New (null) or Open (a path) over the one document: makes the document,
    // frame and view the first time; Open reads the file, New re-initialises
    // the document; then the view's initial update runs and the frame's title
    // follows. Null when it fails: a message box has said why, and what was
    // made for this call is gone again. Showing the frame is left to the caller.
    CDocument* OpenDocumentFile(const char* pathName);

    // The document's title when it has no file: the document-name field, else "Untitled".
    void SetDefaultTitle(CDocument* document) const;

    // Destroys the view, the frame and the document.
    void CloseAllDocuments();

    CDocument* GetDocument() const { return m_document.get(); }
    CFrameWnd* GetFrame() const { return m_frame.get(); }

    // The application the template belongs to; null until one adds it.
    TemplateOwner* GetOwner() const { return m_owner; }
    void SetOwner(TemplateOwner* owner) { m_owner = owner; }

private:
    template <class Base, class T>
    static std::unique_ptr<Base> Make() {
        return std::make_unique<T>();
    }

    bool CreateFrame();

    unsigned m_resourceId;
    TemplateOwner* m_owner = nullptr;
    std::string m_docString;
    DocumentFactory m_newDocument;
    FrameFactory m_newFrame;
    ViewFactory m_newView;
    // Declared so that the view goes first and the document last.
    std::unique_ptr<CDocument> m_document;
    std::unique_ptr<CFrameWnd> m_frame;
    std::unique_ptr<CView> m_view;
};
