#pragma once
// Stand-ins for what a test cannot drive for real: a help viewer that
// records what it was asked to show, and caps, num and scroll lock in a
// state the test sets.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/help/help_viewer.h"
#include "platform/ui/lock_state_reader.h"

namespace quil::test {

class RecordingViewer : public HelpViewer {
public:
    bool Show(const std::string& file, const std::string& topic) override {
        files.push_back(file);
        topics.push_back(topic);
        return succeed;
    }
    std::vector<std::string> files;
    std::vector<std::string> topics;
    bool succeed = true;  // what the viewer answers
};

// Reads whatever the shared state holds when asked; no value: unreadable.
class FakeLockState : public LockStateReader {
public:
    explicit FakeLockState(std::shared_ptr<std::optional<LockKeyState>> state)
        : m_state(std::move(state)) {}
    std::optional<LockKeyState> Read() override { return *m_state; }

private:
    std::shared_ptr<std::optional<LockKeyState>> m_state;
};

}  // namespace quil::test
