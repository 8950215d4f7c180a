#pragma once
// The pixels a template's rectangles should land on, worked out here from the
// rules the layout follows rather than taken from the builder: the template's
// font or its stand-in, its base units, and the classic rounding.

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "platform/core/resources.h"

// The font a template is drawn in where its own family is missing, and its
// base units: the average width of the 52 letters and the font's height.
struct DialogFont {
    explicit DialogFont(const DialogTemplate& dialog) {
        const QStringList installed = QFontDatabase::families();
        for (const QString& family :
             {QString::fromUtf8(dialog.fontFamily.data(), dialog.fontFamily.size()),
              QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
            if (installed.contains(family, Qt::CaseInsensitive)) {
                font = QFont(family);
                break;
            }
        }
        font.setPointSize(dialog.pointSize);
        const QFontMetrics metrics(font);
        const int letters =
            metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        baseX = (letters / 26 + 1) / 2;
        baseY = metrics.height();
    }

    // a·b/c rounded to the nearest, halves away from zero (all values here are >= 0).
    static int Scale(int a, int b, int c) { return (a * b + c / 2) / c; }

    QRect Pixels(const ControlTemplate& row) const {
        return {Scale(row.x, baseX, 4), Scale(row.y, baseY, 8), Scale(row.cx, baseX, 4),
                Scale(row.cy, baseY, 8)};
    }

    QSize Pixels(const DialogTemplate& dialog) const {
        return {Scale(dialog.cx, baseX, 4), Scale(dialog.cy, baseY, 8)};
    }

    // What a label's rectangle cuts off of its text, wrapped at word breaks as
    // labels wrap: empty when every word shows. Rules drawn with '-' may run over.
    QString CutText(const ControlTemplate& row) const {
        const QString text = QString::fromUtf8(row.text.data(), row.text.size());
        const QRect box = Pixels(row);
        const int lines = std::max(1, box.height() / QFontMetrics(font).height());
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QString cut;
        layout.beginLayout();
        for (int n = 0;; ++n) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(box.width());
            if (n >= lines || line.naturalTextWidth() > box.width()) {
                cut += text.mid(line.textStart(), line.textLength());
            }
        }
        layout.endLayout();
        return cut.remove(u'-').trimmed();
    }

    QFont font;
    int baseX = 0;
    int baseY = 0;
};
