#pragma once
// DialogBuilder: turns a dialog template into widgets. Rectangles in dialog
// units are converted with the base units of the template's font (or the
// nearest installed stand-in), the way the classic dialog manager does, so a
// template lays out as its author drew it. Controls are tagged with their
// numeric id, which is how windows find them again.

#include <QFont>
#include <QRect>
#include <QSize>

struct DialogTemplate;
class CWnd;
class QWidget;

class DialogBuilder {
public:
    explicit DialogBuilder(const DialogTemplate& dialog);

    // The template's family when installed, else "Liberation Sans", else
    // "DejaVu Sans", at the template's point size.
    const QFont& Font() const { return m_font; }

    // Average width of the 52 letters (rounded the classic way) and font height.
    QSize BaseUnits() const { return m_baseUnits; }

    // A rectangle in dialog units, in pixels: x·baseX/4, y·baseY/8, each
    // coordinate and extent rounded on its own.
    QRect MapDialogRect(int x, int y, int cx, int cy) const;

    // The whole template (its client area) in pixels.
    QSize TemplateSize() const;

    // Makes every control of the template inside `parent`, in template order,
    // and gives `parent` the template's font. Button clicks go to owner's
    // command table as CmdCode::Clicked with the button's id.
    void Build(QWidget* parent, CWnd* owner) const;

    // a·b/c rounded to the nearest integer, halves away from zero.
    static int MulDiv(int a, int b, int c);

    // The control made from the template row with this id, searching `root`
    // and its children but not other windows inside it; null when none.
    static QWidget* FindControl(const QWidget* root, unsigned id);

    // The template id `widget` was made with; 0 when it is no such control.
    static unsigned ControlId(const QWidget* widget);

private:
    const DialogTemplate& m_dialog;
    QFont m_font;
    QSize m_baseUnits;
};
