#include "platform/ui/status_bar.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "platform/core/qt_text.h"
#include "platform/core/resources.h"
#include "platform/core/standard_ids.h"
#include "platform/ui/dock_site.h"
#include "platform/ui/lock_state_reader.h"
#include "platform/ui/x11_lock_state_reader.h"

namespace {

// An indicator pane is this much wider than its text, so that the text
// never touches the pane's frame.
constexpr int kIndicatorPadding = 12;

// Whether the lock that indicator `id` shows is on; false for any other pane.
bool IsLit(unsigned id, const LockKeyState& state) {
    switch (id) {
        case ID_INDICATOR_CAPS:
            return state.capsLock;
        case ID_INDICATOR_NUM:
            return state.numLock;
        case ID_INDICATOR_SCRL:
            return state.scrollLock;
        default:
            return false;
    }
}

}  // namespace

CStatusBar::CStatusBar() { SetLockStateReader(std::make_unique<X11LockStateReader>()); }

CStatusBar::~CStatusBar() = default;

bool CStatusBar::Create(CWnd* parent, unsigned style, unsigned id) {
    auto* bar = new QStatusBar;
    if (!CreateBar(parent, bar, style, id)) return false;
    // Read now rather than when the frame's members are made: the resources
    // are surely registered once a frame is being created.
    m_idleMessage = AfxLoadString(AFX_IDS_IDLEMESSAGE);
    GetDockingFrame()->GetDockWindow()->setStatusBar(bar);
    return true;
}

bool CStatusBar::SetIndicators(const unsigned* ids, int count) {
    auto* bar = qobject_cast<QStatusBar*>(GetWidget());
    if (!bar || count < 0 || (count > 0 && !ids)) return false;
    for (QLabel* pane : m_panes) delete pane;
    m_panes.clear();
    m_ids.assign(ids, ids + count);

    for (const unsigned id : m_ids) {
        auto* pane = new QLabel(bar);
        pane->setTextFormat(Qt::PlainText);
        if (id == ID_SEPARATOR) {
            // A long prompt is cut off rather than widening the window.
            pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            pane->setText(ToQString(m_idleMessage));
            bar->addWidget(pane, 1);
        } else {
            pane->setAlignment(Qt::AlignCenter);
            pane->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            const QString text = ToQString(AfxLoadString(id));
            pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(text) + kIndicatorPadding);
            bar->addPermanentWidget(pane);
        }
        m_panes.push_back(pane);
    }
    UpdateIndicators();
    return true;
}

unsigned CStatusBar::GetItemID(int index) const {
    return index >= 0 && index < GetCount() ? m_ids[static_cast<std::size_t>(index)] : 0;
}

int CStatusBar::CommandToIndex(unsigned id) const {
    for (int i = 0; i < GetCount(); ++i) {
        if (m_ids[static_cast<std::size_t>(i)] == id) return i;
    }
    return -1;
}

QLabel* CStatusBar::Pane(int index) const {
    // The panes go with the bar's widget, which Qt may delete with the frame's window.
    return GetWidget() && index >= 0 && index < GetCount()
               ? m_panes[static_cast<std::size_t>(index)]
               : nullptr;
}

std::string CStatusBar::GetPaneText(int index) const {
    const QLabel* pane = Pane(index);
    if (!pane) return std::string();
    // A prompt covers the message pane while it is up.
    const auto* bar = qobject_cast<const QStatusBar*>(GetWidget());
    if (GetItemID(index) == ID_SEPARATOR && !bar->currentMessage().isEmpty()) {
        return bar->currentMessage().toStdString();
    }
    return pane->text().toStdString();
}

bool CStatusBar::SetPaneText(int index, std::string_view text) {
    QLabel* pane = Pane(index);
    if (!pane) return false;
    pane->setText(ToQString(text));
    return true;
}

void CStatusBar::SetIdleMessage(std::string_view text) {
    m_idleMessage = text;
    SetPaneText(CommandToIndex(ID_SEPARATOR), text);
    if (auto* bar = qobject_cast<QStatusBar*>(GetWidget())) bar->clearMessage();
}

void CStatusBar::SetMessageText(std::string_view prompt) {
    if (auto* bar = qobject_cast<QStatusBar*>(GetWidget())) bar->showMessage(ToQString(prompt));
}

void CStatusBar::SetLockStateReader(std::unique_ptr<LockStateReader> reader) {
    m_lockState = std::move(reader);
    if (m_lockState) m_lockState->SetChangeHandler([this] { UpdateIndicators(); });
    UpdateIndicators();
}

void CStatusBar::UpdateIndicators() {
    const std::optional<LockKeyState> state =
        m_lockState ? m_lockState->Read() : std::optional<LockKeyState>();
    for (int i = 0; i < GetCount(); ++i) {
        const unsigned id = m_ids[static_cast<std::size_t>(i)];
        if (id == ID_SEPARATOR) continue;
        SetPaneText(i, state && IsLit(id, *state) ? AfxLoadString(id) : std::string());
    }
}
