// The dialog-template builder: font, base units, control rectangles in
// pixels, kinds, tab order, stacking, visibility, ids and accessible names.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/ui/dialog_builder.h"
#include "tests/platform/fixture_resources.h"

namespace {

using namespace fixture;

const DialogTemplate& Template(unsigned id) {
    AfxSetResources(Resources());
    const DialogTemplate* dialog = AfxFindDialogTemplate(id);
    EXPECT_NE(dialog, nullptr);
    return *dialog;
}

struct MulDivCase {
    int a, b, c, expected;
};

void PrintTo(const MulDivCase& c, std::ostream* os) { *os << c.a << "*" << c.b << "/" << c.c; }

class MulDivTest : public testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, RoundsToNearestWithHalvesAwayFromZero) {
    const MulDivCase& c = GetParam();
    EXPECT_EQ(DialogBuilder::MulDiv(c.a, c.b, c.c), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MulDivTest,
                         testing::Values(MulDivCase{15, 12, 8, 23},    // 22.5
                                         MulDivCase{13, 12, 8, 20},    // 19.5
                                         MulDivCase{11, 12, 8, 17},    // 16.5
                                         MulDivCase{10, 13, 8, 16},    // 16.25
                                         MulDivCase{7, 13, 8, 11},     // 11.375
                                         MulDivCase{3, 5, 4, 4},       // 3.75
                                         MulDivCase{-15, 12, 8, -23},  // -22.5
                                         MulDivCase{0, 6, 4, 0}));

TEST(DialogFontTest, MissingFamilyFallsBackToLiberationSans) {
    const DialogBuilder builder(Template(IDD_FORM));
    EXPECT_EQ(QFontInfo(builder.Font()).family(), "Liberation Sans");
    EXPECT_EQ(builder.Font().pointSize(), 8);
}

TEST(DialogFontTest, InstalledFamilyIsUsed) {
    const DialogBuilder builder(Template(IDD_DEJAVU));
    EXPECT_EQ(QFontInfo(builder.Font()).family(), "DejaVu Sans");
    EXPECT_EQ(builder.Font().pointSize(), 10);
}

// Pixel values for the fonts Debian installs (fonts-liberation,
// fonts-dejavu-core) on the offscreen platform's 96-dpi screen.
TEST(DialogUnitsTest, BaseUnitsOfTheKnownFonts) {
    EXPECT_EQ(DialogBuilder(Template(IDD_FORM)).BaseUnits(), QSize(6, 12));
    EXPECT_EQ(DialogBuilder(Template(IDD_DEJAVU)).BaseUnits(), QSize(8, 15));
}

class FormLayoutTest : public testing::Test {
protected:
    void SetUp() override { DialogBuilder(Template(IDD_FORM)).Build(&parent, nullptr); }

    QWidget* Control(unsigned id) const {
        QWidget* control = DialogBuilder::FindControl(&parent, id);
        EXPECT_NE(control, nullptr) << "no control " << id;
        return control;
    }

    QWidget parent;
};

struct PixelRect {
    unsigned id;
    QRect rect;
};

void PrintTo(const PixelRect& r, std::ostream* os) { *os << "control " << r.id; }

class FormRectTest : public FormLayoutTest, public testing::WithParamInterface<PixelRect> {};

TEST_P(FormRectTest, ControlSitsAtItsRectangleInPixels) {
    EXPECT_EQ(Control(GetParam().id)->geometry(), GetParam().rect);
}

// Liberation Sans 8 pt: baseX 6, baseY 12.
INSTANTIATE_TEST_SUITE_P(Controls, FormRectTest,
                         testing::Values(PixelRect{IDC_FIRST, {15, 23, 60, 18}},   // 10, 15, 40, 12
                                         PixelRect{IDC_SECOND, {90, 23, 60, 18}},  // 60, 15, 40, 12
                                         PixelRect{IDC_GROUP, {8, 8, 225, 90}},    // 5, 5, 150, 60
                                         PixelRect{IDC_RESULT,
                                                   {165, 23, 45, 17}},         // 110, 15, 30, 11
                                         PixelRect{IDC_GO, {90, 53, 59, 21}},  // 60, 35, 39, 14
                                         PixelRect{IDC_HIDDEN, {15, 105, 60, 12}}  // 10, 70, 40, 8
                                         ));

TEST(DialogUnitsTest, TemplateSizeAndOtherFont) {
    const DialogBuilder form(Template(IDD_FORM));
    EXPECT_EQ(form.TemplateSize(), QSize(300, 180));  // 200 x 120
    const DialogBuilder dejaVu(Template(IDD_DEJAVU));
    EXPECT_EQ(dejaVu.MapDialogRect(10, 15, 40, 12), QRect(20, 28, 80, 23));
}

TEST_F(FormLayoutTest, ControlsAreOfTheirKinds) {
    auto* edit = qobject_cast<QLineEdit*>(Control(IDC_FIRST));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->hasFrame());
    EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus);

    // A result is text a screen reader reads and a user can select, but not
    // change, and not a tab stop.
    auto* result = qobject_cast<QLineEdit*>(Control(IDC_RESULT));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isReadOnly());
    EXPECT_TRUE(result->alignment() & Qt::AlignLeft);
    EXPECT_EQ(result->focusPolicy(), Qt::ClickFocus);

    auto* label = qobject_cast<QLabel*>(Control(IDC_HIDDEN));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(label->alignment() & Qt::AlignLeft);

    EXPECT_NE(qobject_cast<QGroupBox*>(Control(IDC_GROUP)), nullptr);
    auto* go = qobject_cast<QPushButton*>(Control(IDC_GO));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->text(), "Go");
    EXPECT_FALSE(go->isDefault());
}

