#pragma once
// Stand-ins for what a test cannot drive for real: a help viewer that
// records what it was asked to show, and caps, num and scroll lock in a
// state the test sets and announces, as the X server announces changes.

#include <optional>
#include <string>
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

// Set changes the state and announces it; no value: unreadable. Counts the reads.
class FakeLockState : public LockStateReader {
public:
    std::optional<LockKeyState> Read() override {
        ++reads;
        return m_state;
    }
    void Set(std::optional<LockKeyState> state) {
        m_state = state;
        NotifyChanged();
    }
    int reads = 0;

private:
    std::optional<LockKeyState> m_state;
};

}  // namespace quil::test
