#include "sweep/cable_model_panel.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <complex>

#include "base/message.h"
#include "calc/cable_model.h"
#include "calc/impedance_sweep.h"
#include "sweep/translated_message.h"

namespace quil {
namespace {

QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

// "50.000 + j0.123" or "50.000 - j0.123".
QString Rectangular(const Impedance& z) {
    return Fixed(z.real(), 3) +
           (std::signbit(z.imag()) ? QStringLiteral(" - j") : QStringLiteral(" + j")) +
           Fixed(std::abs(z.imag()), 3);
}

QString Tr(const char* text) { return QCoreApplication::translate("quil::CableModelPanel", text); }

}  // namespace

CableModelPanel::CableModelPanel(QWidget* parent) : QWidget(parent) {
    // Its place (the window's page "Cable model") gives its title.
    setAccessibleName(tr("Cable model"));
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setAccessibleName(tr("Cable model text"));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setPlaceholderText(tr("The model of the cable fitted to the sweep, after Compute."));
    m_copy = new QPushButton(tr("Cop&y model"), this);
    m_copy->setAccessibleName(tr("Copy model"));
    m_copy->setAutoDefault(false);
    m_copy->setEnabled(false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_text, 1);
    column->addWidget(m_copy, 0, Qt::AlignLeft);
    // Wide enough for the table's lines, no wider.
    m_text->setMinimumWidth(m_text->fontMetrics().horizontalAdvance(QString(34, QLatin1Char('0'))));
    connect(m_copy, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(text());
        emit copied();
    });
}

void CableModelPanel::setModel(const CableModel& model) {
    m_text->setPlainText(modelText(model));
    m_copy->setEnabled(true);
}

QString CableModelPanel::text() const { return m_text->toPlainText(); }

QString CableModelPanel::modelText(const CableModel& m) {
    if (!m.Fitted()) {
        return translatedMessage(Sentence(m.note));  // which says there is none, and why
    }
    const auto ohms = QStringLiteral("\u03a9");
    QString text;
    text += Tr("Loss of the measured length,\n  a \u00b7 \u221a(f/MHz) + b \u00b7 f/MHz dB:\n");
    text += Tr("  a = %1 dB\n").arg(Fixed(m.lossSqrtDb, 6));
    text += Tr("  b = %1 dB\n").arg(Fixed(m.lossLinearDb, 6));
    text += Tr("  weighted RMS residual %1 dB\n").arg(Fixed(m.lossRmsResidualDb, 4));
    text += Tr("Zo = Z\u221e + c / \u221a(f/MHz):\n");
    text += Tr("  Z\u221e = %1 %2\n").arg(Rectangular(m.zoHighFrequency), ohms);
    text += Tr("     = %1 %2 /_ %3\u00b0\n")
                .arg(Fixed(std::abs(m.zoHighFrequency), 2), ohms,
                     Fixed(AngleDegrees(m.zoHighFrequency), 2));
    text += Tr("  c = %1 %2\n").arg(Rectangular(m.zoSkin), ohms);
    text += Tr("  weighted RMS residual %1 %2\n").arg(Fixed(m.zoRmsResidualOhms, 3), ohms);
    text += Tr("Reflection uncertainty %1\n").arg(m.reflectionUncertainty);
    text += '\n';
    // The table's columns, each right-aligned to its title or its widest value.
    const QString titles[] = {Tr("Frequency"), Tr("dB/100 ft"), Tr("dB/100 m")};
    std::vector<QString> cells[3];
    for (std::size_t i = 0; i < m.lossPer100Feet.size() && i < m.lossPer100Metres.size(); ++i) {
        cells[0].push_back(QString::fromStdString(MegahertzText(m.lossPer100Feet[i].frequencyHz)));
        cells[1].push_back(Fixed(m.lossPer100Feet[i].lossDb, 3));
        cells[2].push_back(Fixed(m.lossPer100Metres[i].lossDb, 3));
    }
    qsizetype widths[3];
    for (int c = 0; c < 3; ++c) {
        widths[c] = titles[c].size();
        for (const QString& cell : cells[c]) widths[c] = std::max(widths[c], cell.size());
    }
    const auto row = [&](const QString(&values)[3]) {
        for (int c = 0; c < 3; ++c) {
            if (c > 0) text += QStringLiteral("  ");
            text += values[c].rightJustified(widths[c]);
        }
        text += '\n';
    };
    row(titles);
    for (std::size_t i = 0; i < cells[0].size(); ++i) row({cells[0][i], cells[1][i], cells[2][i]});
    return text;
}

}  // namespace quil
