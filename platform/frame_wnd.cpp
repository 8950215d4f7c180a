#include "frame_wnd.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QToolBar>
#include <algorithm>
#include <optional>

#include "accelerator_loader.h"
#include "app_target.h"
#include "command_ui.h"
#include "context_help_mode.h"
#include "control_bar.h"
#include "document.h"
#include "help_engine.h"
#include "menu_builder.h"
#include "qt_text.h"
#include "resources.h"
#include "status_bar.h"
#include "view.h"

namespace {

// A new frame's size when its pre-create step names none: three quarters of
// the screen, as classic frames open before a view fits them.
QSize DefaultFrameSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {640, 480};
    return screen->availableGeometry().size() * 3 / 4;
}

// Brings the frame's child geometries up to date, shown or not.
void ActivateLayout(QWidget* window) {
    if (!window || !window->layout()) return;
    window->layout()->invalidate();
    window->layout()->activate();
}

// The area of the first side that `style` names (CBRS_ALIGN_*), the top when none.
Qt::ToolBarArea ToolBarArea(unsigned style) {
    if (style & CBRS_ALIGN_TOP) return Qt::TopToolBarArea;
    if (style & CBRS_ALIGN_BOTTOM) return Qt::BottomToolBarArea;
    if (style & CBRS_ALIGN_LEFT) return Qt::LeftToolBarArea;
    if (style & CBRS_ALIGN_RIGHT) return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}

}  // namespace

const CCmdTarget::MessageEntry CFrameWnd::messageEntries[] = {
    OnCommand(AFX_IDW_TOOLBAR, &CFrameWnd::OnViewToolBar),
    OnCommand(AFX_IDW_STATUS_BAR, &CFrameWnd::OnViewStatusBar),
};

const CCmdTarget::MessageMap CFrameWnd::messageMap{&CWnd::messageMap, CFrameWnd::messageEntries};

const CCmdTarget::MessageMap* CFrameWnd::GetMessageMap() const { return &messageMap; }

CFrameWnd::CFrameWnd() : m_commandUI(std::make_unique<CommandUI>(*this)) {
    // The View items (whose ids are the bars' own) carry a check mark while
    // their bar is shown.
    m_commandUI->SetCheckQuery([this](unsigned id) -> std::optional<bool> {
        if (id != AFX_IDW_TOOLBAR && id != AFX_IDW_STATUS_BAR) return std::nullopt;
        const CControlBar* bar = GetControlBar(id);
        return bar && bar->IsVisible();
    });
}

CFrameWnd::~CFrameWnd() {
    for (CControlBar* bar : m_controlBars) bar->m_pDockSite = nullptr;
}

bool CFrameWnd::LoadFrame(unsigned resourceId, CCreateContext* context) {
    CREATESTRUCT cs;
    const std::string strings = AfxLoadString(resourceId);
    cs.name = strings.substr(0, strings.find('\n'));
    if (cs.name.empty()) cs.name = AfxGetAppName();
    if (!PreCreateWindow(cs)) return false;

    auto* window = new QMainWindow;
    AttachWidget(window);
    m_strTitle = cs.name;
    LoadFrameResources(resourceId);
    window->resize(cs.cx > 0 && cs.cy > 0 ? QSize(cs.cx, cs.cy) : DefaultFrameSize());
    if (cs.x != 0 || cs.y != 0) window->move(cs.x, cs.y);

    m_pCreateContext = context;
    const int created = OnCreate(&cs);
    m_pCreateContext = nullptr;
    if (created == -1) {
        m_pActiveView = nullptr;
        delete window;
        return false;
    }
    OnUpdateFrameTitle();
    m_commandUI->Update();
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
        BuildMenuBar(*menu, *window->menuBar(), *m_commandUI);
    }
    if (const AcceleratorTable* table = AfxFindAccelerators(resourceId)) {
        LoadAccelerators(*table, *window, *m_commandUI);
    }
}

int CFrameWnd::OnCreate(CREATESTRUCT* cs) {
    if (!OnCreateClient(cs, m_pCreateContext)) return -1;
    RecalcLayout();
    return 0;
}

