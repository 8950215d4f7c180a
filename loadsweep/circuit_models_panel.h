#pragma once

// The Load Sweep window's "Circuit models" panel: for each branch and the
// net impedance, the circuit fitted to it drawn as a small schematic, with
// its element values in engineering units ("10.0 Ω + 1.00 µH"), the RMS
// residual and any resonance, or why no circuit was found. A screen reader
// reads each schematic by its name ("Zab circuit") and the circuit and its
// values as its description.

#include <QGroupBox>
#include <QString>
#include <QWidget>
#include <array>

#include "calc/branch_models.h"

class QLabel;

namespace quil {

// The schematic of one circuit between its two terminals, drawn with the
// window's text colour; nothing when there is no circuit.
class CircuitSchematic : public QWidget {
    Q_OBJECT

public:
    explicit CircuitSchematic(QWidget* parent = nullptr);

    void setCircuit(bool found, Circuit circuit);
    bool hasCircuit() const { return m_found; }
    Circuit circuit() const { return m_circuit; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_found = false;
    Circuit m_circuit = Circuit::kResistor;
};

class CircuitModelsPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit CircuitModelsPanel(QWidget* parent = nullptr);

    // Shows the models of Zab, Zbc, Zac and the net impedance, in that
    // order; null shows none.
    void setModels(const std::array<const BranchModel*, 4>* models);

    // The line shown for the index-th model.
    QString modelText(int index) const;

    // A circuit's name as the panel shows it, and its elements as the
    // circuit joins them, in engineering units: "10.0 Ω + 1.00 µH".
    static QString circuitName(Circuit circuit);
    static QString elementsText(const CircuitFit& fit);
    // value in engineering units of three significant digits: "1.00 µH".
    static QString engineering(double value, const QString& unit);

private:
    std::array<CircuitSchematic*, 4> m_schematics{};
    std::array<QLabel*, 4> m_texts{};
};

}  // namespace quil
