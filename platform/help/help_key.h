#pragma once

// HelpKey: F1 where the frame's own F1 (the accelerator of the Help command)
// does not reach. In an open menu it gives help on the highlighted command
// (the contents when the item has no topic or none is highlighted), closing
// the menus first; in a modal dialog over the frame, help on the focused
// control's topic, else on the dialog's own (its template's), else the
// contents.

#include <QObject>

class QWidget;

class HelpKey : public QObject {
public:
    // Watches the application's key presses for as long as `frameWindow` lives.
    explicit HelpKey(QWidget& frameWindow);
    ~HelpKey() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_frameWindow;
};
