#pragma once
// CScrollView: a view that scrolls its content when the frame is smaller than
// it, and can fit its frame around that content.

#include "platform/docview/view.h"

class CScrollView : public CView {
public:
    CScrollView();
    ~CScrollView() override;

    // The content's size in pixels; scroll bars appear when the view is smaller.
    void SetScrollSizes(int cx, int cy);

    // Resizes the parent frame so that its client area is the content's size;
    // with bShrinkOnly it never grows in either direction.
    void ResizeParentToFit(bool bShrinkOnly = true);

protected:
    QWidget* CreateViewWidget(QWidget* parent, const CREATESTRUCT& cs) override;

    // The scrolled content, in which subclasses place their controls.
    QWidget* GetContentWidget() const;

private:
    QWidget* m_content = nullptr;
    int m_cx = 0, m_cy = 0;
};
