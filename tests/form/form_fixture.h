#pragma once
// A measurement form as the application shows it: a CQuilView hosted in a
// minimal frame, after its initial update, with helpers that type into its
// edits and press its button the way a user does.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <ostream>

#include "form/quil_view.h"
#include "platform/frame_wnd.h"
#include "res/resource.h"
#include "res/resource_table.h"

// Lets failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

class FormFixture : public ::testing::Test {
protected:
    void SetUp() override {
        AfxSetResources(QuilResources());
        CCreateContext context;
        context.m_pNewView = &m_view;
        ASSERT_TRUE(m_frame.LoadFrame(IDR_MAINFRAME, &context));
        m_view.OnInitialUpdate();
        m_frame.ShowWindow(SW_SHOW);
    }

    QWidget* Control(unsigned id) const {
        QWidget* control = m_view.GetDlgItem(id);
        EXPECT_NE(control, nullptr) << "no control " << id;
        return control;
    }

    // What an edit or a result field shows.
    QString TextOf(unsigned id) const {
        QWidget* control = Control(id);
        return control ? control->property("text").toString() : QString();
    }

    // Replaces an edit's text by typing, as a user selecting all and typing over it.
    void Type(unsigned id, const QString& text) {
        auto* edit = qobject_cast<QLineEdit*>(Control(id));
        ASSERT_NE(edit, nullptr) << "control " << id << " is not an edit";
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        ASSERT_EQ(edit->text(), text);
    }

    void ClickCompute() { QTest::mouseClick(Control(IDC_COMPUTE), Qt::LeftButton); }

    // The view is declared first so that the frame, which holds its widget, goes first.
    CQuilView m_view;
    CFrameWnd m_frame;
};
