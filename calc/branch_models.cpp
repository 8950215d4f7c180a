#include "calc/branch_models.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include <Eigen/Dense>
#include <unsupported/Eigen/NonLinearOptimization>

namespace quil {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTwoPi = 2 * std::numbers::pi;
// One more element must lower the RMS residual by more than this to be chosen.
constexpr double kGainPerElement = 3;
// Residuals below this share of the RMS impedance count as equal.
constexpr double kEqualResidual = 1e-9;

// The points a fit uses.
struct Points {
    std::vector<double> omega;  // rad/s
    std::vector<Impedance> z;   // ohms
    std::size_t Size() const { return z.size(); }
};

double RmsResidual(const CircuitFit& fit, const Points& p) {
    double sum = 0;
    for (std::size_t i = 0; i < p.Size(); ++i) {
        sum += std::norm(CircuitImpedance(fit, p.omega[i] / kTwoPi) - p.z[i]);
    }
    return std::sqrt(sum / static_cast<double>(p.Size()));
}

// Least squares over complex equations with real unknowns:
// sum over i of |sum over k of x_k basis(i, k) - target(i)|^2, the real and
// imaginary parts of each equation as two rows. Columns are scaled to unit
// length first, as their units differ by many decades.
template <typename Basis, typename Target>
Eigen::VectorXd SolveLinear(std::size_t points, int unknowns, Basis basis, Target target) {
    const auto n = static_cast<Eigen::Index>(points);
    Eigen::MatrixXd a(2 * n, unknowns);
    Eigen::VectorXd b(2 * n);
    for (Eigen::Index i = 0; i < n; ++i) {
        const auto point = static_cast<std::size_t>(i);
        for (int k = 0; k < unknowns; ++k) {
            const Impedance value = basis(point, k);
            a(i, k) = value.real();
            a(n + i, k) = value.imag();
        }
        const Impedance t = target(point);
        b(i) = t.real();
        b(n + i) = t.imag();
    }
    Eigen::VectorXd scale = a.colwise().norm().transpose();
    for (int k = 0; k < unknowns; ++k) {
        scale(k) = scale(k) > 0 ? scale(k) : 1;
        a.col(k) /= scale(k);
    }
    Eigen::VectorXd x = a.colPivHouseholderQr().solve(b);
    return x.cwiseQuotient(scale);
}

bool Positive(double value) { return std::isfinite(value) && value > 0; }

// R, series R-L, series R-C and series R-L-C are linear in R, L and 1/C:
// Z = R + jwL - j/(wC).
CircuitFit FitSeries(Circuit circuit, const Points& p) {
    const CircuitElements e = ElementsOf(circuit);
    enum Column { kResistance, kInductance, kElastance };
    Column columns[3] = {kResistance};
    int count = 1;
    if (e.inductance) {
        columns[count++] = kInductance;
    }
    if (e.capacitance) {
        columns[count++] = kElastance;
    }
    const Eigen::VectorXd x = SolveLinear(
        p.Size(), count,
        [&p, &columns](std::size_t i, int k) -> Impedance {
            switch (columns[k]) {
                case kResistance:
                    return 1.0;
                case kInductance:
                    return {0, p.omega[i]};
                default:
                    return {0, -1 / p.omega[i]};
            }
        },
        [&p](std::size_t i) { return p.z[i]; });
    CircuitFit fit;
    fit.circuit = circuit;
    fit.resistanceOhms = x(0);
    if (e.inductance) {
        fit.inductanceHenries = x(1);
    }
    if (e.capacitance) {
        fit.capacitanceFarads = 1 / x(count - 1);
    }
    fit.rmsResidualOhms = RmsResidual(fit, p);
    // A series resistance below 0 is looked at by ClampSeriesResistance.
    fit.usable = std::isfinite(fit.resistanceOhms) &&
                 (circuit != Circuit::kResistor || fit.resistanceOhms > 0) &&
                 (!e.inductance || Positive(fit.inductanceHenries)) &&
                 (!e.capacitance || Positive(fit.capacitanceFarads)) &&
                 std::isfinite(fit.rmsResidualOhms);
    return fit;
}

// A series circuit's resistance is the mean real part of the points, which
// no circuit of positive elements can have below 0. A negative mean within
// three standard errors of 0 (or below the residuals that count as equal)
// is scatter about a lossless element, taken as 0: that adds its square to
// the mean square residual and changes nothing else. A mean further below
// is a negative resistance.
bool SignificantlyNegative(double meanReal, double standardError, double equalResidual) {
    return meanReal < 0 && -meanReal > std::max(3 * standardError, equalResidual);
}

void ClampSeriesResistance(CircuitFit& fit) {
    if (fit.usable && fit.resistanceOhms < 0) {
        fit.rmsResidualOhms = std::hypot(fit.rmsResidualOhms, fit.resistanceOhms);
        fit.resistanceOhms = 0;
    }
}

// Parallel R-C, parallel R-L and R-L parallel C in the admittance form
// Y = 1/Z, fitted on the complex impedance with the logarithms of the
// elements as unknowns, so that they stay positive and of like scale.
class ImpedanceResidual {
public:
    using Scalar = double;
    using InputType = Eigen::VectorXd;
    using ValueType = Eigen::VectorXd;
    using JacobianType = Eigen::MatrixXd;
    enum { InputsAtCompileTime = Eigen::Dynamic, ValuesAtCompileTime = Eigen::Dynamic };

