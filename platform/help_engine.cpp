#include "help_engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QToolButton>

#include "command_ui.h"
#include "control_bar.h"
#include "desktop_help_viewer.h"
#include "dialog_builder.h"
#include "form_view.h"
#include "resources.h"
#include "win_app.h"

namespace {

// The help context of the contents in the topic table.
constexpr unsigned kContentsContext = 0;

HelpViewer* g_viewer = nullptr;

HelpViewer& Viewer() {
    static DesktopHelpViewer desktop;
    return g_viewer ? *g_viewer : desktop;
}

}  // namespace

void AfxSetHelpViewer(HelpViewer* viewer) { g_viewer = viewer; }

std::string AfxGetHelpFilePath() {
    if (const CWinApp* app = AfxGetApp()) {
        const std::string setting = app->GetProfileString("Help", "File");
        if (!setting.empty()) return setting;
    }
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QString installed = QCoreApplication::applicationDirPath() + "/../share/" + program +
                              "/help/" + program + ".html";
    return QDir::cleanPath(installed).toStdString();
}

std::string AfxGetHelpTopic(unsigned contextId) {
    const HelpTopic* topic = AfxFindHelpTopic(contextId);
    return topic ? std::string(topic->anchor) : std::string();
}

std::string AfxGetHelpContentsTopic() { return AfxGetHelpTopic(kContentsContext); }

unsigned AfxGetHelpContext(const QWidget* widget) {
    if (!widget) return 0;
    if (const unsigned id = DialogBuilder::ControlId(widget)) return id;
    if (const auto* button = qobject_cast<const QToolButton*>(widget)) {
        return CommandUI::CommandOf(button->defaultAction());
    }
    const CWnd* wnd = CWnd::FromHandle(widget);
    if (const auto* bar = dynamic_cast<const CControlBar*>(wnd)) return bar->GetDlgCtrlID();
    if (const auto* form = dynamic_cast<const CFormView*>(wnd)) return form->GetTemplateId();
    return 0;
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
    const std::string file = AfxGetHelpFilePath();
    if (!QFileInfo(QString::fromStdString(file)).isFile()) {
        AfxMessageBox("The help file " + file + " cannot be found.", MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!Viewer().Show(file, topic)) {
        AfxMessageBox("The help file " + file + " cannot be opened.", MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}
