#include "platform/help/help_engine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QToolButton>

#include "platform/core/qt_text.h"
#include "platform/core/resources.h"
#include "platform/help/desktop_help_viewer.h"
#include "platform/ui/command_ui.h"
#include "platform/ui/dialog_builder.h"
#include "platform/ui/wnd.h"

namespace {

// The help context of the contents in the topic table.
constexpr unsigned kContentsContext = 0;

HelpViewer* g_viewer = nullptr;
std::string g_helpFile;

HelpViewer& Viewer() {
    static DesktopHelpViewer desktop;
    return g_viewer ? *g_viewer : desktop;
}

}  // namespace

void AfxSetHelpViewer(HelpViewer* viewer) { g_viewer = viewer; }

void AfxSetHelpFilePath(const std::string& path) { g_helpFile = path; }

const std::string& AfxGetHelpFilePath() { return g_helpFile; }

std::string AfxGetHelpTopic(unsigned contextId) {
    const HelpTopic* topic = AfxFindHelpTopic(contextId);
    return topic ? std::string(topic->anchor) : std::string();
}

std::string AfxGetHelpContentsTopic() { return AfxGetHelpTopic(kContentsContext); }

std::string AfxGetCommandHelpTopic(unsigned command) {
    std::string topic = command ? AfxGetHelpTopic(command) : std::string();
    return topic.empty() ? AfxGetHelpContentsTopic() : topic;
}

unsigned AfxGetHelpContext(const QWidget* widget) {
    if (!widget) return 0;
    if (const unsigned id = DialogBuilder::ControlId(widget)) return id;
    if (const auto* button = qobject_cast<const QToolButton*>(widget)) {
        return CommandUI::CommandOf(button->defaultAction());
    }
    const CWnd* wnd = CWnd::FromHandle(widget);
    return wnd ? wnd->GetWindowContextHelpId() : 0;
}

std::string AfxGetWidgetHelpTopic(const QWidget* widget) {
    for (const QWidget* up = widget; up; up = up->parentWidget()) {
        const unsigned context = AfxGetHelpContext(up);
        if (context == 0) continue;
        std::string topic = AfxGetHelpTopic(context);
        if (!topic.empty()) return topic;
    }
    return AfxGetHelpContentsTopic();
}

bool AfxShowHelp(const std::string& topic) {
    const std::string& file = g_helpFile;
    if (!QFileInfo(QString::fromStdString(file)).isFile()) {
        AfxMessageBox(
            QCoreApplication::translate("CHelpEngine", "The help file %1 cannot be found.")
                .arg(ToQString(file))
                .toStdString(),
            MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!Viewer().Show(file, topic)) {
        // The file is there: what is missing is a program that shows HTML.
        AfxMessageBox(QCoreApplication::translate(
                          "CHelpEngine",
                          "No program to show the help was found. The help is the file %1, "
                          "which a web browser can open.")
                          .arg(ToQString(file))
                          .toStdString(),
                      MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}
