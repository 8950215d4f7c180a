#pragma once
// CDialog: a modal dialog built from a dialog template. DoModal runs Qt's
// modal loop over the parent (the main window when none is given). The
// default push button and Enter call OnOK; Escape, the close box and the
// button with id IDCANCEL call OnCancel, whose base form ends the loop.
// Help on the dialog is found by its template's id.

#include "platform/ui/wnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(unsigned templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Builds the dialog, runs its modal loop and returns how it ended
    // (the value given to EndDialog), or -1 when it could not be created.
    virtual int DoModal();

    // Ends the modal loop with `result`.
    void EndDialog(int result);

protected:
    // Called before the dialog is shown: the base writes all fields into the
    // controls. Returns true to give the focus to the first tab stop.
    virtual bool OnInitDialog();

    // The accept operation: the base reads the fields and, when that
    // succeeds, ends the loop with IDOK.
    virtual void OnOK();

    // The cancel operation: the base ends the loop with IDCANCEL.
    virtual void OnCancel();

    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override;

private:
    class ModalWidget;
    static const MessageEntry messageEntries[];
    unsigned m_templateId;
    CWnd* m_parent;
    // Set by EndDialog, so that ending it before the loop starts (from
    // OnInitDialog) skips the loop.
    bool m_ended = false;
    int m_result = IDCANCEL;
};
