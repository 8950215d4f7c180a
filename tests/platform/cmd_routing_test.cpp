// Command tables (chaining, most derived first, notification kinds) and the
// route a command takes: view, document, frame, application.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/docview/document.h"
#include "platform/docview/frame_wnd.h"
#include "platform/docview/template_owner.h"
#include "platform/docview/view.h"
#include "tests/platform/fixture_windows.h"

namespace {

std::vector<std::string> g_calls;

class BaseTarget : public CCmdTarget {
protected:
    void OnBaseTen() { g_calls.push_back("base 10"); }
    void OnBaseEleven() { g_calls.push_back("base 11"); }

    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override { return &messageMap; }

private:
    static const MessageEntry messageEntries[];
};

const CCmdTarget::MessageEntry BaseTarget::messageEntries[] = {
    OnCommand(10, &BaseTarget::OnBaseTen),
    OnCommand(11, &BaseTarget::OnBaseEleven),
};
const CCmdTarget::MessageMap BaseTarget::messageMap{&CCmdTarget::messageMap,
                                                    BaseTarget::messageEntries};

class DerivedTarget : public BaseTarget {
protected:
    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override { return &messageMap; }

private:
    void OnDerivedEleven() { g_calls.push_back("derived 11"); }
    void OnClickedTen() { g_calls.push_back("clicked 10"); }
    static const MessageEntry messageEntries[];
};

const CCmdTarget::MessageEntry DerivedTarget::messageEntries[] = {
    OnCommand(11, &DerivedTarget::OnDerivedEleven),
    OnClicked(10, &DerivedTarget::OnClickedTen),
};
const CCmdTarget::MessageMap DerivedTarget::messageMap{&BaseTarget::messageMap,
                                                       DerivedTarget::messageEntries};

class CommandTableTest : public testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    DerivedTarget target;
};

TEST_F(CommandTableTest, BaseTableAnswersWhatTheDerivedOneLacks) {
    EXPECT_TRUE(target.OnCmdMsg(10, CmdCode::Command));
    EXPECT_EQ(g_calls, std::vector<std::string>{"base 10"});
}

TEST_F(CommandTableTest, MostDerivedRowWins) {
    EXPECT_TRUE(target.OnCmdMsg(11, CmdCode::Command));
    EXPECT_EQ(g_calls, std::vector<std::string>{"derived 11"});
}

TEST_F(CommandTableTest, ClickAndCommandOfOneIdAreDifferentRows) {
    EXPECT_TRUE(target.OnCmdMsg(10, CmdCode::Clicked));
    EXPECT_FALSE(target.OnCmdMsg(11, CmdCode::Clicked));
    EXPECT_EQ(g_calls, std::vector<std::string>{"clicked 10"});
}

TEST_F(CommandTableTest, UnmappedCommandRunsNothing) {
    EXPECT_FALSE(target.OnCmdMsg(12, CmdCode::Command));
    EXPECT_FALSE(target.HasCmdHandler(12, CmdCode::Command));
    EXPECT_TRUE(target.HasCmdHandler(10, CmdCode::Command));
    EXPECT_TRUE(target.HasCmdHandler(10, CmdCode::Clicked));
    EXPECT_TRUE(g_calls.empty());
}

// Each stop maps the commands from its own number up to 103, so a command
// shows which stop answered it first.
class RouteView : public CView {
protected:
    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override { return &messageMap; }

private:
    void OnCommand100() { g_calls.push_back("view"); }
    static const MessageEntry messageEntries[];
};
const CCmdTarget::MessageEntry RouteView::messageEntries[] = {
    OnCommand(100, &RouteView::OnCommand100),
};
const CCmdTarget::MessageMap RouteView::messageMap{&CView::messageMap, RouteView::messageEntries};

class RouteDocument : public CDocument {
protected:
    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override { return &messageMap; }

private:
    void OnAny() { g_calls.push_back("document"); }
    static const MessageEntry messageEntries[];
};
const CCmdTarget::MessageEntry RouteDocument::messageEntries[] = {
    OnCommand(100, &RouteDocument::OnAny),
    OnCommand(101, &RouteDocument::OnAny),
};
const CCmdTarget::MessageMap RouteDocument::messageMap{&CDocument::messageMap,
                                                       RouteDocument::messageEntries};

