#include "platform/ui/dialog_builder.h"

#include <qdrawutil.h>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>
#include <QWidget>
#include <cstdlib>
#include <vector>

#include "platform/core/qt_text.h"
#include "platform/core/resources.h"
#include "platform/core/translation.h"
#include "platform/ui/wnd.h"

namespace {

constexpr char kControlIdProperty[] = "quilControlId";

// Classic icons are drawn at their own size, whatever the template says.
constexpr int kIconSize = 32;

QFont TemplateFont(const DialogTemplate& dialog) {
    const QStringList installed = QFontDatabase::families();
    QString family = QStringLiteral("DejaVu Sans");
    for (const QString& candidate :
         {ToQString(dialog.fontFamily), QStringLiteral("Liberation Sans")}) {
        if (!candidate.isEmpty() && installed.contains(candidate, Qt::CaseInsensitive)) {
            family = candidate;
            break;
        }
    }
    QFont font(family);
    font.setPointSize(dialog.pointSize);
    return font;
}

QSize BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

bool IsTabStop(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::PushButton ||
           kind == ControlKind::DefPushButton;
}

// A label's text with mnemonic marks resolved as a plain static shows it:
// "&&" is one ampersand, a lone '&' only underlines and is dropped here.
QString WithoutMnemonics(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

// A group box drawn the classic way: an etched frame whose top line runs
// through the middle of the title, so controls placed just below the
// template's top edge sit inside the frame as the template's author saw them.
// (Styles put the line below the title, which would leave them outside.)
class TemplateGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true);
        if (title().isEmpty()) return;
        const int indent = metrics.averageCharWidth();
        const QRect text(indent, 0,
                         metrics.horizontalAdvance(QString(title()).remove(u'&')) + indent,
                         metrics.height());
        painter.fillRect(text, palette().window());
        style()->drawItemText(&painter, text, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                              isEnabled(), title(), QPalette::WindowText);
    }
};

QLabel* MakeStatic(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

// A result field: text that assistive technology reads as text and a user
// can select and copy (Ctrl+C), drawn as the classic static with a sunken
// frame: on the window's background, with its text at the top left right
// inside the frame, and not a tab stop.
class ResultField : public QLineEdit {
public:
    ResultField(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
        setReadOnly(true);
        setFrame(false);
        setFocusPolicy(Qt::ClickFocus);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A frameless line edit keeps 2 pixels left and right of its text and 1
        // above it; these margins put the text where the static puts it.
        setTextMargins(kFrameWidth - kEditSideMargin, kFrameWidth - kEditTopMargin,
                       kFrameWidth - kEditSideMargin, 0);
        QPalette colours = palette();
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            colours.setBrush(group, QPalette::Base, colours.brush(group, QPalette::Window));
        }
        setPalette(colours);
        // A text too long for the field shows from its start, as on a static.
        connect(this, &QLineEdit::textChanged, this, [this] {
            setCursorPosition(0);
            UpdateToolTip();
        });
    }

protected:
    // A text wider than the field is drawn cut with an ellipsis, so that no
    // cut number looks whole, and given whole in the tool tip; its text, for
    // Copy and for a screen reader, stays whole. While the field has the
    // focus, for selecting, it draws as a line edit, scrolled to the cursor.
    void paintEvent(QPaintEvent* event) override {
        if (hasFocus() || !IsCut()) {
            QLineEdit::paintEvent(event);
        } else {
            QPainter text(this);
            text.fillRect(rect(), palette().brush(QPalette::Base));
            text.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled,
                                        QPalette::Text));
            const QRect room = TextRoom();
            text.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          fontMetrics().elidedText(this->text(), Qt::ElideRight, room.width()));
        }
        QPainter painter(this);
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.frameShape = QFrame::Panel;
        frame.state |= QStyle::State_Sunken;
        frame.lineWidth = kFrameWidth;
        frame.midLineWidth = 0;
        style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
    }

    void resizeEvent(QResizeEvent* event) override {
        QLineEdit::resizeEvent(event);
        UpdateToolTip();
    }

    void changeEvent(QEvent* event) override {
        QLineEdit::changeEvent(event);
        if (event->type() == QEvent::FontChange) UpdateToolTip();
    }

private:
    // Where the line edit draws its text: inside its text margins and the
    // margin it keeps of its own.
    QRect TextRoom() const {
        return contentsRect()
            .marginsRemoved(textMargins())
            .adjusted(kEditSideMargin, kEditTopMargin, -kEditSideMargin, 0);
    }

    bool IsCut() const { return fontMetrics().horizontalAdvance(text()) > TextRoom().width(); }

    void UpdateToolTip() { setToolTip(IsCut() ? text() : QString()); }

    static constexpr int kFrameWidth = 1;
    static constexpr int kEditSideMargin = 2;
    static constexpr int kEditTopMargin = 1;
};

