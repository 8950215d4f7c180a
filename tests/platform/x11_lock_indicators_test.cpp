// The lock indicators on a real X server (run under scripts/with-xvfb on Qt's
// xcb platform): they follow the locks another client of the server sets,
// without a key event, and a keystroke costs the indicators no request to the
// server. The figures of requests per keystroke are printed and recorded.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/standard_ids.h"
#include "platform/ui/x11_lock_state_reader.h"
#include "tests/platform/frame_fixture.h"

// After Qt: the X headers define macros (None, Bool, KeyPress) that clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace frame_fixture {
namespace {

constexpr int kKeystrokes = 200;
constexpr int kWaitMs = 5000;

// Another program on the same server, which locks and unlocks modifiers as
// the user's keyboard would.
class OtherClient {
public:
    OtherClient() : m_display(XOpenDisplay(nullptr)) {}
    ~OtherClient() {
        if (m_display) XCloseDisplay(m_display);
    }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    bool IsOpen() const { return m_display != nullptr; }

    // The modifier that keysym locks (Caps_Lock, Num_Lock) in the server's keymap.
    unsigned ModifierOf(KeySym keysym) const { return XkbKeysymToModifiers(m_display, keysym); }

    void Lock(unsigned modifiers, bool on) {
        XkbLockModifiers(m_display, XkbUseCoreKbd, modifiers, on ? modifiers : 0);
        XSync(m_display, False);
    }

private:
    Display* m_display;
};

// The requests the application's own connection sends while `keystrokes`
// keys are pressed and released in `target`, per keystroke.
double RequestsPerKeystroke(QWidget* target) {
    auto* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    // A no-op request numbers itself after every request sent before it.
    const unsigned first = xcb_no_operation(connection).sequence;
    for (int i = 0; i < kKeystrokes; ++i) QTest::keyClick(target, Qt::Key_A);
    const unsigned last = xcb_no_operation(connection).sequence;
    return static_cast<double>(last - first - 1) / kKeystrokes;
}

class X11LockIndicatorsTest : public FrameServicesTest {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(m_other.IsOpen());
        FrameServicesTest::SetUp();
        m_caps = m_other.ModifierOf(XK_Caps_Lock);
        m_num = m_other.ModifierOf(XK_Num_Lock);
        ASSERT_NE(m_caps, 0u);
        ASSERT_NE(m_num, 0u);
        m_other.Lock(m_caps | m_num, false);
        Bar().SetLockStateReader(std::make_unique<X11LockStateReader>());
    }

    void TearDown() override {
        m_other.Lock(m_caps | m_num, false);
        FrameServicesTest::TearDown();
    }

    CStatusBar& Bar() { return m_frame.m_wndStatusBar; }

    std::vector<std::string> Indicators() {
        std::vector<std::string> texts;
        for (const unsigned id : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM}) {
            texts.push_back(Bar().GetPaneText(Bar().CommandToIndex(id)));
        }
        return texts;
    }

    bool IndicatorsBecome(const std::vector<std::string>& expected) {
        return QTest::qWaitFor([&] { return Indicators() == expected; }, kWaitMs);
    }

    OtherClient m_other;
    unsigned m_caps = 0;
    unsigned m_num = 0;
};

TEST_F(X11LockIndicatorsTest, FollowTheLocksAnotherClientSets) {
    EXPECT_EQ(Indicators(), (std::vector<std::string>{"", ""}));
    m_other.Lock(m_caps, true);
    EXPECT_TRUE(IndicatorsBecome({"CAP", ""})) << Indicators()[0];
    m_other.Lock(m_num, true);
    EXPECT_TRUE(IndicatorsBecome({"CAP", "NUM"})) << Indicators()[1];
    m_other.Lock(m_caps | m_num, false);
    EXPECT_TRUE(IndicatorsBecome({"", ""}));
}

TEST_F(X11LockIndicatorsTest, AKeystrokeAsksTheServerNothing) {
    QWidget* edit = Control(IDC_WITH_TOPIC);
    edit->setFocus();
    // What typing costs on its own, with a reader that never asks the server.
    Bar().SetLockStateReader(std::make_unique<quil::test::FakeLockState>());
    const double alone = RequestsPerKeystroke(edit);
    Bar().SetLockStateReader(std::make_unique<X11LockStateReader>());
    const double withIndicators = RequestsPerKeystroke(edit);
    std::cout << "X requests per keystroke (press and release): " << alone
              << " without the lock indicators, " << withIndicators << " with them\n";
    RecordProperty("requests_per_keystroke_without_indicators", std::to_string(alone));
    RecordProperty("requests_per_keystroke_with_indicators", std::to_string(withIndicators));
    EXPECT_EQ(withIndicators, alone);
}

}  // namespace
}  // namespace frame_fixture
