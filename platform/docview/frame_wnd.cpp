#include "platform/docview/frame_wnd.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

#include "platform/core/notice.h"
#include "platform/core/qt_text.h"
#include "platform/core/resources.h"
#include "platform/docview/document.h"
#include "platform/docview/template_owner.h"
#include "platform/docview/view.h"
#include "platform/help/context_help_mode.h"
#include "platform/help/help_engine.h"
#include "platform/help/help_key.h"
#include "platform/ui/accelerator_loader.h"
#include "platform/ui/command_ui.h"
#include "platform/ui/control_bar.h"
#include "platform/ui/menu_builder.h"
#include "platform/ui/status_bar.h"

namespace {

// A new frame's size when its pre-create step names none: as a classic frame
// opens at the system's default, a large share of the screen, before a view
// fits it: the screen's available area less the room of a window manager's
// title bar and borders. A view that then shrinks the frame to fit shows
// whole wherever the screen holds it, at any scale.
QSize DefaultFrameSize(const QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {640, 480};
    const QStyle* style = window.style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return screen->availableGeometry().size() - QSize(2 * border, title + 2 * border);
}

// Brings the frame's child geometries up to date, shown or not.
void ActivateLayout(QWidget* window) {
    if (!window || !window->layout()) return;
    window->layout()->invalidate();
    window->layout()->activate();
}

}  // namespace

// Hands the window's close event to the frame, which may refuse it.
class CFrameWnd::CloseFilter : public QObject {
public:
    CloseFilter(CFrameWnd& frame, QObject* parent) : QObject(parent), m_frame(frame) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close || watched != m_frame.GetWidget()) return false;
        if (m_frame.OnClose()) return false;
        event->ignore();
        return true;
    }

private:
    CFrameWnd& m_frame;
};

const CCmdTarget::MessageEntry CFrameWnd::messageEntries[] = {
    OnCommand(AFX_IDW_TOOLBAR, &CFrameWnd::OnViewToolBar),
    OnCommand(AFX_IDW_STATUS_BAR, &CFrameWnd::OnViewStatusBar),
};

const CCmdTarget::MessageMap CFrameWnd::messageMap{&CWnd::messageMap, CFrameWnd::messageEntries};

const CCmdTarget::MessageMap* CFrameWnd::GetMessageMap() const { return &messageMap; }

CFrameWnd::CFrameWnd() : m_commandUI(std::make_unique<CommandUI>(*this)) {}

CFrameWnd::~CFrameWnd() = default;

bool CFrameWnd::LoadFrame(unsigned resourceId, CCreateContext* context) {
    CREATESTRUCT cs;
    const std::string strings = AfxLoadString(resourceId);
    cs.name = strings.substr(0, strings.find('\n'));
    if (cs.name.empty()) cs.name = AfxGetAppName();
    if (!PreCreateWindow(cs)) return false;

    auto* window = new QMainWindow;
    AttachWidget(window);
    window->installEventFilter(new CloseFilter(*this, window));
    m_title = cs.name;
    m_owner = context ? context->m_pOwner : nullptr;
    LoadFrameResources(resourceId);
    window->resize(cs.cx > 0 && cs.cy > 0 ? QSize(cs.cx, cs.cy) : DefaultFrameSize(*window));

    m_createContext = context;
    const int created = OnCreate(&cs);
    m_createContext = nullptr;
    if (created == -1) {
        m_activeView = nullptr;
        delete window;
        return false;
    }
    OnUpdateFrameTitle();
    return true;
}

void CFrameWnd::LoadFrameResources(unsigned resourceId) {
    if (const IconResource* icon = AfxFindIcon(resourceId)) {
        QIcon image;
        for (std::string_view file : icon->files) {
            image.addFile(ToQString(file));
        }
        GetWidget()->setWindowIcon(image);
    }
    auto* window = qobject_cast<QMainWindow*>(GetWidget());
    if (const MenuTemplate* menu = AfxFindMenu(resourceId)) {
        // Asked each time the menu shows: the application may read its list later.
        BuildMenuBar(*menu, *window->menuBar(), *m_commandUI,
                     [this] { return m_owner ? m_owner->GetRecentFileList() : nullptr; });
    }
    if (const AcceleratorTable* table = AfxFindAccelerators(resourceId)) {
        LoadAccelerators(*table, *window, *m_commandUI);
    }
    // F1 in the frame's menus and in its dialogs, where its accelerators do not reach.
    new HelpKey(*window);
}

bool CFrameWnd::OnClose() {
    CDocument* document = GetActiveDocument();
    return !document || document->CanCloseFrame(this);
}

