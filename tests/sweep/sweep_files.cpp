#include "tests/sweep/sweep_files.h"

#include <QDir>
#include <QFile>
#include <charconv>
#include <complex>

namespace quil::test {
namespace {

void PutShortest(std::string& line, double value, std::chars_format format) {
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, format);
    line.append(text, written.ptr);
}

}  // namespace

SweepFiles::SweepFiles() = default;

QString SweepFiles::WriteText(const QString& name, const std::string& text) const {
    const QString path = QDir(m_folder.path()).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    return path;
}

SweepPair SweepFiles::Write(const QString& prefix, const RlgcLine& line, double startHz,
                            double stepHz, int points) const {
    std::string shorted = "! short-circuited, written by the test\n# Hz S RI R 50\n";
    std::string open = "! open, written by the test\n# Hz S RI R 50\n";
    for (int i = 0; i < points; ++i) {
        const double hz = startHz + stepHz * i;
        for (auto [text, z] :
             {std::pair{&shorted, line.ShortCircuit(hz)}, std::pair{&open, line.OpenCircuit(hz)}}) {
            const std::complex<double> s = (z - 50.0) / (z + 50.0);
            PutShortest(*text, hz, std::chars_format::fixed);
            *text += ' ';
            PutShortest(*text, s.real(), std::chars_format::general);
            *text += ' ';
            PutShortest(*text, s.imag(), std::chars_format::general);
            *text += '\n';
        }
    }
    return {WriteText(prefix + "-short.s1p", shorted), WriteText(prefix + "-open.s1p", open)};
}

RlgcLine HundredFeetOfCoax() { return Cable(50, 0.66, 30.48, 0.155, 2e-4); }

}  // namespace quil::test