    ImpedanceResidual(Circuit circuit, const Points& points)
        : m_circuit(circuit), m_points(points), m_inputs(ElementsOf(circuit).count) {}

    int inputs() const { return m_inputs; }
    int values() const { return 2 * static_cast<int>(m_points.Size()); }

    int operator()(const Eigen::VectorXd& x, Eigen::VectorXd& f) const {
        Evaluate(x, f, nullptr);
        return 0;
    }
    int df(const Eigen::VectorXd& x, Eigen::MatrixXd& jacobian) const {
        Eigen::VectorXd f(values());
        Evaluate(x, f, &jacobian);
        return 0;
    }

private:
    // Z = 1/Y, and dZ/dx = -Z^2 dY/dx, x being the logarithm of an element:
    // e dY/de for an element e.
    void Evaluate(const Eigen::VectorXd& x, Eigen::VectorXd& f, Eigen::MatrixXd* jacobian) const {
        const double r = std::exp(x(0));
        const double l = m_circuit == Circuit::kParallelRC ? 0 : std::exp(x(1));
        const double c = m_circuit == Circuit::kParallelRC   ? std::exp(x(1))
                         : m_circuit == Circuit::kParallelRL ? 0
                                                             : std::exp(x(2));
        const auto n = static_cast<Eigen::Index>(m_points.Size());
        for (Eigen::Index i = 0; i < n; ++i) {
            const double w = m_points.omega[static_cast<std::size_t>(i)];
            Impedance y;
            Impedance dy[3];
            switch (m_circuit) {
                case Circuit::kParallelRC:
                    y = {1 / r, w * c};
                    dy[0] = -1 / r;
                    dy[1] = {0, w * c};
                    break;
                case Circuit::kParallelRL:
                    y = {1 / r, -1 / (w * l)};
                    dy[0] = -1 / r;
                    dy[1] = {0, 1 / (w * l)};
                    break;
                default: {
                    const Impedance inverse = Reciprocal({r, w * l});
                    const Impedance inverse2 = inverse * inverse;
                    y = inverse + Impedance(0, w * c);
                    dy[0] = -r * inverse2;
                    dy[1] = Impedance(0, -w * l) * inverse2;
                    dy[2] = {0, w * c};
                    break;
                }
            }
            const Impedance z = Reciprocal(y);
            const Impedance d = z - m_points.z[static_cast<std::size_t>(i)];
            f(i) = d.real();
            f(n + i) = d.imag();
            if (jacobian) {
                const Impedance minusZ2 = -(z * z);
                for (int k = 0; k < m_inputs; ++k) {
                    const Impedance dz = minusZ2 * dy[k];
                    (*jacobian)(i, k) = dz.real();
                    (*jacobian)(n + i, k) = dz.imag();
                }
            }
        }
    }

