#include "tests/support/controls.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "platform/ui/wnd.h"

namespace quil::test {

QWidget* Control(const CWnd& window, unsigned id) {
    QWidget* control = window.GetDlgItem(id);
    EXPECT_NE(control, nullptr) << "no control " << id;
    return control;
}

QString TextOf(const CWnd& window, unsigned id) {
    QWidget* control = Control(window, id);
    return control ? control->property("text").toString() : QString();
}

void TypeInto(const CWnd& window, unsigned id, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(Control(window, id));
    ASSERT_NE(edit, nullptr) << "control " << id << " is not an edit";
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    ASSERT_EQ(edit->text(), text);
}

}  // namespace quil::test
