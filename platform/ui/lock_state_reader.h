#pragma once
// LockStateReader: where the status bar's indicators learn whether caps
// lock, num lock and scroll lock are on. A reader keeps the state as its
// source last announced it, so reading costs nothing, and calls the change
// handler whenever that state changes; the status bar reads it then, and
// when its panes are made.

#include <functional>
#include <optional>
#include <utility>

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

    // Called after each change of the state; replaces the handler before.
    void SetChangeHandler(std::function<void()> changed) { m_changed = std::move(changed); }

protected:
    void NotifyChanged() {
        if (m_changed) m_changed();
    }

private:
    std::function<void()> m_changed;
};
