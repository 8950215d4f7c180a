#include "frame_wnd.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>

#include "app_target.h"
#include "document.h"
#include "resources.h"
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

}  // namespace

const CCmdTarget::MessageMap CFrameWnd::messageMap{&CWnd::messageMap, {}};

const CCmdTarget::MessageMap* CFrameWnd::GetMessageMap() const { return &messageMap; }

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() = default;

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
    return true;
}

void CFrameWnd::LoadFrameResources(unsigned resourceId) {
    if (const IconResource* icon = AfxFindIcon(resourceId)) {
        QIcon image;
        for (std::string_view file : icon->files) {
            image.addFile(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())));
        }
        GetWidget()->setWindowIcon(image);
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
