#pragma once
// CFormView: a scrolling view whose content is built from a form template.
// A change of an edit's text goes to the view's command table as
// CmdCode::Changed with the edit's id.

#include "platform/docview/scroll_view.h"

class CFormView : public CScrollView {
public:
    explicit CFormView(unsigned templateId);
    ~CFormView() override;

    // Writes all fields into the controls, then lets the scroll view settle.
    void OnInitialUpdate() override;

    unsigned GetTemplateId() const { return m_templateId; }

protected:
    QWidget* CreateViewWidget(QWidget* parent, const CREATESTRUCT& cs) override;

    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override;

private:
    unsigned m_templateId;
};
