#pragma once
// LockStateReader: where the status bar's indicators learn whether caps
// lock, num lock and scroll lock are on. The status bar asks again on every
// key event and whenever its window is activated.

#include <optional>

struct LockKeyState {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

class LockStateReader {
public:
    virtual ~LockStateReader() = default;

    // The state now; nullopt when this display gives no way to read it.
    virtual std::optional<LockKeyState> Read() = 0;
};