class RouteFrame : public CFrameWnd {
protected:
    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override { return &messageMap; }

private:
    void OnAny() { g_calls.push_back("frame"); }
    static const MessageEntry messageEntries[];
};
const CCmdTarget::MessageEntry RouteFrame::messageEntries[] = {
    OnCommand(100, &RouteFrame::OnAny),
    OnCommand(101, &RouteFrame::OnAny),
    OnCommand(102, &RouteFrame::OnAny),
};
const CCmdTarget::MessageMap RouteFrame::messageMap{&CFrameWnd::messageMap,
                                                    RouteFrame::messageEntries};

// An application as the frame sees it; only its command table matters here.
class RouteApp : public TemplateOwner {
public:
    const CRecentFileList* GetRecentFileList() const override { return nullptr; }
    void AddToRecentFileList(const std::string&) override {}
    bool DoPromptFileName(std::string&, bool) override { return false; }

protected:
    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override { return &messageMap; }

private:
    void OnAny() { g_calls.push_back("application"); }
    static const MessageEntry messageEntries[];
};
const CCmdTarget::MessageEntry RouteApp::messageEntries[] = {
    OnCommand(100, &RouteApp::OnAny),
    OnCommand(101, &RouteApp::OnAny),
    OnCommand(102, &RouteApp::OnAny),
    OnCommand(103, &RouteApp::OnAny),
};
const CCmdTarget::MessageMap RouteApp::messageMap{&CCmdTarget::messageMap,
                                                  RouteApp::messageEntries};

class RoutingTest : public testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        AfxSetResources(fixture::Resources());
        CCreateContext context{&view, &document, &app};
        ASSERT_TRUE(frame.LoadFrame(0, &context));
    }

    RouteApp app;
    RouteDocument document;
    RouteFrame frame;
    RouteView view;
};

struct Route {
    unsigned id;
    const char* answeredBy;
};

void PrintTo(const Route& r, std::ostream* os) { *os << r.id << " by " << r.answeredBy; }

class RouteTest : public RoutingTest, public testing::WithParamInterface<Route> {};

TEST_P(RouteTest, FirstStopThatMapsTheCommandAnswersIt) {
    EXPECT_TRUE(frame.HasCmdHandler(GetParam().id, CmdCode::Command));
    EXPECT_TRUE(frame.OnCmdMsg(GetParam().id, CmdCode::Command));
    EXPECT_EQ(g_calls, std::vector<std::string>{GetParam().answeredBy});
}

INSTANTIATE_TEST_SUITE_P(Stops, RouteTest,
                         testing::Values(Route{100, "view"}, Route{101, "document"},
                                         Route{102, "frame"}, Route{103, "application"}));

TEST_F(RoutingTest, CommandNoStopMapsIsNotHandled) {
    EXPECT_FALSE(frame.HasCmdHandler(104, CmdCode::Command));
    EXPECT_FALSE(frame.OnCmdMsg(104, CmdCode::Command));
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(RoutingTest, WithoutApplicationRoutingEndsAtTheFrame) {
    RouteFrame alone;
    RouteView aloneView;
    CCreateContext context{&aloneView, &document};
    ASSERT_TRUE(alone.LoadFrame(0, &context));
    EXPECT_FALSE(alone.OnCmdMsg(103, CmdCode::Command));
    EXPECT_FALSE(alone.HasCmdHandler(103, CmdCode::Command));
    EXPECT_TRUE(alone.OnCmdMsg(102, CmdCode::Command));
}

TEST_F(RoutingTest, FrameKnowsItsViewAndDocument) {
    EXPECT_EQ(frame.GetActiveView(), &view);
    EXPECT_EQ(frame.GetActiveDocument(), &document);
    EXPECT_EQ(view.GetDocument(), &document);
    EXPECT_EQ(view.GetParentFrame(), &frame);
}

TEST(FormClickTest, ClickOnATemplateButtonReachesTheFormsHandler) {
    fixture::FormInFrame form;
    ASSERT_TRUE(form.loaded);
    form.frame.ShowWindow(SW_SHOW);
    auto* go = qobject_cast<QPushButton*>(form.view.GetDlgItem(fixture::IDC_GO));
    ASSERT_NE(go, nullptr);
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_EQ(form.view.goClicks, 1);
}

}  // namespace
