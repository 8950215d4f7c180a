#pragma once

// CWinApp: the application object. It names the application, keeps its
// settings (the recent-file list, the help file) under a settings key, owns
// the document templates, carries out the command line at start-up and
// answers the application-wide file commands. AfxWinMain runs it.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/standard_ids.h"
#include "platform/docview/template_owner.h"

class CCommandLineInfo;
class CDocument;
class CRecentFileList;
class CSingleDocTemplate;

class CWinApp : public TemplateOwner {
public:
    // The longest recent-file list there are commands for.
    static constexpr std::size_t kMaxRecentFiles = kMaxRecentFileCommands;

    // Names the application on QCoreApplication: `appName`, or without one
    // string 57344 of the resources, which must be registered before. The
    // name titles the main window, captions message boxes and names the
    // settings. The newest application object is the one AfxGetApp returns.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    // Start-up before the event loop; false ends the program with status 1.
    virtual bool InitInstance();

    // Clean-up after the event loop: stores the recent-file list. Returns
    // the program's exit status.
    virtual int ExitInstance();

    // The event loop; returns when the main window has closed, or when
    // SIGTERM or SIGHUP asks the program to end. The recent-file list is
    // stored as soon as the main window closes, the desktop session ends or
    // such a signal comes, so that nothing after loses it.
    virtual int Run();

    // The signal that ended the event loop; 0 when none did.
    int GetEndingSignal() const { return m_endingSignal; }

    // Kept for the classic start-up sequence; it does nothing, since Qt draws
    // every control in its style's 3-D look.
    void Enable3dControls();

    // The organisation under which the settings are stored; the application
    // part is the application's name.
    void SetRegistryKey(std::string_view key);

    // Reads the standard settings: the recent-file list, of at most `maxMRU`
    // entries (kMaxRecentFiles at most), which SaveStdProfileSettings stores
    // back; and the help file, the "File" entry of section "Help" when set,
    // else the one installed with the program, <program dir>/../share/
    // <program>/help/<program>.html (the build tree keeps a copy at the same
    // place).
    void LoadStdProfileSettings(unsigned maxMRU = 4);

    // Stores the recent-file list in the settings, unless it is as this run
    // last stored it (the window's close and the exit both ask). When they
    // cannot be written, one line on standard error says so, once in a run.
    void SaveStdProfileSettings();

    // A text entry of the application's settings; `defaultValue` when unset.
    std::string GetProfileString(std::string_view section, std::string_view entry,
                                 std::string_view defaultValue = {}) const;
    void WriteProfileString(std::string_view section, std::string_view entry,
                            std::string_view value);

    // Takes ownership and becomes the template's owner; New and Open use the
    // first template added.
    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate);

    // Feeds the command line in m_arguments to `info`, one ParseParam call
    // for each option nobody knows, then one for each file name.
    void ParseCommandLine(CCommandLineInfo& info);

    // Carries out what `info` asks for; false when it failed.
    bool ProcessShellCommand(CCommandLineInfo& info);

    // Opens `pathName` as the document of the first template; null on failure.
    virtual CDocument* OpenDocumentFile(const std::string& pathName);

    void AddToRecentFileList(const std::string& pathName) override;

    // Null until LoadStdProfileSettings has run.
    const CRecentFileList* GetRecentFileList() const override { return m_recentFileList.get(); }

    // Destroys every template's document with its frame and view.
    void CloseAllDocuments();

    // Asks about each document's unsaved changes (CDocument::SaveModified);
    // false when one answer stops the command that asked.
    bool SaveAllModified();

    // The file dialog over the main window.
    bool DoPromptFileName(std::string& fileName, bool openFileDialog) override;

    // The command-line arguments after the program's name (Qt's own options
    // removed), in the bytes they came in; AfxWinMain fills them in before
    // InitInstance.
    std::vector<std::string> m_arguments;

protected:
    // File New, File Open, Exit and the recent-file entries; New and Open
    // are for the application's own table to map. Each asks about unsaved
    // changes first (Open once a file is chosen; Exit through the main
    // window's close).
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    template <std::size_t Index>
    void OnOpenRecentFile() {
        OpenRecentFile(Index);
    }

    // Opens entry `index` of the recent-file list; an entry that cannot be
    // opened is dropped from the list, one not opened because the question
    // about unsaved changes stopped it stays.
    bool OpenRecentFile(std::size_t index);

    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override;

private:
    template <std::size_t... Index>
    static constexpr std::array<MessageEntry, 1 + sizeof...(Index)> MakeMessageEntries(
        std::index_sequence<Index...>);
    static const std::array<MessageEntry, 1 + kMaxRecentFiles> messageEntries;

    std::unique_ptr<CRecentFileList> m_recentFileList;
    std::vector<std::unique_ptr<CSingleDocTemplate>> m_templates;
    int m_exitCode = 0;
    int m_endingSignal = 0;
    bool m_toldSettingsUnwritable = false;
    std::optional<std::vector<std::string>> m_storedRecentFiles;
};

// The application object; null when there is none.
CWinApp* AfxGetApp();