bool CFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext* context) {
    if (!context || !context->m_pNewView) return true;
    return context->m_pNewView->Create(this, context->m_pCurrentDoc);
}

CView* CFrameWnd::GetActiveView() const { return m_pActiveView; }

CDocument* CFrameWnd::GetActiveDocument() const {
    return m_pActiveView ? m_pActiveView->GetDocument() : nullptr;
}

void CFrameWnd::SetActiveView(CView* view) {
    m_pActiveView = view;
    auto* window = qobject_cast<QMainWindow*>(GetWidget());
    if (!view || !window || !view->GetWidget()) return;
    if (window->centralWidget() != view->GetWidget()) window->setCentralWidget(view->GetWidget());
}

std::string CFrameWnd::GetTitle() const { return m_strTitle; }

void CFrameWnd::SetTitle(std::string_view title) { m_strTitle = title; }

void CFrameWnd::RecalcLayout(bool) { ActivateLayout(GetWidget()); }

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
        SetWindowText(document->GetTitle() + " - " + m_strTitle);
    } else {
        SetWindowText(m_strTitle);
    }
}

bool CFrameWnd::OnCmdMsg(unsigned id, CmdCode code) {
    if (m_pActiveView && m_pActiveView->OnCmdMsg(id, code)) return true;
    if (CCmdTarget::OnCmdMsg(id, code)) return true;
    CCmdTarget* app = AfxGetAppCmdTarget();
    return app && app->OnCmdMsg(id, code);
}

bool CFrameWnd::HasCmdHandler(unsigned id, CmdCode code) const {
    if (m_pActiveView && m_pActiveView->HasCmdHandler(id, code)) return true;
    if (CCmdTarget::HasCmdHandler(id, code)) return true;
    const CCmdTarget* app = AfxGetAppCmdTarget();
    return app && app->HasCmdHandler(id, code);
}

void CFrameWnd::EnableDocking(unsigned dockStyle) {
    m_dwDockStyle = dockStyle & CBRS_ALIGN_ANY;
    for (CControlBar* bar : m_controlBars) bar->ApplyDocking();
}

void CFrameWnd::DockControlBar(CControlBar* bar, unsigned side) {
    auto* window = qobject_cast<QMainWindow*>(GetWidget());
    auto* toolBar = bar ? qobject_cast<QToolBar*>(bar->GetWidget()) : nullptr;
    if (!window || !toolBar) return;
    window->addToolBar(ToolBarArea(side ? side : bar->GetBarStyle()), toolBar);
    RecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(unsigned id) const {
    const auto it = std::ranges::find(m_controlBars, id, &CControlBar::GetDlgCtrlID);
    return it == m_controlBars.end() ? nullptr : *it;
}

void CFrameWnd::ShowControlBar(CControlBar* bar, bool show) {
    if (!bar || !bar->GetWidget()) return;
    bar->GetWidget()->setVisible(show);
    RecalcLayout();
    m_commandUI->UpdateLater();
}

CStatusBar* CFrameWnd::GetMessageBar() const {
    return dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR));
}

void CFrameWnd::AddControlBar(CControlBar* bar) {
    m_controlBars.push_back(bar);
    m_commandUI->UpdateLater();
}

void CFrameWnd::RemoveControlBar(CControlBar* bar) { std::erase(m_controlBars, bar); }

void CFrameWnd::ToggleControlBar(unsigned id) {
    CControlBar* bar = GetControlBar(id);
    if (bar) ShowControlBar(bar, !bar->IsVisible());
}

void CFrameWnd::OnViewToolBar() { ToggleControlBar(AFX_IDW_TOOLBAR); }

void CFrameWnd::OnViewStatusBar() { ToggleControlBar(AFX_IDW_STATUS_BAR); }

void CFrameWnd::OnHelp() { AfxShowHelp(AfxGetWidgetHelpTopic(QApplication::focusWidget())); }

void CFrameWnd::OnContextHelp() { ContextHelpMode::Enter(*this); }