    // Without the library's care for infinities, which the logarithms keep away.
    static Impedance Reciprocal(const Impedance& y) { return std::conj(y) / std::norm(y); }

    Circuit m_circuit;
    const Points& m_points;
    int m_inputs;
};

// A start for the nonlinear fit from a linear one: Z - Y Z^2 (for the
// parallel pairs) and Z (1 + jwC (R + jwL)) - (R + jwL) (for R-L parallel C)
// vanish at an exact fit and are linear in the unknowns; near the fit, the
// first is about the impedance residual itself.
bool LinearStart(Circuit circuit, const Points& p, double start[3]) {
    auto target = [&p](std::size_t i) { return p.z[i]; };
    if (circuit == Circuit::kRLParallelC) {
        // Z = R + jwL + w^2 (LC) Z - jw (RC) Z
        const Eigen::VectorXd x = SolveLinear(
            p.Size(), 4,
            [&p](std::size_t i, int k) -> Impedance {
                const double w = p.omega[i];
                switch (k) {
                    case 0:
                        return 1.0;
                    case 1:
                        return {0, w};
                    case 2:
                        return w * w * p.z[i];
                    default:
                        return Impedance(0, -w) * p.z[i];
                }
            },
            target);
        start[0] = x(0);
        start[1] = x(1);
        start[2] = x(1) > 0 && x(2) > 0 ? x(2) / x(1) : x(3) / x(0);
    } else {
        const bool capacitive = circuit == Circuit::kParallelRC;
        // Z = G Z^2 + jwC Z^2, or G Z^2 - j/(wL) Z^2
        const Eigen::VectorXd x = SolveLinear(
            p.Size(), 2,
            [&p, capacitive](std::size_t i, int k) -> Impedance {
                const Impedance z2 = p.z[i] * p.z[i];
                if (k == 0) {
                    return z2;
                }
                return (capacitive ? Impedance(0, p.omega[i]) : Impedance(0, -1 / p.omega[i])) * z2;
            },
            target);
        start[0] = 1 / x(0);
        start[1] = capacitive ? x(1) : 1 / x(1);
    }
    const int count = ElementsOf(circuit).count;
    return std::all_of(start, start + count, Positive);
}

CircuitFit FitAdmittance(Circuit circuit, const Points& p) {
    CircuitFit fit;
    fit.circuit = circuit;
    double start[3] = {};
    if (!LinearStart(circuit, p, start)) {
        return fit;
    }
    const int count = ElementsOf(circuit).count;
    Eigen::VectorXd x(count);
    for (int k = 0; k < count; ++k) {
        x(k) = std::log(start[k]);
    }
    ImpedanceResidual residual(circuit, p);
    Eigen::LevenbergMarquardt<ImpedanceResidual> solver(residual);
    solver.parameters.maxfev = 200;
    const auto status = solver.minimize(x);
    if (status == Eigen::LevenbergMarquardtSpace::ImproperInputParameters) {
        return fit;
    }
    fit.resistanceOhms = std::exp(x(0));
    if (circuit == Circuit::kParallelRC) {
        fit.capacitanceFarads = std::exp(x(1));
    } else {
        fit.inductanceHenries = std::exp(x(1));
    }
    if (count == 3) {
        fit.capacitanceFarads = std::exp(x(2));
    }
    fit.rmsResidualOhms = RmsResidual(fit, p);
    fit.usable = Positive(fit.resistanceOhms) && std::isfinite(fit.rmsResidualOhms) &&
                 (fit.inductanceHenries == 0 || Positive(fit.inductanceHenries)) &&
                 (fit.capacitanceFarads == 0 || Positive(fit.capacitanceFarads));
    return fit;
}

BranchModel Choose(BranchModel model, double equalResidual) {
    const CircuitFit* best = nullptr;
    auto effective = [equalResidual](const CircuitFit& f) {
        return std::max(f.rmsResidualOhms, equalResidual);
    };
    for (int count = 1; count <= 3; ++count) {
        const CircuitFit* candidate = nullptr;
        for (const CircuitFit& fit : model.fits) {
            if (fit.usable && ElementsOf(fit.circuit).count == count &&
                (!candidate || effective(fit) < effective(*candidate))) {
                candidate = &fit;
            }
        }
        if (!candidate) {
            continue;
        }
        if (!best) {
            best = candidate;
            continue;
        }
        const double gain = std::pow(kGainPerElement, count - ElementsOf(best->circuit).count);
        if (effective(*best) > gain * effective(*candidate)) {
            best = candidate;
        }
    }
    if (best) {
        model.found = true;
        model.chosen = *best;
        model.resonanceHz = ResonanceHz(*best);
    }
    return model;
}

}  // namespace

