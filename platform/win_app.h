#pragma once
// CWinApp: the application object. It names the application, keeps its
// settings (the recent-file list) under a settings key, owns the document
// templates, carries out the command line at start-up and answers the
// application-wide file commands. AfxWinMain runs it: it makes the Qt
// application, calls InitInstance, runs the event loop until the main window
// closes, closes the documents and calls ExitInstance.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cmd_target.h"

class CCommandLineInfo;
class CDocument;
class CRecentFileList;
class CSingleDocTemplate;
class CWnd;

class CWinApp : public CCmdTarget {
public:
    // The longest recent-file list there are commands for.
    static constexpr std::size_t kMaxRecentFiles = 16;

    // Without a name the application is named by string 57344 of the
    // resources, which must be registered before. The name becomes the
    // application title (AfxGetAppName). The newest application object is
    // the one AfxGetApp returns.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    // Start-up before the event loop; false ends the program with status 1.
    virtual bool InitInstance();

    // Clean-up after the event loop: stores the recent-file list (saying so
    // in one line on standard error when the settings cannot be written).
    // Returns the program's exit status.
    virtual int ExitInstance();

    // The event loop; returns when the main window has closed.
    virtual int Run();

    // Kept for the classic start-up sequence; it does nothing, since Qt draws
    // every control in its style's 3-D look.
    void Enable3dControls();

    // The organisation under which the settings are stored; the application
    // part is the application's name.
    void SetRegistryKey(std::string_view key);

    // Reads the recent-file list, of at most `maxMRU` entries (kMaxRecentFiles at most),
    // from the settings, each as an absolute path, once; it is stored back by ExitInstance.
    void LoadStdProfileSettings(unsigned maxMRU = 4);

    // A text entry of the application's settings; `defaultValue` when unset.
    std::string GetProfileString(std::string_view section, std::string_view entry,
                                 std::string_view defaultValue = {}) const;
    void WriteProfileString(std::string_view section, std::string_view entry,
                            std::string_view value);

    // Takes ownership; New and Open use the first template added.
    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate);

    // Feeds m_arguments to `info`, one ParseParam call each.
    void ParseCommandLine(CCommandLineInfo& info);

    // Carries out what `info` asks for; false when it failed.
    bool ProcessShellCommand(CCommandLineInfo& info);

    // Opens `pathName` as the document of the first template; null on failure.
    virtual CDocument* OpenDocumentFile(const std::string& pathName);

    // Puts the file, as an absolute path, first in the recent-file list.
    virtual void AddToRecentFileList(const std::string& pathName);

    // Null until LoadStdProfileSettings has run.
    const CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }

    // Destroys every template's document with its frame and view.
    void CloseAllDocuments();

    // Asks for a file name in the platform's file dialog (an existing file to
    // open, or a name to save to), starting from `fileName`. False when cancelled.
    bool DoPromptFileName(std::string& fileName, bool openFileDialog);

    // The main window: the frame of the first document, set by its template.
    CWnd* m_pMainWnd = nullptr;

    // The command-line arguments after the program's name (Qt's own options
    // removed); AfxWinMain fills them in before InitInstance.
    std::vector<std::string> m_arguments;

protected:
    // File New, File Open, Exit and the recent-file entries; New and Open
    // are for the application's own table to map.
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    template <std::size_t Index>
    void OnOpenRecentFile() {
        OpenRecentFile(Index);
    }

    // Opens entry `index` of the recent-file list; an entry that cannot be
    // opened is dropped from the list.
    bool OpenRecentFile(std::size_t index);

    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override;

private:
    template <std::size_t... Index>
    static constexpr std::array<MessageEntry, 1 + sizeof...(Index)> MakeMessageEntries(
        std::index_sequence<Index...>);
    static const std::array<MessageEntry, 1 + kMaxRecentFiles> messageEntries;

    void SaveStdProfileSettings() const;

    std::string m_appName;
    std::string m_registryKey;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::vector<std::unique_ptr<CSingleDocTemplate>> m_templates;
    int m_exitCode = 0;
};

// The application object; null when there is none.
CWinApp* AfxGetApp();

// A message box over the main window (or alone while there is none yet),
// captioned with the application title.
int AfxMessageBox(std::string_view text, unsigned type);

// One line on standard error after the program's name, for what the user
// should know but need not answer: the program goes on.
void AfxPrintNotice(std::string_view line);

// The program: --help and --version (from the resources' version record)
// print and return 0; with no display to show windows on, one line on
// standard error and 1; otherwise the application's run, returning its exit
// status.
int AfxWinMain(int argc, char** argv);
