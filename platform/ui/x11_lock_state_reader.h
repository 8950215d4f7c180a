#pragma once
// X11LockStateReader: the lock state of the X server's keyboard, read from
// its named indicators ("Caps Lock", "Num Lock", "Scroll Lock") through the
// X keyboard extension on the display Qt runs on. On any other display (the
// offscreen platform, Wayland) it reads nothing.

#include "platform/ui/lock_state_reader.h"

class X11LockStateReader : public LockStateReader {
public:
    std::optional<LockKeyState> Read() override;
};
