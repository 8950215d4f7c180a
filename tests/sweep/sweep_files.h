#pragma once
// Touchstone pairs made in a test: the one-port sweeps of a line made from
// its RLGC with the far end short-circuited and open, saved as a network
// analyser saves them (S-parameters against 50 ohms, real and imaginary
// parts, frequencies in Hz), in a temporary folder of the test's own.

#include <QString>
#include <QTemporaryDir>
#include <string>

#include "tests/support/rlgc_line.h"

namespace quil::test {

struct SweepPair {
    QString shortPath;
    QString openPath;
};

class SweepFiles {
public:
    SweepFiles();

    // A pair of `points` from startHz in steps of stepHz, named prefix-short.s1p, prefix-open.s1p.
    SweepPair Write(const QString& prefix, const RlgcLine& line, double startHz, double stepHz,
                    int points) const;

    // A file holding text; its path.
    QString WriteText(const QString& name, const std::string& text) const;

    QString Folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

// 100 ft of 50-ohm coax, velocity factor 0.66, with skin and dielectric loss.
RlgcLine HundredFeetOfCoax();

}  // namespace quil::test
