#include "platform/ui/x11_lock_state_reader.h"

#include <QGuiApplication>

// After Qt: the X headers define macros (None, Bool, KeyPress) that clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace {

// Whether the indicator called `name` is lit; nullopt when the server has none by that name.
std::optional<bool> IndicatorOn(Display* display, const char* name) {
    const Atom atom = XInternAtom(display, name, True);
    if (atom == 0) return std::nullopt;
    int index = 0;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, atom, &index, &on, nullptr, nullptr)) return std::nullopt;
    return on == True;
}

}  // namespace

std::optional<LockKeyState> X11LockStateReader::Read() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return std::nullopt;
    const std::optional<bool> caps = IndicatorOn(display, "Caps Lock");
    const std::optional<bool> num = IndicatorOn(display, "Num Lock");
    const std::optional<bool> scroll = IndicatorOn(display, "Scroll Lock");
    if (!caps && !num && !scroll) return std::nullopt;
    return LockKeyState{caps.value_or(false), num.value_or(false), scroll.value_or(false)};
}
