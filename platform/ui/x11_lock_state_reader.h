#pragma once
// X11LockStateReader: the lock state of the X server's keyboard, from its
// named indicators ("Caps Lock", "Num Lock", "Scroll Lock") through the X
// keyboard extension on the display Qt runs on. The indicators are read once
// when it is made; from then on it follows the indicator changes the server
// announces, so that reading the state asks the server nothing (a key press
// costs no round trip). On any other display (the offscreen platform,
// Wayland) it reads nothing.

#include <memory>

#include "platform/ui/lock_state_reader.h"

class X11LockStateReader : public LockStateReader {
public:
    X11LockStateReader();
    ~X11LockStateReader() override;

    std::optional<LockKeyState> Read() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
