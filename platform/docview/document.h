#pragma once

// CDocument: the data a document template shows in its view, with its file's
// path, its title and whether it has changes not yet saved. Opening and
// saving run Serialize over the file; a save goes through a temporary file
// that replaces the old one only once complete. New, Open and closing the
// window ask about unsaved changes first (SaveModified).

#include <string>
#include <string_view>

#include "platform/core/cmd_target.h"

class CArchive;
class CFrameWnd;
class CSingleDocTemplate;

class CDocument : public CCmdTarget {
public:
    CDocument();
    ~CDocument() override;

    // Re-initialises the document as a new one: contents dropped, no path,
    // no changes.
    virtual bool OnNewDocument();

    // Reads the document from `pathName` (at most kMaxFileSize bytes) through
    // Serialize. When the file cannot be read, or Serialize refuses it, a
    // message box names the file and the reason, and the document is left as
    // it was: Serialize must take nothing from a file it refuses. Opening
    // never waits on the file: a pipe nobody writes into reads as empty, and
    // one still being written to, or a device, is refused once what it holds
    // now is read. An opened document has no changes.
    virtual bool OnOpenDocument(const std::string& pathName);

    // Writes the document to `pathName` through Serialize; the file is
    // replaced only when Serialize records no fault. On failure a message
    // box names the file and the reason, and any previous file there is left
    // as it was. A folder, pipe or device there is refused rather than
    // replaced, and so is a name that is not UTF-8, which Qt's files cannot be
    // saved under. A saved document has no changes.
    virtual bool OnSaveDocument(const std::string& pathName);

    // Moves the document's data to or from the archive's file; a fault goes
    // into the archive.
    virtual void Serialize(CArchive& ar);

    // Drops the contents before a New; the base has none.
    virtual void DeleteContents();

    // The most bytes a document's file may hold: more than any document of
    // this program needs, and a bound on what a huge file or an endless
    // device costs to open.
    static constexpr long long kMaxFileSize = 1 << 20;

    // Whether the document has changes that are not in its file.
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // Asks "Save changes to NAME?" (Yes, No, Cancel) when the document has
    // changes, NAME being its file or, without one, its title. Yes saves as
    // Save does. False when the command that asked must stop: Cancel, or a
    // save that failed.
    virtual bool SaveModified();

    // Whether `frame`, which shows the document, may close: SaveModified.
    virtual bool CanCloseFrame(CFrameWnd* frame);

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
    virtual bool DoSave(const std::string& pathName, bool replace = true);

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
    bool m_bModified = false;
};
