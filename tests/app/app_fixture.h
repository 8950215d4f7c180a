#pragma once
// The application as a user starts it, headless: a CQuilApp whose settings
// and files live in temporary folders of their own, started with a given
// command line, driven through the command routing of its main frame, with
// helpers that read and type into the form, write readings files and answer
// Qt's file dialog and message boxes.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QByteArray>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/quil_app.h"
#include "app/quil_doc.h"
#include "calc/bridge_solver.h"
#include "calc/number_text.h"
#include "calc/readings_file.h"
#include "platform/core/recent_file_list.h"
#include "platform/core/resources.h"
#include "platform/docview/document.h"
#include "platform/docview/frame_wnd.h"
#include "platform/docview/view.h"
#include "res/resource.h"
#include "res/resource_table.h"
#include "tests/support/controls.h"
#include "tests/support/modal.h"
#include "tests/support/result_fields.h"

// Answers Qt's file dialog as a user does: with the focus in its file-name
// box, types `path` over what is there and presses Enter.
inline std::function<void(QWidget*)> TypeFileName(const QString& path) {
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << "not a file dialog: " << modal->windowTitle().toStdString();
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        // The dialog follows the typed name in its file list only while the
        // box has the focus, as it has for a user.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, path);
        // The completion list, when typing opened it, would take the Enter.
        if (edit->completer() && edit->completer()->popup()) edit->completer()->popup()->hide();
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

// Readings other than the start-up ones.
inline quil::BridgeReadings OtherReadings() {
    quil::BridgeReadings readings;
    readings.resistance1 = 47.5;
    readings.dialReactance2 = 120;
    readings.dialOffset3 = 2.5;
    readings.frequencyMhz = 14.2;
    return readings;
}

// What the form shows of these readings: each in its edit and, when asked
// for, their results as Compute gives them; else no results.
inline std::map<unsigned, QString> FormTextsOf(const quil::BridgeReadings& readings, bool results) {
    const std::pair<unsigned, double> edits[] = {
        {IDC_R1, readings.resistance1},      {IDC_X1, readings.dialReactance1},
        {IDC_R2, readings.resistance2},      {IDC_X2, readings.dialReactance2},
        {IDC_R3, readings.resistance3},      {IDC_X3, readings.dialReactance3},
        {IDC_OFFSET1, readings.dialOffset1}, {IDC_OFFSET2, readings.dialOffset2},
        {IDC_OFFSET3, readings.dialOffset3}, {IDC_FREQUENCY, readings.frequencyMhz},
    };
    std::map<unsigned, QString> texts;
    for (const ControlTemplate& row : AfxFindDialogTemplate(IDD_QUIL_FORM)->controls) {
        if (row.kind == ControlKind::ResultField) texts[row.id] = QString();
    }
    for (const auto& [id, value] : edits)
        texts[id] = QString::fromStdString(quil::FormatGeneralNumber(value));
    if (results) {
        const quil::LoadSolution s = quil::SolveThreeTerminalLoad(readings);
        for (const auto& [id, text] : quil::test::ResultFieldTexts(s)) {
            texts[id] = QString::fromStdString(text);
        }
    }
    return texts;
}

// Answers a message box with one of its buttons, as a click on it does.
inline std::function<void(QWidget*)> ClickButton(QMessageBox::StandardButton button) {
    return [button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << "not a message box: " << modal->windowTitle().toStdString();
        ASSERT_NE(box->button(button), nullptr);
        box->button(button)->click();
    };
}

// A test name from a case's words: "a read-only file" gives "AReadOnlyFile".
inline std::string CaseName(const char* words) {
    std::string name;
    bool wordStart = true;
    for (const char* p = words; *p; ++p) {
        const unsigned char ch = static_cast<unsigned char>(*p);
        if (!std::isalnum(ch)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(ch)) : static_cast<char>(ch);
        wordStart = false;
    }
    return name;
}

// The reason a file message gives: words of the program's own or of Qt's,
// which Qt does not translate, or the C library's text for an error code,
// which follows the locale the tests run in.
struct Reason {
    Reason(const char* words) : words(words) {}
    static Reason OfError(int code) {
        Reason reason("");
        reason.error = code;
        return reason;
    }

    // What the message holds: the words, or the C library's text for the
    // code less its first letter, which the message capitalises.
    std::string Text() const {
        if (error == 0) return words;
        return QString::fromLocal8Bit(std::strerror(error)).mid(1).toStdString();
    }

    const char* words;
    int error = 0;
};

// What a test sees of a file without reading more than a little of it:
// whether it is there, its kind, its size and, when it is a small regular
// file, its bytes. Two states are equal when nothing visible changed.
struct FileState {
    std::string kind;  // "missing", "file", "folder", "pipe", "device" or "other"
    long long size = 0;
    QByteArray content;

    bool operator==(const FileState&) const = default;
    friend void PrintTo(const FileState& state, std::ostream* os) {
        *os << state.kind << " of " << state.size << " bytes";
        if (!state.content.isEmpty()) *os << " \"" << state.content.toStdString() << '"';
    }
};

inline FileState StateOf(const QString& path) {
    constexpr long long kSmall = 1 << 20;
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return {"missing", 0, {}};
    FileState state{"other", static_cast<long long>(info.st_size), {}};
    if (S_ISREG(info.st_mode)) {
        state.kind = "file";
        QFile file(path);
        if (state.size <= kSmall && file.open(QIODevice::ReadOnly)) state.content = file.readAll();
    } else if (S_ISDIR(info.st_mode)) {
        state = {"folder", 0, {}};
    } else if (S_ISFIFO(info.st_mode)) {
        state.kind = "pipe";
    } else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
        state.kind = "device";
    }
    return state;
}

