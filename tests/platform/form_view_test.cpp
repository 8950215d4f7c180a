// CFormView in a CFrameWnd: the initial update, fitting the frame around the
// form, and scroll bars when the frame is smaller than the form.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "platform/ui/dialog_builder.h"
#include "tests/platform/fixture_windows.h"

using namespace fixture;

namespace {

class FormViewTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(form.loaded);
        formSize = DialogBuilder(*AfxFindDialogTemplate(IDD_FORM)).TemplateSize();
    }

    QSize ClientSize() const {
        int cx = 0;
        int cy = 0;
        form.frame.GetClientSize(cx, cy);
        return {cx, cy};
    }

    QScrollArea* Area() const { return qobject_cast<QScrollArea*>(form.view.GetWidget()); }

    FormInFrame form;
    QSize formSize;
};

TEST_F(FormViewTest, InitialUpdateWritesAllFields) {
    form.view.OnInitialUpdate();
    EXPECT_EQ(qobject_cast<QLineEdit*>(form.view.GetDlgItem(IDC_FIRST))->text(), "7.15");
    EXPECT_EQ(qobject_cast<QLineEdit*>(form.view.GetDlgItem(IDC_SECOND))->text(), "-11.2");
    EXPECT_EQ(qobject_cast<QLineEdit*>(form.view.GetDlgItem(IDC_THIRD))->text(), "300");
}

TEST_F(FormViewTest, ViewIsTheFramesClientAndFindsItsFrame) {
    EXPECT_EQ(form.view.GetParentFrame(), &form.frame);
    EXPECT_EQ(form.frame.GetActiveView(), &form.view);
    EXPECT_EQ(form.view.GetContentWidget()->size(), formSize);
}

TEST_F(FormViewTest, ClientSizeIsWhatWasSet) {
    form.frame.SetClientSize(500, 400);
    EXPECT_EQ(ClientSize(), QSize(500, 400));
    EXPECT_EQ(form.view.GetWidget()->size(), QSize(500, 400));
}

// The client size before fitting; an invalid size stands for twice the form.
class ShrinkTest : public FormViewTest, public testing::WithParamInterface<QSize> {};

TEST_P(ShrinkTest, ShrinksToTheFormButNeverGrows) {
    const QSize before = GetParam().isValid() ? GetParam() : formSize * 2;
    form.frame.SetClientSize(before.width(), before.height());
    form.view.ResizeParentToFit(true);
    EXPECT_EQ(ClientSize(), QSize(std::min(before.width(), formSize.width()),
                                  std::min(before.height(), formSize.height())));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShrinkTest,
                         testing::Values(QSize(),           // larger both ways
                                         QSize(1000, 100),  // too short
                                         QSize(100, 1000),  // too narrow
                                         QSize(120, 90)));  // smaller both ways

TEST_F(FormViewTest, FittingWithoutShrinkOnlyGivesTheFormSize) {
    form.frame.SetClientSize(100, 90);
    form.view.ResizeParentToFit(false);
    EXPECT_EQ(ClientSize(), formSize);
}

TEST_F(FormViewTest, FittingAShownFrameKeepsItsSize) {
    form.frame.ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.frame.GetWidget()));
    form.frame.SetClientSize(formSize.width() + 50, formSize.height() + 40);
    form.view.ResizeParentToFit(true);
    QTest::qWait(0);
    EXPECT_EQ(ClientSize(), formSize);
    EXPECT_EQ(Area()->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(Area()->verticalScrollBar()->maximum(), 0);
}

TEST_F(FormViewTest, ScrollBarsAppearWhenTheFrameIsSmaller) {
    form.frame.ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.frame.GetWidget()));
    form.frame.SetClientSize(formSize.width() / 2, formSize.height() / 2);
    QTest::qWait(0);
    EXPECT_TRUE(Area()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(Area()->verticalScrollBar()->isVisible());
    EXPECT_GT(Area()->horizontalScrollBar()->maximum(), 0);

    form.frame.SetClientSize(formSize.width() * 2, formSize.height() * 2);
    QTest::qWait(0);
    EXPECT_FALSE(Area()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Area()->verticalScrollBar()->isVisible());
}

TEST(FrameTest, TitleComesFromTheResourceString) {
    AfxSetResources(Resources());
    CFrameWnd frame;
    ASSERT_TRUE(frame.LoadFrame(IDS_APP_TITLE));
    EXPECT_EQ(frame.GetWindowText(), kAppTitle);
}

class FailingFrame : public CFrameWnd {
protected:
    int OnCreate(CREATESTRUCT* cs) override {
        CFrameWnd::OnCreate(cs);
        return -1;
    }
};

TEST(FrameTest, FailedCreateLeavesNoWindow) {
    AfxSetResources(Resources());
    FailingFrame frame;
    EXPECT_FALSE(frame.LoadFrame(0));
    EXPECT_EQ(frame.GetWidget(), nullptr);
}

TEST(FrameTest, ViewWithoutItsTemplateFailsTheFrame) {
    AfxSetResources(Resources());
    CFrameWnd frame;
    CFormView view(IDD_MISSING);
    CCreateContext context{&view, nullptr};
    EXPECT_FALSE(frame.LoadFrame(0, &context));
    EXPECT_EQ(view.GetWidget(), nullptr);
}

}  // namespace