std::string_view CircuitName(Circuit circuit) {
    switch (circuit) {
        case Circuit::kResistor:
            return "R";
        case Circuit::kSeriesRL:
            return "series R-L";
        case Circuit::kSeriesRC:
            return "series R-C";
        case Circuit::kParallelRC:
            return "parallel R-C";
        case Circuit::kParallelRL:
            return "parallel R-L";
        case Circuit::kSeriesRLC:
            return "series R-L-C";
        case Circuit::kRLParallelC:
            return "R-L parallel C";
    }
    return "";
}

CircuitElements ElementsOf(Circuit circuit) {
    switch (circuit) {
        case Circuit::kResistor:
            return {true, false, false, 1};
        case Circuit::kSeriesRL:
        case Circuit::kParallelRL:
            return {true, true, false, 2};
        case Circuit::kSeriesRC:
        case Circuit::kParallelRC:
            return {true, false, true, 2};
        case Circuit::kSeriesRLC:
        case Circuit::kRLParallelC:
            return {true, true, true, 3};
    }
    return {false, false, false, 0};
}

Impedance CircuitImpedance(const CircuitFit& fit, double hz) {
    const double w = kTwoPi * hz;
    const double r = fit.resistanceOhms;
    const double l = fit.inductanceHenries;
    const double c = fit.capacitanceFarads;
    switch (fit.circuit) {
        case Circuit::kResistor:
            return r;
        case Circuit::kSeriesRL:
            return {r, w * l};
        case Circuit::kSeriesRC:
            return {r, -1 / (w * c)};
        case Circuit::kSeriesRLC:
            return {r, w * l - 1 / (w * c)};
        case Circuit::kParallelRC:
            return 1.0 / Impedance(1 / r, w * c);
        case Circuit::kParallelRL:
            return 1.0 / Impedance(1 / r, -1 / (w * l));
        case Circuit::kRLParallelC:
            return 1.0 / (1.0 / Impedance(r, w * l) + Impedance(0, w * c));
    }
    return kNaN;
}

double ResonanceHz(const CircuitFit& fit) {
    const double l = fit.inductanceHenries;
    const double c = fit.capacitanceFarads;
    if (fit.circuit == Circuit::kSeriesRLC) {
        return 1 / (kTwoPi * std::sqrt(l * c));
    }
    if (fit.circuit == Circuit::kRLParallelC) {
        const double damping = fit.resistanceOhms / l;
        const double square = 1 / (l * c) - damping * damping;
        return square > 0 ? std::sqrt(square) / kTwoPi : kNaN;
    }
    return kNaN;
}

