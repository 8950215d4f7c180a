#include "platform/ui/recent_file_menu.h"

#include <QAction>
#include <QDir>
#include <QFontMetrics>
#include <QMenu>
#include <algorithm>
#include <utility>

#include "platform/core/command_strings.h"
#include "platform/core/qt_text.h"
#include "platform/core/recent_file_list.h"
#include "platform/core/standard_ids.h"
#include "platform/ui/command_ui.h"

namespace {

// Longer paths are shortened in the middle, so that the menu stays readable.
constexpr int kMaxPathChars = 60;

// "&1 " to "&9 ", then "1&0 " as the classic menus number them, then no mnemonic.
QString EntryNumber(std::size_t index) {
    const QString number = QString::number(index + 1);
    if (index < 9) return u'&' + number;
    if (index == 9) return QStringLiteral("1&0");
    return number;
}

}  // namespace

RecentFileMenu::RecentFileMenu(QMenu& menu, QAction& placeholder, CommandUI& commands,
                               ListSource list)
    : QObject(&menu),
      m_menu(menu),
      m_placeholder(placeholder),
      m_commands(commands),
      m_list(std::move(list)) {
    connect(&menu, &QMenu::aboutToShow, this, &RecentFileMenu::Update);
    Update();
}

void RecentFileMenu::Update() {
    for (QAction* entry : m_entries) delete entry;
    m_entries.clear();

    const CRecentFileList* list = m_list ? m_list() : nullptr;
    const std::size_t count = list ? std::min(list->GetSize(), kMaxRecentFileCommands) : 0;
    m_placeholder.setVisible(count == 0);

    const QFontMetrics metrics(m_menu.font());
    for (std::size_t i = 0; i < count; ++i) {
        QString path = QDir::toNativeSeparators(PathToQString((*list)[i]));
        // Qt takes what follows a tab for the shortcut, and a line end would
        // break the entry: control characters are shown as spaces.
        for (QChar& c : path) {
            if (c.category() == QChar::Other_Control) c = u' ';
        }
        path =
            metrics.elidedText(path, Qt::ElideMiddle, metrics.averageCharWidth() * kMaxPathChars);
        path.replace(u'&', QStringLiteral("&&"));
        auto* entry = new QAction(EntryNumber(i) + u' ' + path, &m_menu);
        const unsigned id = ID_FILE_MRU_FILE1 + static_cast<unsigned>(i);
        entry->setStatusTip(QString::fromStdString(AfxLoadPrompt(id)));
        m_menu.insertAction(&m_placeholder, entry);
        m_commands.Add(entry, id);
        m_entries.push_back(entry);
    }
}
