#include "platform/ui/x11_lock_state_reader.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <array>
#include <cstring>

// After Qt: the X headers define macros (None, Bool, KeyPress) that clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XKBproto.h>

namespace {

// In the order of LockKeyState's fields.
constexpr std::array<const char*, 3> kIndicatorNames = {"Caps Lock", "Num Lock", "Scroll Lock"};

// Qt hands X events on as xcb gives them: the 32 bytes of the wire event first.
constexpr int kWireEventSize = 32;
static_assert(sizeof(xkbIndicatorNotify) == kWireEventSize);
static_assert(sizeof(xkbNamesNotify) == kWireEventSize);

// The bit an event sent by another client (SendEvent) has set in its type.
constexpr unsigned char kSentEventBit = 0x80;

Display* QtDisplay() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

}  // namespace

// Watches the events Qt receives for the keyboard extension's indicator and
// name changes.
struct X11LockStateReader::Impl : QAbstractNativeEventFilter {
    explicit Impl(X11LockStateReader& owner) : m_owner(owner), m_display(QtDisplay()) {
        int opcode = 0;
        int error = 0;
        int major = XkbMajorVersion;
        int minor = XkbMinorVersion;
        if (!m_display ||
            !XkbQueryExtension(m_display, &opcode, &m_eventBase, &error, &major, &minor)) {
            m_display = nullptr;
            return;
        }
        XkbSelectEventDetails(m_display, XkbUseCoreKbd, XkbIndicatorStateNotify,
                              XkbAllIndicatorsMask, XkbAllIndicatorsMask);
        XkbSelectEventDetails(m_display, XkbUseCoreKbd, XkbNamesNotify, XkbIndicatorNamesMask,
                              XkbIndicatorNamesMask);
        // After the selection, so that no change falls between the reading and the events.
        ReadIndicators();
        qGuiApp->installNativeEventFilter(this);
    }

    ~Impl() override {
        if (m_display && qGuiApp) qGuiApp->removeNativeEventFilter(this);
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    std::optional<LockKeyState> State() const {
        if (!m_display || (m_index[0] < 0 && m_index[1] < 0 && m_index[2] < 0)) return std::nullopt;
        return LockKeyState{m_lit[0], m_lit[1], m_lit[2]};
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* bytes = static_cast<const unsigned char*>(message);
        if ((bytes[0] & ~kSentEventBit) != m_eventBase) return false;
        if (bytes[1] == XkbIndicatorStateNotify) {
            xkbIndicatorNotify event;
            std::memcpy(&event, bytes, sizeof event);
            if (Follow(event.state)) m_owner.NotifyChanged();
        } else if (bytes[1] == XkbNamesNotify) {
            xkbNamesNotify event;
            std::memcpy(&event, bytes, sizeof event);
            if (event.changed & XkbIndicatorNamesMask) {
                ReadIndicators();
                m_owner.NotifyChanged();
            }
        }
        return false;
    }

private:
    // Where each named indicator is and whether it is lit: one round trip each.
    void ReadIndicators() {
        for (std::size_t i = 0; i < kIndicatorNames.size(); ++i) {
            m_index[i] = -1;
            m_lit[i] = false;
            const Atom atom = XInternAtom(m_display, kIndicatorNames[i], True);
            int index = 0;
            Bool on = False;
            if (atom != 0 && XkbGetNamedIndicator(m_display, atom, &index, &on, nullptr, nullptr)) {
                m_index[i] = index;
                m_lit[i] = on == True;
            }
        }
    }

    // Takes the lit indicators from the server's mask; whether a lock changed.
    bool Follow(unsigned long state) {
        bool changed = false;
        for (std::size_t i = 0; i < m_index.size(); ++i) {
            if (m_index[i] < 0) continue;
            const bool on = ((state >> m_index[i]) & 1u) != 0;
            changed = changed || on != m_lit[i];
            m_lit[i] = on;
        }
        return changed;
    }

    X11LockStateReader& m_owner;
    Display* m_display;
    int m_eventBase = 0;
    std::array<int, 3> m_index = {-1, -1, -1};  // -1: the server has no such indicator
    std::array<bool, 3> m_lit = {};
};

X11LockStateReader::X11LockStateReader() : m_impl(std::make_unique<Impl>(*this)) {}

X11LockStateReader::~X11LockStateReader() = default;

std::optional<LockKeyState> X11LockStateReader::Read() { return m_impl->State(); }
