#pragma once
// The fixture form as a form view in a frame, the way an application shows
// its view: fields exchanged with the form's controls and a handler for Go.

#include <string>

#include "platform/docview/form_view.h"
#include "platform/docview/frame_wnd.h"
#include "platform/ui/data_exchange.h"
#include "tests/platform/fixture_resources.h"

namespace fixture {

class FixtureForm : public CFormView {
public:
    FixtureForm() : CFormView(IDD_FORM) {}

    double first = 7.15;          // IDC_FIRST, 0.4 to 60
    double second = -11.2;        // IDC_SECOND
    std::string result = "none";  // IDC_RESULT
    double third = 300;           // IDC_THIRD, 0 to 1000
    int goClicks = 0;

    using CScrollView::GetContentWidget;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_FIRST, first);
        DDV_MinMaxDouble(pDX, first, 0.4, 60);
        DDX_Text(pDX, IDC_SECOND, second);
        DDX_Text(pDX, IDC_RESULT, result);
        DDX_Text(pDX, IDC_THIRD, third);
        DDV_MinMaxDouble(pDX, third, 0, 1000);
    }

    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override { return &messageMap; }

private:
    void OnGo() { ++goClicks; }
    static const MessageEntry messageEntries[];
};

// A frame hosting the form. Members go in reverse order, so the view is
// destroyed before its frame, as a document template tears them down.
struct FormInFrame {
    FormInFrame();

    CFrameWnd frame;
    FixtureForm view;
    bool loaded = false;
};

}  // namespace fixture
