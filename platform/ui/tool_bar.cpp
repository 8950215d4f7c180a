#include "platform/ui/tool_bar.h"

#include <QAction>
#include <QBitmap>
#include <QCoreApplication>
#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "platform/core/command_strings.h"
#include "platform/core/qt_text.h"
#include "platform/core/resources.h"
#include "platform/ui/command_ui.h"
#include "platform/ui/dock_site.h"

namespace {

// Toolbar bitmaps paint the button face in light grey; it shows the bar's
// own background instead.
constexpr QRgb kButtonFace = qRgb(192, 192, 192);

QIcon ButtonImage(const QPixmap& bitmap, int index, const QSize& size) {
    QPixmap image = bitmap.copy(index * size.width(), 0, size.width(), size.height());
    image.setMask(image.createMaskFromColor(kButtonFace));
    return QIcon(image);
}

}  // namespace

CToolBar::CToolBar() = default;

CToolBar::~CToolBar() = default;

bool CToolBar::CreateEx(CWnd* parent, unsigned ctrlStyle, unsigned style, unsigned id) {
    auto* bar = new QToolBar;
    // The bar's name in the frame's bar menu and as a floating window.
    bar->setWindowTitle(QCoreApplication::translate("CToolBar", "Toolbar"));
    if (!CreateBar(parent, bar, style, id)) return false;
    m_ctrlStyle = ctrlStyle;
    // Until docking is enabled the bar stays where it is put.
    bar->setMovable(false);
    bar->setFloatable(false);
    GetDockingFrame()->GetDockWindow()->addToolBar(AfxToolBarArea(style), bar);
    return true;
}

bool CToolBar::LoadToolBar(unsigned resourceId) {
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    const ToolbarTemplate* toolbar = AfxFindToolbar(resourceId);
    if (!bar || !toolbar || toolbar->buttonWidth <= 0 || toolbar->buttonHeight <= 0) return false;

    const QPixmap bitmap(ToQString(toolbar->bitmap));
    const QSize size(toolbar->buttonWidth, toolbar->buttonHeight);
    const auto images = static_cast<int>(
        std::ranges::count_if(toolbar->buttons, [](unsigned id) { return id != 0; }));
    if (bitmap.height() < size.height() || bitmap.width() < images * size.width()) return false;

    CommandUI& commands = GetDockingFrame()->GetCommandUI();
    const unsigned style = GetBarStyle();
    bar->setIconSize(size);
    int image = 0;
    for (const unsigned id : toolbar->buttons) {
        m_buttons.push_back(id);
        if (id == 0) {
            bar->addSeparator();
            continue;
        }
        QAction* action = bar->addAction(ButtonImage(bitmap, image++, size), QString());
        const QString tip = QString::fromStdString(AfxLoadToolTip(id));
        if (style & CBRS_TOOLTIPS) action->setToolTip(tip);
        if (style & CBRS_FLYBY) action->setStatusTip(QString::fromStdString(AfxLoadPrompt(id)));
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
            button->setAccessibleName(tip);
            button->setAutoRaise(m_ctrlStyle & TBSTYLE_FLAT);
        }
        commands.Add(action, id);
    }
    return true;
}

unsigned CToolBar::GetItemID(int index) const {
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<std::size_t>(index)] : 0;
}
