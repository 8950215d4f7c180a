#pragma once
// Using a window's controls the way a user does: find one by its template
// id, read what it shows, select all of an edit's text and type over it.

#include <QString>
#include <ostream>

class CWnd;
class QWidget;

// Lets failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace quil::test {

// The control of `window` made from the template row `id`; fails the test when none.
QWidget* Control(const CWnd& window, unsigned id);

// What an edit or a result field shows; empty when there is no such control.
QString TextOf(const CWnd& window, unsigned id);

// Replaces an edit's text by typing: Ctrl+A, then the keys of `text`.
void TypeInto(const CWnd& window, unsigned id, const QString& text);

}  // namespace quil::test