int CFrameWnd::OnCreate(CREATESTRUCT* cs) {
    if (!OnCreateClient(cs, m_createContext)) return -1;
    RecalcLayout();
    return 0;
}

bool CFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext* context) {
    if (!context || !context->m_pNewView) return true;
    return context->m_pNewView->Create(this, context->m_pCurrentDoc);
}

CView* CFrameWnd::GetActiveView() const { return m_activeView; }

CDocument* CFrameWnd::GetActiveDocument() const {
    return m_activeView ? m_activeView->GetDocument() : nullptr;
}

void CFrameWnd::SetActiveView(CView* view) {
    m_activeView = view;
    // The view and its document are the first stops of the routing.
    m_commandUI->Update();
    auto* window = qobject_cast<QMainWindow*>(GetWidget());
    if (!view || !window || !view->GetWidget()) return;
    if (window->centralWidget() != view->GetWidget()) window->setCentralWidget(view->GetWidget());
}

std::string CFrameWnd::GetTitle() const { return m_title; }

void CFrameWnd::SetTitle(std::string_view title) { m_title = title; }

void CFrameWnd::RecalcLayout() { ActivateLayout(GetWidget()); }

void CFrameWnd::SetClientSize(int cx, int cy) {
    QWidget* window = GetWidget();
    if (!window) return;
    int currentCx = 0;
    int currentCy = 0;
    GetClientSize(currentCx, currentCy);
    window->resize(window->size() + QSize(cx - currentCx, cy - currentCy));
    RecalcLayout();
}

void CFrameWnd::GetClientSize(int& cx, int& cy) const {
    QWidget* window = GetWidget();
    ActivateLayout(window);
    const auto* mainWindow = qobject_cast<const QMainWindow*>(window);
    const QWidget* client = mainWindow ? mainWindow->centralWidget() : nullptr;
    const QSize size = client ? client->size() : window ? window->size() : QSize();
    cx = size.width();
    cy = size.height();
}

void CFrameWnd::OnUpdateFrameTitle() {
    const CDocument* document = GetActiveDocument();
    if (document && !document->GetTitle().empty()) {
        SetWindowText(document->GetTitle() + " - " + m_title);
    } else {
        SetWindowText(m_title);
    }
}

bool CFrameWnd::OnCmdMsg(unsigned id, CmdCode code) {
    if (m_activeView && m_activeView->OnCmdMsg(id, code)) return true;
    if (CCmdTarget::OnCmdMsg(id, code)) return true;
    return m_owner && m_owner->OnCmdMsg(id, code);
}

bool CFrameWnd::HasCmdHandler(unsigned id, CmdCode code) const {
    if (m_activeView && m_activeView->HasCmdHandler(id, code)) return true;
    if (CCmdTarget::HasCmdHandler(id, code)) return true;
    return m_owner && m_owner->HasCmdHandler(id, code);
}

QMainWindow* CFrameWnd::GetDockWindow() const { return qobject_cast<QMainWindow*>(GetWidget()); }

void CFrameWnd::DockControlBar(CControlBar* bar, unsigned side) {
    QMainWindow* window = GetDockWindow();
    auto* toolBar = bar ? qobject_cast<QToolBar*>(bar->GetWidget()) : nullptr;
    if (!window || !toolBar) return;
    window->addToolBar(AfxToolBarArea(side ? side : bar->GetBarStyle()), toolBar);
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* bar, bool show) {
    if (!bar || !bar->GetWidget()) return;
    bar->GetWidget()->setVisible(show);
    // Also while the frame is hidden, when the bar's widget gets no show or hide event.
    bar->GetViewAction().setChecked(show);
    RecalcLayout();
}

CStatusBar* CFrameWnd::GetMessageBar() const {
    return dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR));
}

void CFrameWnd::ToggleControlBar(unsigned id) {
    CControlBar* bar = GetControlBar(id);
    if (bar) ShowControlBar(bar, !bar->IsVisible());
}

void CFrameWnd::OnViewToolBar() { ToggleControlBar(AFX_IDW_TOOLBAR); }

void CFrameWnd::OnViewStatusBar() { ToggleControlBar(AFX_IDW_STATUS_BAR); }

void CFrameWnd::OnHelpFinder() { AfxShowHelp(AfxGetHelpContentsTopic()); }

void CFrameWnd::OnHelp() { AfxShowHelp(AfxGetWidgetHelpTopic(QApplication::focusWidget())); }

void CFrameWnd::OnContextHelp() {
    if (QWidget* window = GetWidget()) ContextHelpMode::Enter(*window, GetMessageBar());
}
