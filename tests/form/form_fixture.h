#pragma once
// A measurement form as the application shows it: a CQuilView hosted in a
// minimal frame, showing a document of readings that starts as New leaves
// one, after its initial update, with helpers that type into its edits and
// press its button the way a user does.

#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <QWidget>

#include "form/quil_view.h"
#include "form/readings_document.h"
#include "platform/docview/document.h"
#include "platform/docview/frame_wnd.h"
#include "res/resource.h"
#include "res/resource_table.h"
#include "tests/support/controls.h"

// The readings and what the last New or Open did to them, as a test sets them.
class FormDocument : public CDocument, public ReadingsDocument {
public:
    quil::BridgeReadings& GetReadings() override { return m_readings; }
    Change GetLastChange() const override { return m_change; }

    quil::BridgeReadings m_readings;
    Change m_change = Change::Reset;
};

class FormFixture : public ::testing::Test {
protected:
    void SetUp() override {
        AfxSetResources(QuilResources());
        CCreateContext context;
        context.m_pNewView = &m_view;
        context.m_pCurrentDoc = &m_document;
        ASSERT_TRUE(m_frame.LoadFrame(IDR_MAINFRAME, &context));
        m_view.OnInitialUpdate();
        m_frame.ShowWindow(SW_SHOW);
    }

    QWidget* Control(unsigned id) const { return quil::test::Control(m_view, id); }
    QString TextOf(unsigned id) const { return quil::test::TextOf(m_view, id); }
    void Type(unsigned id, const QString& text) { quil::test::TypeInto(m_view, id, text); }

    void ClickCompute() { QTest::mouseClick(Control(IDC_COMPUTE), Qt::LeftButton); }

    // The document goes last; the view is declared before the frame so that
    // the frame, which holds its widget, goes first.
    FormDocument m_document;
    CQuilView m_view;
    CFrameWnd m_frame;
};
