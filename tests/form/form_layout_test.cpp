// The form's layout as built from its template: rectangles in pixels for the
// font the form is drawn in, the tab order, the group box behind the rows,
// labels that fit, and the names a screen reader announces.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <set>
#include <vector>

#include "res/form_template.h"
#include "tests/form/form_fixture.h"
#include "tests/support/dialog_font.h"

namespace {

class FormLayoutTest : public FormFixture {
protected:
    QWidget* Form() const { return Control(IDC_MEASUREMENTS)->parentWidget(); }

    // The label made from a template row: same text, same place.
    QLabel* LabelAt(const QString& text, const QRect& where) const {
        for (QLabel* label : Form()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->text() == text && label->geometry() == where) return label;
        }
        return nullptr;
    }

    const DialogFont m_font{kQuilFormTemplate};
};

TEST_F(FormLayoutTest, EveryControlSitsAtItsTemplateRectangle) {
    EXPECT_EQ(Form()->size(), m_font.Pixels(kQuilFormTemplate));
    EXPECT_EQ(Form()->font().family(), m_font.font.family());
    for (const ControlTemplate& row : kQuilFormTemplate.controls) {
        const QRect expected = m_font.Pixels(row);
        if (row.id == IDC_STATIC) {
            EXPECT_NE(LabelAt(QString::fromUtf8(row.text.data(), row.text.size()), expected),
                      nullptr)
                << "label " << row.text;
        } else if (QWidget* control = Control(row.id)) {
            EXPECT_EQ(control->geometry(), expected) << "control " << row.id;
            EXPECT_TRUE(control->isVisible()) << "control " << row.id;
        }
    }
}

// What a user reads must not be clipped by the rectangle it is drawn in.
TEST_F(FormLayoutTest, LabelsFitTheirRectangles) {
    for (const ControlTemplate& row : kQuilFormTemplate.controls) {
        if (row.kind == ControlKind::Label) {
            EXPECT_EQ(m_font.CutText(row), "") << row.text;
        }
    }
}

// The longest texts of the worked example ("-100.00", "-266.67") must show
// whole in the narrow result fields of the branch rows.
TEST_F(FormLayoutTest, ResultTextsFitTheirFields) {
    ClickCompute();
    for (const ControlTemplate& row : kQuilFormTemplate.controls) {
        if (row.kind != ControlKind::ResultField) continue;
        auto* field = qobject_cast<QLineEdit*>(Control(row.id));
        ASSERT_NE(field, nullptr);
        const QFontMetrics metrics(field->font());
        // The text starts right inside the one-pixel frame and must end inside it.
        const int room = field->width() - 2;
        EXPECT_LE(metrics.horizontalAdvance(field->text()), room)
            << "control " << row.id << ": " << field->text().toStdString();
    }
}

TEST_F(FormLayoutTest, TabOrderIsTemplateOrder) {
    const std::vector<unsigned> expected = {IDC_OFFSET1, IDC_R1,      IDC_X1,     IDC_R2,
                                            IDC_X2,      IDC_R3,      IDC_X3,     IDC_FREQUENCY,
                                            IDC_COMPUTE, IDC_OFFSET2, IDC_OFFSET3};
    QWidget* start = Control(expected.front());
    std::vector<QWidget*> tabStops = {start};
    for (QWidget* w = start->nextInFocusChain(); w != start && tabStops.size() <= expected.size();
         w = w->nextInFocusChain()) {
        if (Form()->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) tabStops.push_back(w);
    }
    ASSERT_EQ(tabStops.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(tabStops[i], Control(expected[i])) << "tab stop " << i;
    }
}

TEST_F(FormLayoutTest, GroupBoxIsBehindTheControlsItFrames) {
    QWidget* group = Control(IDC_MEASUREMENTS);
    ASSERT_NE(qobject_cast<QGroupBox*>(group), nullptr);
    const QObjectList& stacking = Form()->children();  // bottom first
    const qsizetype groupIndex = stacking.indexOf(group);
    int framed = 0;
    for (QObject* child : stacking) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control == group || !group->geometry().contains(control->geometry())) {
            continue;
        }
        ++framed;
        EXPECT_LT(groupIndex, stacking.indexOf(control)) << control->metaObject()->className();
    }
    EXPECT_EQ(framed, 24);  // rows 2 to 22, Compute and the other two offsets
}

// Every edit and result field tells a screen reader what it holds, each
// something of its own.
TEST_F(FormLayoutTest, EditsAndResultsHaveTheirAccessibleNames) {
    std::set<QString> names;
    for (const ControlTemplate& row : kQuilFormTemplate.controls) {
        if (row.kind != ControlKind::Edit && row.kind != ControlKind::ResultField) continue;
        QWidget* control = Control(row.id);
        ASSERT_NE(control, nullptr);
        EXPECT_FALSE(control->accessibleName().isEmpty()) << "control " << row.id;
        names.insert(control->accessibleName());
    }
    EXPECT_EQ(names.size(), 29u);

    const std::pair<unsigned, const char*> spotChecks[] = {
        {IDC_R1, "Z1 resistance"},
        {IDC_X1, "Z1 dial reading"},
        {IDC_X1C, "Z1 corrected reactance"},
        {IDC_OFFSET1, "Z1 dial offset"},
        {IDC_R3, "Z3 resistance"},
        {IDC_OFFSET3, "Z3 dial offset"},
        {IDC_FREQUENCY, "Frequency"},
        {IDC_ZAB_REAL, "Zab real part"},
        {IDC_ZAB_IMAG, "Zab imaginary part"},
        {IDC_ZAB_MAG, "Zab magnitude"},
        {IDC_ZAB_ANGLE, "Zab angle"},
        {IDC_ZBC_MAG, "Zbc magnitude"},
        {IDC_ZAC_IMAG, "Zac imaginary part"},
        {IDC_ZNET_REAL, "Net impedance real part"},
        {IDC_ZNET_ANGLE, "Net impedance angle"},
    };
    for (const auto& [id, name] : spotChecks) {
        EXPECT_EQ(Control(id)->accessibleName(), name) << "control " << id;
    }
}

}  // namespace
