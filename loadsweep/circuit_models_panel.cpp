#include "loadsweep/circuit_models_panel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "sweep/translated_message.h"

namespace quil {
namespace {

constexpr const char* kBranchNames[] = {"Zab", "Zbc", "Zac",
                                        QT_TRANSLATE_NOOP("quil::CircuitModelsPanel", "Net")};

constexpr const char* kCircuitNames[kCircuitCount] = {
    QT_TRANSLATE_NOOP("quil::CircuitModelsPanel", "R"),
    QT_TRANSLATE_NOOP("quil::CircuitModelsPanel", "series R-L"),
    QT_TRANSLATE_NOOP("quil::CircuitModelsPanel", "series R-C"),
    QT_TRANSLATE_NOOP("quil::CircuitModelsPanel", "parallel R-C"),
    QT_TRANSLATE_NOOP("quil::CircuitModelsPanel", "parallel R-L"),
    QT_TRANSLATE_NOOP("quil::CircuitModelsPanel", "series R-L-C"),
    QT_TRANSLATE_NOOP("quil::CircuitModelsPanel", "R-L parallel C"),
};

QString Tr(const char* text) {
    return QCoreApplication::translate("quil::CircuitModelsPanel", text);
}

// The kinds of element a schematic draws, each in a cell of unit width.
enum class Element { kResistor, kInductor, kCapacitor };

// One element drawn from left to right across its cell, centred on y.
void DrawElement(QPainter& p, Element element, double left, double width, double y, double h) {
    const double lead = width * 0.2;
    const double body = width - 2 * lead;
    p.drawLine(QPointF(left, y), QPointF(left + lead, y));
    p.drawLine(QPointF(left + width - lead, y), QPointF(left + width, y));
    const double x = left + lead;
    switch (element) {
        case Element::kResistor: {
            // A zigzag of six strokes.
            QPainterPath path(QPointF(x, y));
            for (int i = 0; i < 6; ++i) {
                path.lineTo(x + body * (i + 0.5) / 6, y + (i % 2 == 0 ? -h : h) * 0.35);
            }
            path.lineTo(x + body, y);
            p.drawPath(path);
            break;
        }
        case Element::kInductor: {
            // Four turns.
            QPainterPath path(QPointF(x, y));
            const double turn = body / 4;
            for (int i = 0; i < 4; ++i) {
                path.arcTo(QRectF(x + i * turn, y - turn / 2, turn, turn), 180, -180);
            }
            p.drawPath(path);
            break;
        }
        case Element::kCapacitor: {
            const double gap = body * 0.18;
            const double mid = x + body / 2;
            p.drawLine(QPointF(x, y), QPointF(mid - gap / 2, y));
            p.drawLine(QPointF(mid + gap / 2, y), QPointF(x + body, y));
            p.drawLine(QPointF(mid - gap / 2, y - h * 0.4), QPointF(mid - gap / 2, y + h * 0.4));
            p.drawLine(QPointF(mid + gap / 2, y - h * 0.4), QPointF(mid + gap / 2, y + h * 0.4));
            break;
        }
    }
}

// Elements in series across [left, left + width] at y.
void DrawSeries(QPainter& p, std::initializer_list<Element> elements, double left, double width,
                double y, double h) {
    const double cell = width / static_cast<double>(elements.size());
    double x = left;
    for (const Element e : elements) {
        DrawElement(p, e, x, cell, y, h);
        x += cell;
    }
}

}  // namespace

CircuitSchematic::CircuitSchematic(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CircuitSchematic::setCircuit(bool found, Circuit circuit) {
    m_found = found;
    m_circuit = circuit;
    update();
}

QSize CircuitSchematic::sizeHint() const {
    const int line = fontMetrics().height();
    return {line * 9, line * 3};
}

void CircuitSchematic::paintEvent(QPaintEvent*) {
    if (!m_found) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(palette().color(QPalette::WindowText), 1.5);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
    const double dot = 3;
    const double y = area.center().y();
    // The terminals, and between them leads to where the elements begin.
    const double left = area.left() + dot;
    const double right = area.right() - dot;
    const double lead = area.width() * 0.08;
    const double inner = right - left - 2 * lead;
    p.drawEllipse(QPointF(area.left() + dot / 2, y), dot / 2, dot / 2);
    p.drawEllipse(QPointF(area.right() - dot / 2, y), dot / 2, dot / 2);
    p.drawLine(QPointF(left, y), QPointF(left + lead, y));
    p.drawLine(QPointF(right - lead, y), QPointF(right, y));
    const double x0 = left + lead;
    const double x1 = right - lead;
    const bool parallel = m_circuit == Circuit::kParallelRC || m_circuit == Circuit::kParallelRL ||
                          m_circuit == Circuit::kRLParallelC;
    if (!parallel) {
        const double h = area.height() * 0.5;
        switch (m_circuit) {
            case Circuit::kResistor:
                DrawSeries(p, {Element::kResistor}, x0, inner, y, h);
                break;
            case Circuit::kSeriesRL:
                DrawSeries(p, {Element::kResistor, Element::kInductor}, x0, inner, y, h);
                break;
            case Circuit::kSeriesRC:
                DrawSeries(p, {Element::kResistor, Element::kCapacitor}, x0, inner, y, h);
                break;
            default:
                DrawSeries(p, {Element::kResistor, Element::kInductor, Element::kCapacitor}, x0,
                           inner, y, h);
                break;
        }
        return;
    }
    // Two rails, one branch on each.
    const double top = area.top() + area.height() * 0.22;
    const double bottom = area.bottom() - area.height() * 0.22;
    const double h = area.height() * 0.3;
    p.drawLine(QPointF(x0, top), QPointF(x0, bottom));
    p.drawLine(QPointF(x1, top), QPointF(x1, bottom));
    switch (m_circuit) {
        case Circuit::kParallelRC:
            DrawSeries(p, {Element::kResistor}, x0, inner, top, h);
            DrawSeries(p, {Element::kCapacitor}, x0, inner, bottom, h);
            break;
        case Circuit::kParallelRL:
            DrawSeries(p, {Element::kResistor}, x0, inner, top, h);
            DrawSeries(p, {Element::kInductor}, x0, inner, bottom, h);
            break;
        default:
            DrawSeries(p, {Element::kResistor, Element::kInductor}, x0, inner, top, h);
            DrawSeries(p, {Element::kCapacitor}, x0, inner, bottom, h);
            break;
    }
}

CircuitModelsPanel::CircuitModelsPanel(QWidget* parent) : QGroupBox(tr("Circuit models"), parent) {
    setAccessibleName(tr("Circuit models"));
    auto* grid = new QGridLayout(this);
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        const QString branch = Tr(kBranchNames[i]);
        m_schematics[i] = new CircuitSchematic(this);
        m_schematics[i]->setAccessibleName(tr("%1 circuit").arg(branch));
        m_texts[i] = new QLabel(this);
        m_texts[i]->setAccessibleName(tr("%1 model").arg(branch));
        m_texts[i]->setWordWrap(true);
        m_texts[i]->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
        grid->addWidget(m_schematics[i], static_cast<int>(i), 0);
        grid->addWidget(m_texts[i], static_cast<int>(i), 1);
    }
    grid->setColumnStretch(1, 1);
    setModels(nullptr);
}

QString CircuitModelsPanel::circuitName(Circuit circuit) {
    return Tr(kCircuitNames[static_cast<std::size_t>(circuit)]);
}

QString CircuitModelsPanel::engineering(double value, const QString& unit) {
    static const char* const kPrefixes[] = {"f", "p", "n", "\u00b5", "m", "", "k", "M", "G", "T"};
    const EngineeringText text = ToEngineering(value, 3);
    const int index = text.thousands + 5;
    if (index < 0 || index >= static_cast<int>(std::size(kPrefixes))) {
        return QString::number(value, 'g', 3) + QLatin1Char(' ') + unit;
    }
    return QString::fromStdString(text.mantissa) + QLatin1Char(' ') +
           QString::fromUtf8(kPrefixes[index]) + unit;
}

QString CircuitModelsPanel::elementsText(const CircuitFit& fit) {
    const QString r = engineering(fit.resistanceOhms, QStringLiteral("\u03a9"));
    const QString l = engineering(fit.inductanceHenries, QStringLiteral("H"));
    const QString c = engineering(fit.capacitanceFarads, QStringLiteral("F"));
    const QString plus = QStringLiteral(" + ");
    const QString across = QStringLiteral(" \u2225 ");
    switch (fit.circuit) {
        case Circuit::kResistor:
            return r;
        case Circuit::kSeriesRL:
            return r + plus + l;
        case Circuit::kSeriesRC:
            return r + plus + c;
        case Circuit::kParallelRC:
            return r + across + c;
        case Circuit::kParallelRL:
            return r + across + l;
        case Circuit::kSeriesRLC:
            return r + plus + l + plus + c;
        case Circuit::kRLParallelC:
            return QLatin1Char('(') + r + plus + l + QLatin1Char(')') + across + c;
    }
    return r;
}

void CircuitModelsPanel::setModels(const std::array<const BranchModel*, 4>* models) {
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        const QString branch = Tr(kBranchNames[i]);
        QString text;
        QString description;
        const BranchModel* m = models ? (*models)[i] : nullptr;
        if (!m) {
            text = tr("%1: none yet").arg(branch);
            m_schematics[i]->setCircuit(false, Circuit::kResistor);
        } else if (!m->found) {
            text = tr("%1: no circuit (%2)").arg(branch, translatedMessage(m->note));
            m_schematics[i]->setCircuit(false, Circuit::kResistor);
        } else {
            // An exact fit's residual, rounding alone, reads 0.
            const double ohms = m->chosen.rmsResidualOhms;
            const QString residual = ohms < kEqualResidual * m->rmsImpedanceOhms
                                         ? QStringLiteral("0 \u03a9")
                                         : engineering(ohms, QStringLiteral("\u03a9"));
            description =
                circuitName(m->chosen.circuit) + QStringLiteral(": ") + elementsText(m->chosen);
            text = tr("%1: %2, RMS residual %3")
                       .arg(branch,
                            circuitName(m->chosen.circuit) + QStringLiteral(", ") +
                                elementsText(m->chosen),
                            residual);
            if (std::isfinite(m->resonanceHz)) {
                text += tr(", resonance %1").arg(engineering(m->resonanceHz, QStringLiteral("Hz")));
            }
            m_schematics[i]->setCircuit(true, m->chosen.circuit);
        }
        m_texts[i]->setText(text);
        m_texts[i]->setAccessibleDescription(text);
        m_schematics[i]->setAccessibleDescription(description);
        m_schematics[i]->setToolTip(description);
    }
}

QString CircuitModelsPanel::modelText(int index) const {
    return m_texts[static_cast<std::size_t>(index)]->text();
}

}  // namespace quil