BranchModel FitBranchModel(std::span<const double> frequencyHz,
                           std::span<const Impedance> impedance) {
    Points p;
    double sumSquares = 0;
    double sumReal = 0;
    double sumReal2 = 0;
    for (std::size_t i = 0; i < frequencyHz.size() && i < impedance.size(); ++i) {
        const Impedance z = impedance[i];
        if (frequencyHz[i] > 0 && std::isfinite(frequencyHz[i]) && std::isfinite(z.real()) &&
            std::isfinite(z.imag())) {
            p.omega.push_back(kTwoPi * frequencyHz[i]);
            p.z.push_back(z);
            sumSquares += std::norm(z);
            sumReal += z.real();
            sumReal2 += z.real() * z.real();
        }
    }
    BranchModel model;
    model.resonanceHz = kNaN;
    model.pointsFitted = p.Size();
    for (std::size_t k = 0; k < kCircuitCount; ++k) {
        model.fits[k].circuit = static_cast<Circuit>(k);
    }
    if (p.Size() == 0) {
        model.note = "no point to fit";
        return model;
    }
    const auto n = static_cast<double>(p.Size());
    const double equalResidual = kEqualResidual * std::sqrt(sumSquares / n);
    const double meanReal = sumReal / n;
    const double standardError =
        n > 1 ? std::sqrt(std::max(sumReal2 / n - meanReal * meanReal, 0.0) / (n - 1)) : 0;
    const bool negative = SignificantlyNegative(meanReal, standardError, equalResidual);
    for (CircuitFit& fit : model.fits) {
        // Two real equations a point; no more elements than they can fix.
        if (static_cast<std::size_t>(ElementsOf(fit.circuit).count) > 2 * p.Size()) {
            continue;
        }
        switch (fit.circuit) {
            case Circuit::kResistor:
            case Circuit::kSeriesRL:
            case Circuit::kSeriesRC:
            case Circuit::kSeriesRLC:
                fit = FitSeries(fit.circuit, p);
                if (negative) {
                    fit.usable = false;
                } else if (fit.circuit != Circuit::kResistor) {
                    ClampSeriesResistance(fit);
                }
                break;
            default:
                fit = FitAdmittance(fit.circuit, p);
                break;
        }
    }
    if (negative) {
        model.note = kNegativeResistanceNote;
        return model;
    }
    model = Choose(std::move(model), equalResidual);
    if (!model.found) {
        model.note = "no circuit of positive elements fits";
    }
    return model;
}

LoadModels FitLoadModels(std::span<const LoadSweepPoint> points) {
    std::vector<double> hz;
    std::vector<Impedance> z[4];
    hz.reserve(points.size());
    for (auto& branch : z) {
        branch.reserve(points.size());
    }
    for (const LoadSweepPoint& p : points) {
        if (!p.solved) {
            continue;
        }
        hz.push_back(p.frequencyHz);
        z[0].push_back(p.network.zab);
        z[1].push_back(p.network.zbc);
        z[2].push_back(p.network.zac);
        z[3].push_back(p.network.znet);
    }
    return {FitBranchModel(hz, z[0]), FitBranchModel(hz, z[1]), FitBranchModel(hz, z[2]),
            FitBranchModel(hz, z[3])};
}

EngineeringText ToEngineering(double value, int significantDigits) {
    EngineeringText text;
    const int digits = std::max(significantDigits, 1);
    char buffer[64];
    if (value == 0 || !std::isfinite(value)) {
        const auto end = std::isfinite(value)
                             ? std::to_chars(buffer, buffer + sizeof buffer, 0.0,
                                             std::chars_format::fixed, digits - 1)
                             : std::to_chars(buffer, buffer + sizeof buffer, value);
        text.mantissa.assign(buffer, end.ptr);
        return text;
    }
    // Rounded once, in scientific form ("-9.996e+02"), then the point moved:
    // no second rounding, and a carry (999.96 to "1.000e+03") already done.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::scientific, digits - 1);
    const std::string_view scientific(buffer, static_cast<std::size_t>(end.ptr - buffer));
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    const char* exponentText = scientific.data() + e + 1;
    std::from_chars(exponentText + (*exponentText == '+' ? 1 : 0), end.ptr, exponent);
    std::string figures;
    for (const char c : scientific.substr(0, e)) {
        if (c >= '0' && c <= '9') {
            figures += c;
        }
    }
    text.thousands = exponent >= 0 ? exponent / 3 : -((2 - exponent) / 3);
    const auto whole = static_cast<std::size_t>(exponent - 3 * text.thousands + 1);
    if (figures.size() < whole) {
        figures.append(whole - figures.size(), '0');
    }
    text.mantissa = value < 0 ? "-" : "";
    text.mantissa += figures.substr(0, whole);
    if (figures.size() > whole) {
        text.mantissa += '.';
        text.mantissa += figures.substr(whole);
    }
    return text;
}

}  // namespace quil
