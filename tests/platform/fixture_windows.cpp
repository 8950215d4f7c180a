#include "tests/platform/fixture_windows.h"

namespace fixture {

const CCmdTarget::MessageEntry FixtureForm::messageEntries[] = {
    OnClicked(IDC_GO, &FixtureForm::OnGo),
};

const CCmdTarget::MessageMap FixtureForm::messageMap{&CFormView::messageMap,
                                                     FixtureForm::messageEntries};

FormInFrame::FormInFrame() {
    AfxSetResources(Resources());
    CCreateContext context;
    context.m_pNewView = &view;
    loaded = frame.LoadFrame(0, &context);
}

}  // namespace fixture