// A result field looks as the classic static with a sunken frame did: the
// same pixels as a label with a one-pixel sunken panel and its text at the
// top left right inside it, for a text that fills the field and one that
// does not.
TEST_F(FormLayoutTest, AResultLooksAsAStaticWithASunkenFrame) {
    auto* result = qobject_cast<QLineEdit*>(Control(IDC_RESULT));
    ASSERT_NE(result, nullptr);
    QLabel classic(&parent);
    classic.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    classic.setLineWidth(1);
    classic.setIndent(0);
    classic.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    classic.setGeometry(result->geometry());
    parent.show();
    for (const QString& text : {QStringLiteral("-126.87"), QStringLiteral("  0.75")}) {
        result->setText(text);
        classic.setText(text);
        EXPECT_EQ(result->grab().toImage(), classic.grab().toImage()) << text.toStdString();
    }
}

// A user can select a result and copy it, though not change it.
TEST_F(FormLayoutTest, AResultCanBeSelectedAndCopied) {
    auto* result = qobject_cast<QLineEdit*>(Control(IDC_RESULT));
    ASSERT_NE(result, nullptr);
    result->setText(" 49.14");
    parent.show();
    parent.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    QTest::mouseClick(result, Qt::LeftButton);
    EXPECT_TRUE(result->hasFocus());
    QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), " 49.14");
    QTest::keyClicks(result, "7");
    EXPECT_EQ(result->text(), " 49.14");
}

TEST_F(FormLayoutTest, ControlsTakeTheTemplateFont) {
    EXPECT_EQ(QFontInfo(Control(IDC_FIRST)->font()).family(), "Liberation Sans");
    EXPECT_EQ(Control(IDC_GO)->font().pointSize(), 8);
}

TEST_F(FormLayoutTest, TabOrderIsTemplateOrderAmongTabStops) {
    std::vector<QWidget*> order;
    QWidget* start = Control(IDC_SECOND);
    QWidget* w = start;
    do {
        if (w->focusPolicy() & Qt::TabFocus) order.push_back(w);
        w = w->nextInFocusChain();
    } while (w != start);
    const std::vector<QWidget*> expected{Control(IDC_SECOND), Control(IDC_FIRST),
                                         Control(IDC_THIRD), Control(IDC_GO), Control(IDC_NAME)};
    EXPECT_EQ(order, expected);
}

TEST_F(FormLayoutTest, GroupBoxIsBehindTheControlsItFrames) {
    parent.resize(DialogBuilder(Template(IDD_FORM)).TemplateSize());
    std::vector<QWidget*> stacking;
    for (QObject* child : parent.children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) stacking.push_back(widget);
    }
    ASSERT_FALSE(stacking.empty());
    EXPECT_EQ(stacking.front(), Control(IDC_GROUP));
    for (unsigned id : {IDC_FIRST, IDC_SECOND, IDC_RESULT, IDC_THIRD, IDC_GO}) {
        const QPoint inside = Control(id)->geometry().center();
        EXPECT_EQ(parent.childAt(inside), Control(id)) << "control " << id;
    }
}

TEST_F(FormLayoutTest, HiddenControlsAreCreatedHidden) {
    parent.show();
    EXPECT_FALSE(Control(IDC_HIDDEN)->isVisible());
    EXPECT_TRUE(Control(IDC_FIRST)->isVisible());
    EXPECT_TRUE(Control(IDC_AMPERSAND)->isVisible());
}

TEST_F(FormLayoutTest, EveryControlIsFoundByItsId) {
    for (unsigned id : {IDC_GROUP, IDC_FIRST, IDC_SECOND, IDC_RESULT, IDC_THIRD, IDC_GO, IDC_HIDDEN,
                        IDC_AMPERSAND, IDC_MNEMONIC, IDC_NAME}) {
        EXPECT_NE(DialogBuilder::FindControl(&parent, id), nullptr) << "control " << id;
    }
    EXPECT_EQ(DialogBuilder::FindControl(&parent, IDC_STATIC), nullptr);
    EXPECT_EQ(DialogBuilder::FindControl(&parent, 999), nullptr);
}

TEST_F(FormLayoutTest, ControlsOfAWindowInsideAreNotFound) {
    QDialog inner(&parent);
    DialogBuilder(Template(IDD_DIALOG)).Build(&inner, nullptr);
    EXPECT_NE(DialogBuilder::FindControl(&inner, IDC_DIALOG_EDIT), nullptr);
    EXPECT_EQ(DialogBuilder::FindControl(&parent, IDC_DIALOG_EDIT), nullptr);
}

TEST_F(FormLayoutTest, AccessibleNamesComeFromTheTemplate) {
    EXPECT_EQ(Control(IDC_FIRST)->accessibleName(), "First value");
    EXPECT_EQ(Control(IDC_SECOND)->accessibleName(), "Second value");
    EXPECT_EQ(Control(IDC_RESULT)->accessibleName(), "Result");
}

TEST_F(FormLayoutTest, AmpersandsOfLabels) {
    auto* plain = qobject_cast<QLabel*>(Control(IDC_AMPERSAND));
    EXPECT_EQ(plain->text(), "Fish & Chips");
    EXPECT_EQ(plain->buddy(), nullptr);
    auto* mnemonic = qobject_cast<QLabel*>(Control(IDC_MNEMONIC));
    EXPECT_EQ(mnemonic->buddy(), Control(IDC_NAME));
}

}  // namespace
