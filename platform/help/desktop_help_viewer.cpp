#include "platform/help/desktop_help_viewer.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopHelpViewer::Show(const std::string& file, const std::string& topic) {
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(file));
    if (!topic.empty()) url.setFragment(QString::fromStdString(topic));
    return QDesktopServices::openUrl(url);
}