QWidget* MakeIcon(QWidget* parent, const ControlTemplate& row) {
    auto* label = new QLabel(parent);
    if (const IconResource* icon = AfxFindIcon(row.resource)) {
        QIcon image;
        for (std::string_view file : icon->files) image.addFile(ToQString(file));
        label->setPixmap(image.pixmap(kIconSize, kIconSize));
    }
    return label;
}

QWidget* MakeControl(QWidget* parent, const ControlTemplate& row, CWnd* owner) {
    const QString text =
        row.text.empty() ? QString() : ToQString(AfxTranslate(TextContext::Dialog, row.text));
    switch (row.kind) {
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(text, parent);
            edit->setFocusPolicy(Qt::StrongFocus);
            return edit;
        }
        case ControlKind::ResultField:
            return new ResultField(text, parent);
        case ControlKind::Label:
            return MakeStatic(parent, text);
        case ControlKind::GroupBox:
            return new TemplateGroupBox(text, parent);
        case ControlKind::PushButton:
        case ControlKind::DefPushButton: {
            auto* button = new QPushButton(text, parent);
            button->setFocusPolicy(Qt::StrongFocus);
            // Enter presses the dialog's default button wherever the focus is.
            button->setAutoDefault(false);
            button->setDefault(row.kind == ControlKind::DefPushButton);
            if (owner) {
                const unsigned id = row.id;
                QObject::connect(button, &QPushButton::clicked, button,
                                 [owner, id] { owner->OnCmdMsg(id, CmdCode::Clicked); });
            }
            return button;
        }
        case ControlKind::Icon:
            return MakeIcon(parent, row);
    }
    return nullptr;
}

}  // namespace

DialogBuilder::DialogBuilder(const DialogTemplate& dialog)
    : m_dialog(dialog), m_font(TemplateFont(dialog)), m_baseUnits(BaseUnitsOf(m_font)) {}

int DialogBuilder::MulDiv(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long magnitude = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
    return static_cast<int>((product < 0) != (c < 0) ? -magnitude : magnitude);
}

QRect DialogBuilder::MapDialogRect(int x, int y, int cx, int cy) const {
    const int bx = m_baseUnits.width();
    const int by = m_baseUnits.height();
    return {MulDiv(x, bx, 4), MulDiv(y, by, 8), MulDiv(cx, bx, 4), MulDiv(cy, by, 8)};
}

QSize DialogBuilder::TemplateSize() const {
    return MapDialogRect(0, 0, m_dialog.cx, m_dialog.cy).size();
}

void DialogBuilder::Build(QWidget* parent, CWnd* owner) const {
    parent->setFont(m_font);
    std::vector<QWidget*> made;
    std::vector<QWidget*> tabStops;
    for (const ControlTemplate& row : m_dialog.controls) {
        QWidget* control = MakeControl(parent, row, owner);
        if (row.kind == ControlKind::Icon) {
            control->setGeometry(
                QRect(MapDialogRect(row.x, row.y, 0, 0).topLeft(), QSize(kIconSize, kIconSize)));
        } else {
            control->setGeometry(MapDialogRect(row.x, row.y, row.cx, row.cy));
        }
        if (row.id != IDC_STATIC) control->setProperty(kControlIdProperty, row.id);
        if (!row.accessibleName.empty())
            control->setAccessibleName(
                ToQString(AfxTranslate(TextContext::Dialog, row.accessibleName)));
        control->setVisible(!(row.style & ControlStyle::Hidden));
        if (IsTabStop(row.kind)) tabStops.push_back(control);
        made.push_back(control);
    }

    for (size_t i = 1; i < tabStops.size(); ++i) QWidget::setTabOrder(tabStops[i - 1], tabStops[i]);

    for (size_t i = 0; i < made.size(); ++i) {
        const ControlTemplate& row = m_dialog.controls[i];
        if (row.kind == ControlKind::GroupBox) made[i]->lower();
        // A label's mnemonic moves the focus to the next tab stop after it.
        auto* label = row.kind == ControlKind::Label ? static_cast<QLabel*>(made[i]) : nullptr;
        if (label && !(row.style & ControlStyle::NoPrefix) && label->text().contains(u'&')) {
            QWidget* buddy = nullptr;
            for (size_t j = i + 1; j < made.size() && !buddy; ++j) {
                if (IsTabStop(m_dialog.controls[j].kind)) buddy = made[j];
            }
            if (buddy) {
                label->setBuddy(buddy);
            } else {
                label->setText(WithoutMnemonics(label->text()));
            }
        }
    }
}

unsigned DialogBuilder::ControlId(const QWidget* widget) {
    return widget ? widget->property(kControlIdProperty).toUInt() : 0;
}

QWidget* DialogBuilder::FindControl(const QWidget* root, unsigned id) {
    for (QObject* child : root->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow()) continue;
        const QVariant tag = widget->property(kControlIdProperty);
        if (tag.isValid() && tag.toUInt() == id) return widget;
        if (QWidget* found = FindControl(widget, id)) return found;
    }
    return nullptr;
}
