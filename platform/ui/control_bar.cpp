#include "platform/ui/control_bar.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QToolBar>

#include "platform/ui/dock_site.h"

namespace {

Qt::ToolBarAreas AreasOf(unsigned dockStyle) {
    Qt::ToolBarAreas areas;
    if (dockStyle & CBRS_ALIGN_LEFT) areas |= Qt::LeftToolBarArea;
    if (dockStyle & CBRS_ALIGN_TOP) areas |= Qt::TopToolBarArea;
    if (dockStyle & CBRS_ALIGN_RIGHT) areas |= Qt::RightToolBarArea;
    if (dockStyle & CBRS_ALIGN_BOTTOM) areas |= Qt::BottomToolBarArea;
    return areas;
}

// The view action of a bar that Qt gives none: checked while the bar is not
// hidden, as a toolbar's own follows its bar, however the bar was hidden.
class ShownAction : public QAction {
public:
    explicit ShownAction(QWidget& bar) : QAction(&bar) {
        setCheckable(true);
        setChecked(!bar.isHidden());
        connect(this, &QAction::triggered, &bar, &QWidget::setVisible);
        bar.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::Hide) {
            setChecked(!static_cast<QWidget*>(watched)->isHidden());
        }
        return false;
    }
};

}  // namespace

Qt::ToolBarArea AfxToolBarArea(unsigned style) {
    if (style & CBRS_ALIGN_TOP) return Qt::TopToolBarArea;
    if (style & CBRS_ALIGN_BOTTOM) return Qt::BottomToolBarArea;
    if (style & CBRS_ALIGN_LEFT) return Qt::LeftToolBarArea;
    if (style & CBRS_ALIGN_RIGHT) return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}

CControlBar::CControlBar() = default;

CControlBar::~CControlBar() {
    if (m_dockSite) m_dockSite->RemoveControlBar(this);
}

bool CControlBar::CreateBar(CWnd* parent, QWidget* widget, unsigned style, unsigned id) {
    auto* site = dynamic_cast<DockSite*>(parent);
    if (!site || !site->GetDockWindow() || GetWidget()) {
        delete widget;
        return false;
    }
    widget->setParent(site->GetDockWindow());
    AttachWidget(widget);
    m_style = style;
    m_id = id;
    SetWindowContextHelpId(id);
    m_dockSite = site;
    widget->setVisible(style & WS_VISIBLE);
    auto* toolBar = qobject_cast<QToolBar*>(widget);
    m_viewAction = toolBar ? toolBar->toggleViewAction() : new ShownAction(*widget);
    // A toolbar's own action learns the state only once the frame is on screen.
    m_viewAction->setChecked(!widget->isHidden());
    site->AddControlBar(this);
    return true;
}

void CControlBar::EnableDocking(unsigned dockStyle) {
    m_dockStyle = dockStyle & CBRS_ALIGN_ANY;
    ApplyDocking();
}

void CControlBar::ApplyDocking() {
    auto* toolBar = qobject_cast<QToolBar*>(GetWidget());
    if (!toolBar) return;
    const unsigned sides = m_dockStyle & (m_dockSite ? m_dockSite->GetDockingStyle() : 0);
    toolBar->setAllowedAreas(AreasOf(sides));
    toolBar->setMovable(sides != 0);
    toolBar->setFloatable(sides != 0);
}

bool CControlBar::IsVisible() const {
    const QWidget* widget = GetWidget();
    return widget && !widget->isHidden();
}