// What the main window shows of the application: the form's texts, the
// window title, the document's file and the recent-file list.
struct Shown {
    std::map<unsigned, QString> form;
    std::string title;
    std::string pathName;
    std::vector<std::string> recentFiles;

    bool operator==(const Shown&) const = default;
    friend void PrintTo(const Shown& shown, std::ostream* os) {
        *os << "title \"" << shown.title << "\", file \"" << shown.pathName << "\", recent "
            << ::testing::PrintToString(shown.recentFiles) << ", form "
            << ::testing::PrintToString(shown.form);
    }
};

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        AfxSetResources(QuilResources());
        ASSERT_TRUE(m_settings.isValid());
        ASSERT_TRUE(m_files.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }

    void TearDown() override { m_app.reset(); }

    // Makes the application object and runs its start-up over `arguments`
    // (the command line after the program's name).
    bool Start(std::vector<std::string> arguments = {}) {
        m_app = std::make_unique<CQuilApp>();
        m_app->m_arguments = std::move(arguments);
        return m_app->InitInstance();
    }

    // Start, failing the test (rather than waiting for an answer) when a
    // message box comes up.
    bool StartQuietly(std::vector<std::string> arguments = {}) {
        bool started = false;
        quil::test::ExpectNoModal([&] { started = Start(std::move(arguments)); });
        return started;
    }

    // Opens `path` as the document, through the application as the recent-file
    // entries and the command line do; fails the test when a message comes up.
    bool Open(const QString& path) {
        bool opened = false;
        quil::test::ExpectNoModal(
            [&] { opened = m_app->OpenDocumentFile(path.toStdString()) != nullptr; });
        return opened;
    }

    CFrameWnd* Frame() const { return m_app ? dynamic_cast<CFrameWnd*>(AfxGetMainWnd()) : nullptr; }

    // Sends a command as a menu item does: into the main frame's routing.
    bool Route(unsigned id) { return Frame()->OnCmdMsg(id, CmdCode::Command); }

    std::string Title() const { return Frame()->GetWindowText(); }

    std::vector<std::string> RecentFiles() const {
        return m_app->GetRecentFileList()->GetEntries();
    }

    QString FilePath(const QString& name) const { return m_files.filePath(name); }

    // A file in the temporary folder holding `content`; its absolute path.
    QString MakeFile(const QString& name, const QByteArray& content = {}) const {
        QFile file(FilePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(content);
        return QFileInfo(file).absoluteFilePath();
    }

    // The readings file of `readings`, as Save writes it.
    static QByteArray ReadingsFile(const quil::BridgeReadings& readings = {}) {
        return QByteArray::fromStdString(quil::FormatReadingsFile(readings));
    }

    CQuilDoc* Document() const { return dynamic_cast<CQuilDoc*>(Frame()->GetActiveDocument()); }

    static QByteArray ContentOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    QString SettingsFile() const {
        return m_settings.filePath("Local AppWizard-Generated Applications/Quil.conf");
    }

    Shown WhatIsShown() const {
        return {FormTexts(), Title(), Frame()->GetActiveDocument()->GetPathName(), RecentFiles()};
    }

    QWidget* Control(unsigned id) const {
        return quil::test::Control(*Frame()->GetActiveView(), id);
    }

    // Every edit and result field of the form with what it shows.
    std::map<unsigned, QString> FormTexts() const {
        std::map<unsigned, QString> texts;
        for (const ControlTemplate& row : AfxFindDialogTemplate(IDD_QUIL_FORM)->controls) {
            if (row.kind == ControlKind::Edit || row.kind == ControlKind::ResultField) {
                texts[row.id] = Control(row.id)->property("text").toString();
            }
        }
        return texts;
    }

    void Type(unsigned id, const QString& text) {
        quil::test::TypeInto(*Frame()->GetActiveView(), id, text);
    }

    void ClickCompute() { QTest::mouseClick(Control(IDC_COMPUTE), Qt::LeftButton); }

    // Types readings other than the start-up ones and computes, so that the
    // form holds values and results of the user's own.
    void TypeAndCompute() {
        Type(IDC_R1, "250");
        Type(IDC_FREQUENCY, "7.1");
        quil::test::ExpectNoModal([&] { ClickCompute(); });
        ASSERT_EQ(Control(IDC_R1)->property("text").toString(), "250");
        ASSERT_FALSE(Control(IDC_ZNET_MAG)->property("text").toString().isEmpty());
    }

    QTemporaryDir m_settings;
    QTemporaryDir m_files;
    std::unique_ptr<CQuilApp> m_app;
};
