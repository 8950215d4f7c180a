#pragma once

// CDocument: the data a document template shows in its view, with its file's
// path and its title. Opening and saving run Serialize over the file; a save
// goes through a temporary file that replaces the old one only once complete.
// A document here never marks itself modified, so no command asks to save.

#include <string>
#include <string_view>

#include "platform/core/cmd_target.h"

class CArchive;
class CSingleDocTemplate;

class CDocument : public CCmdTarget {
public:
    CDocument();
    ~CDocument() override;

    // Re-initialises the document as a new one: contents dropped, no path.
    virtual bool OnNewDocument();

    // Reads the document from `pathName`. When the file cannot be read a
    // message box names it and the reason, and the document is left as it was.
    // Opening never waits on the file: a pipe or a device opens like a file.
    virtual bool OnOpenDocument(const std::string& pathName);

    // Writes the document to `pathName`; on failure a message box names the
    // file and the reason, and any previous file there is left as it was.
    // A folder, pipe or device there is refused rather than replaced, and so
    // is a name that is not UTF-8, which Qt's files cannot be saved under.
    virtual bool OnSaveDocument(const std::string& pathName);

    // Moves the document's data to or from the archive's file.
    virtual void Serialize(CArchive& ar);

    // Drops the contents before a New or an Open; the base has none.
    virtual void DeleteContents();

    const std::string& GetPathName() const { return m_strPathName; }

    // Makes `pathName`, resolved by AfxFullPath, the document's file, titles
    // the document with the file's name and, when asked, adds it to the
    // recent-file list of the application that owns the document's template.
    virtual void SetPathName(const std::string& pathName, bool addToMRU = true);

    const std::string& GetTitle() const { return m_strTitle; }

    // Sets the title and updates the frame that shows the document.
    virtual void SetTitle(std::string_view title);

    CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    // Save: to the document's file, or through Save As when it has none.
    bool DoFileSave();

    // Saves to `pathName`, or to a file chosen in the application's save
    // dialog when it is empty; with `replace` the saved file becomes the
    // document's file.
    bool DoSave(const std::string& pathName, bool replace = true);

protected:
    void OnFileSave();
    void OnFileSaveAs();

    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override;

private:
    friend class CSingleDocTemplate;

    static const MessageEntry messageEntries[];

    std::string m_strPathName;
    std::string m_strTitle;
    CSingleDocTemplate* m_pDocTemplate = nullptr;
};
