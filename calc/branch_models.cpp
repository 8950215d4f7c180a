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

// The points a fit uses.
struct Points {
    std::vector<double> omega;  // rad/s
    std::vector<Impedance> z;   // ohms
    std::size_t Size() const { return z.size(); }
};

// Least squares over complex equations with real unknowns:
// sum over i of |sum over k of x_k b_ik - t_i|^2, where equation(i, row)
// sets the b_ik of point i and gives t_i. Solved by its normal
// equations, a few unknowns gathered in one pass over the points, with the
// columns scaled to unit length (their units differ by many decades). Only
// starts are taken from it, so the accuracy the normal equations lose does
// not matter.
template <int kUnknowns, typename Equation>
Eigen::VectorXd SolveLinear(std::size_t points, Equation equation) {
    using Square = Eigen::Matrix<double, kUnknowns, kUnknowns>;
    using Vector = Eigen::Matrix<double, kUnknowns, 1>;
    Square m = Square::Zero();
    Vector v = Vector::Zero();
    Impedance row[kUnknowns];
    for (std::size_t i = 0; i < points; ++i) {
        const Impedance t = equation(i, row);
        for (int k = 0; k < kUnknowns; ++k) {
            for (int l = 0; l <= k; ++l) {
                m(k, l) += row[k].real() * row[l].real() + row[k].imag() * row[l].imag();
            }
            v(k) += row[k].real() * t.real() + row[k].imag() * t.imag();
        }
    }
    Vector scale;
    for (int k = 0; k < kUnknowns; ++k) {
        scale(k) = m(k, k) > 0 ? 1 / std::sqrt(m(k, k)) : 1;
    }
    const Square scaled = scale.asDiagonal() *
                          m.template selfadjointView<Eigen::Lower>().toDenseMatrix() *
                          scale.asDiagonal();
    const auto solver = scaled.colPivHouseholderQr();
    return scale.cwiseProduct(solver.solve(scale.cwiseProduct(v)));
}

bool Positive(double value) { return std::isfinite(value) && value > 0; }

// 1/y and a b without the library's care for infinities and NaNs, which the
// callers keep away: the fits evaluate these at every point, many times.
Impedance Reciprocal(const Impedance& y) { return std::conj(y) / std::norm(y); }

Impedance Times(const Impedance& a, const Impedance& b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// R, series R-L, series R-C and series R-L-C: Z = R + jwL - j/(wC) is
// linear in R, L and D = 1/C, and R stands alone in the real part, where it
// is the mean; the imaginary part is fitted by wL, by -D/w or by both. One
// pass gathers the normal equations of all four, a second refines them from
// their residuals (winning back what the normal equations lose in
// accuracy), a third gives their residuals.
std::array<CircuitFit, 4> FitSeries(const Points& p) {
    const auto n = static_cast<double>(p.Size());
    double sumReal = 0, sumW2 = 0, sumD2 = 0, sumWX = 0, sumDX = 0;
    for (std::size_t i = 0; i < p.Size(); ++i) {
        const double w = p.omega[i];
        const double d = -1 / w;
        sumReal += p.z[i].real();
        sumW2 += w * w;
        sumD2 += d * d;
        sumWX += w * p.z[i].imag();
        sumDX += d * p.z[i].imag();
    }
    // The w and -1/w columns of both, scaled to unit length; their product is -n.
    const Eigen::Vector2d scale(1 / std::sqrt(sumW2), 1 / std::sqrt(sumD2));
    Eigen::Matrix2d both;
    both << 1, -n * scale(0) * scale(1), -n * scale(0) * scale(1), 1;
    const auto bothSolver = both.colPivHouseholderQr();
    auto solveBoth = [&](double gw, double gd) -> Eigen::Vector2d {
        return scale.cwiseProduct(bothSolver.solve(Eigen::Vector2d(gw, gd).cwiseProduct(scale)));
    };
    double r = sumReal / n;
    double lAlone = sumWX / sumW2;
    double dAlone = sumDX / sumD2;
    Eigen::Vector2d ld = solveBoth(sumWX, sumDX);
    {
        double gr = 0, gl = 0, gd = 0, gw = 0, gdd = 0;
        for (std::size_t i = 0; i < p.Size(); ++i) {
            const double w = p.omega[i];
            const double d = -1 / w;
            const double x = p.z[i].imag();
            gr += p.z[i].real() - r;
            gl += w * (x - w * lAlone);
            gd += d * (x - d * dAlone);
            const double rest = x - w * ld(0) - d * ld(1);
            gw += w * rest;
            gdd += d * rest;
        }
        r += gr / n;
        lAlone += gl / sumW2;
        dAlone += gd / sumD2;
        ld += solveBoth(gw, gdd);
    }
    double real2 = 0, imag2 = 0, l2 = 0, d2 = 0, ld2 = 0;
    for (std::size_t i = 0; i < p.Size(); ++i) {
        const double w = p.omega[i];
        const double d = -1 / w;
        const double x = p.z[i].imag();
        const double re = p.z[i].real() - r;
        real2 += re * re;
        imag2 += x * x;
        l2 += (x - w * lAlone) * (x - w * lAlone);
        d2 += (x - d * dAlone) * (x - d * dAlone);
        const double rest = x - w * ld(0) - d * ld(1);
        ld2 += rest * rest;
    }
    auto make = [&](Circuit circuit, double l, double elastance, double imagSquares) {
        CircuitFit fit;
        fit.circuit = circuit;
        fit.resistanceOhms = r;
        const CircuitElements e = ElementsOf(circuit);
        fit.inductanceHenries = e.inductance ? l : 0;
        fit.capacitanceFarads = e.capacitance ? 1 / elastance : 0;
        fit.rmsResidualOhms = std::sqrt((real2 + imagSquares) / n);
        // A series resistance below 0 is looked at by ClampSeriesResistance.
        fit.usable = std::isfinite(r) && (circuit != Circuit::kResistor || r > 0) &&
                     (!e.inductance || Positive(fit.inductanceHenries)) &&
                     (!e.capacitance || Positive(fit.capacitanceFarads)) &&
                     std::isfinite(fit.rmsResidualOhms);
        return fit;
    };
    return {make(Circuit::kResistor, 0, 0, imag2), make(Circuit::kSeriesRL, lAlone, 0, l2),
            make(Circuit::kSeriesRC, 0, dAlone, d2), make(Circuit::kSeriesRLC, ld(0), ld(1), ld2)};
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
//
// The solver is given the problem in its reduced form: with J the Jacobian of
// the 2N residuals f, it sees the n x n Jacobian S and the n + 1 residuals
// (h, t) where J'J = S'S, S'h = J'f and |h|^2 + t^2 = |f|^2. Its steps and
// its tests depend on J and f only through those, so it takes the same steps
// as on the full problem, while each step costs one pass over the points
// instead of a QR factorisation of a 2N x n matrix.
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
    int values() const { return m_inputs + 1; }

    int operator()(const Eigen::VectorXd& x, Eigen::VectorXd& f) {
        f = Reduced(x).residuals;
        return 0;
    }
    int df(const Eigen::VectorXd& x, Eigen::MatrixXd& jacobian) {
        jacobian = Reduced(x).jacobian;
        return 0;
    }

private:
    struct Reduction {
        Eigen::VectorXd x;
        Eigen::VectorXd residuals;  // (h, t)
        Eigen::MatrixXd jacobian;   // S over a row of zeros
    };

    // The solver asks for the Jacobian where it last evaluated, or where it
    // evaluated before a rejected trial: the last two are kept.
    const Reduction& Reduced(const Eigen::VectorXd& x) {
        for (const Reduction& r : m_kept) {
            if (r.x.size() == x.size() && r.x == x) {
                return r;
            }
        }
        m_newest = 1 - m_newest;
        Reduce(x, m_kept[m_newest]);
        return m_kept[m_newest];
    }

    // One pass gathers J'J, J'f and |f|^2; then J'J = V L V' gives
    // S = L^(1/2) V' and h = L^(-1/2) V' J'f, nothing where L is 0.
    void Reduce(const Eigen::VectorXd& x, Reduction& out) const {
        Eigen::Matrix3d normal = Eigen::Matrix3d::Zero();
        Eigen::Vector3d gradient = Eigen::Vector3d::Zero();
        double sumSquares = 0;
        switch (m_circuit) {
            case Circuit::kParallelRC:
                sumSquares = Gather<Circuit::kParallelRC>(x, normal, gradient);
                break;
            case Circuit::kParallelRL:
                sumSquares = Gather<Circuit::kParallelRL>(x, normal, gradient);
                break;
            default:
                sumSquares = Gather<Circuit::kRLParallelC>(x, normal, gradient);
                break;
        }
        const int n = m_inputs;
        const Eigen::MatrixXd jtj =
            normal.topLeftCorner(n, n).selfadjointView<Eigen::Lower>().toDenseMatrix();
        const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eigen(jtj);
        const Eigen::VectorXd projected = eigen.eigenvectors().transpose() * gradient.head(n);
        const double largest = eigen.eigenvalues().maxCoeff();
        out.x = x;
        out.jacobian = Eigen::MatrixXd::Zero(n + 1, n);
        out.residuals = Eigen::VectorXd::Zero(n + 1);
        double explained = 0;
        for (int k = 0; k < n; ++k) {
            const double lambda = eigen.eigenvalues()(k);
            if (!(lambda > largest * 1e-30)) {
                continue;
            }
            const double root = std::sqrt(lambda);
            out.jacobian.row(k) = root * eigen.eigenvectors().col(k).transpose();
            out.residuals(k) = projected(k) / root;
            explained += out.residuals(k) * out.residuals(k);
        }
        out.residuals(n) = std::sqrt(std::max(sumSquares - explained, 0.0));
    }

    // Adds up J'J (its lower half) and J'f; gives |f|^2.
    template <Circuit kCircuit>
    double Gather(const Eigen::VectorXd& x, Eigen::Matrix3d& normal,
                  Eigen::Vector3d& gradient) const {
        constexpr int n = kCircuit == Circuit::kRLParallelC ? 3 : 2;
        const double r = std::exp(x(0));
        const double l = kCircuit == Circuit::kParallelRC ? 0 : std::exp(x(1));
        const double c = kCircuit == Circuit::kParallelRC   ? std::exp(x(1))
                         : kCircuit == Circuit::kParallelRL ? 0
                                                            : std::exp(x(2));
        // Gathered in locals, which the compiler may keep in registers.
        double jtj[n][n] = {};
        double jtf[n] = {};
        double sumSquares = 0;
        const double* const omega = m_points.omega.data();
        const Impedance* const measured = m_points.z.data();
        for (std::size_t i = 0, size = m_points.Size(); i < size; ++i) {
            const double w = omega[i];
            // Y, and e dY/de for each element e.
            Impedance y;
            Impedance dy[n];
            if constexpr (kCircuit == Circuit::kParallelRC) {
                y = {1 / r, w * c};
                dy[0] = -1 / r;
                dy[1] = {0, w * c};
            } else if constexpr (kCircuit == Circuit::kParallelRL) {
                y = {1 / r, -1 / (w * l)};
                dy[0] = -1 / r;
                dy[1] = {0, 1 / (w * l)};
            } else {
                const Impedance inverse = Reciprocal({r, w * l});
                const Impedance inverse2 = Times(inverse, inverse);
                y = inverse + Impedance(0, w * c);
                dy[0] = -r * inverse2;
                dy[1] = Times({0, -w * l}, inverse2);
                dy[2] = {0, w * c};
            }
            // Z = 1/Y, and dZ = -Z^2 dY.
            const Impedance z = Reciprocal(y);
            const Impedance d = z - measured[i];
            const Impedance minusZ2 = -Times(z, z);
            Impedance dz[n];
            for (int k = 0; k < n; ++k) {
                dz[k] = Times(minusZ2, dy[k]);
            }
            for (int k = 0; k < n; ++k) {
                for (int j = 0; j <= k; ++j) {
                    jtj[k][j] += dz[k].real() * dz[j].real() + dz[k].imag() * dz[j].imag();
                }
                jtf[k] += dz[k].real() * d.real() + dz[k].imag() * d.imag();
            }
            sumSquares += d.real() * d.real() + d.imag() * d.imag();
        }
        for (int k = 0; k < n; ++k) {
            for (int j = 0; j <= k; ++j) {
                normal(k, j) = jtj[k][j];
            }
            gradient(k) = jtf[k];
        }
        return sumSquares;
    }

    Circuit m_circuit;
    const Points& m_points;
    int m_inputs;
    Reduction m_kept[2];
    int m_newest = 0;
};

// A start for the nonlinear fit from linear ones. With the circuit's
// impedance written as P/Q, P and Q linear in the unknowns, the residual is
// (P - Z Q)/Q: for the parallel pairs P = 1 and Q = G + jwC or G - j/(wL);
// for R-L parallel C, P = R + jwL and Q = 1 - w^2 LC + jwRC, linear in R, L,
// LC and RC. Weighting P - Z Q by 1/|Q| of the previous step instead of the
// unknown one (Sanathanan and Koerner; at first by |Z| for the pairs, by 1
// for R-L parallel C) makes each step linear, and a couple of steps bring
// the start near the least-squares fit, so that the nonlinear solver needs
// few steps of its own.
constexpr int kLinearSteps = 2;

bool LinearStart(Circuit circuit, const Points& p, double start[3]) {
    // The previous step's unknowns, none at first.
    Eigen::VectorXd x;
    if (circuit == Circuit::kRLParallelC) {
        // Z = R + jwL + w^2 (LC) Z - jw (RC) Z, over 1 - w^2 LC + jwRC
        for (int step = 0; step < kLinearSteps; ++step) {
            const Eigen::VectorXd previous = x;
            auto weight = [&p, &previous](std::size_t i) {
                const double w = p.omega[i];
                return previous.size() == 0 ? 1.0
                                            : 1 / std::sqrt(std::norm(Impedance(
                                                      1 - w * w * previous(2), w * previous(3))));
            };
            x = SolveLinear<4>(p.Size(), [&p, &weight](std::size_t i, Impedance* row) {
                const double w = p.omega[i];
                const double u = weight(i);
                const Impedance z = p.z[i];
                row[0] = u;
                row[1] = {0, u * w};
                row[2] = (u * w * w) * z;
                row[3] = {u * w * z.imag(), -u * w * z.real()};
                return u * z;
            });
        }
        start[0] = x(0);
        start[1] = x(1);
        start[2] = x(1) > 0 && x(2) > 0 ? x(2) / x(1) : x(3) / x(0);
    } else {
        const bool capacitive = circuit == Circuit::kParallelRC;
        // Y Z = 1, with Y = G + jwC or G - j/(wL), over Y
        for (int step = 0; step < kLinearSteps; ++step) {
            const Eigen::VectorXd previous = x;
            auto weight = [&p, &previous, capacitive](std::size_t i) {
                if (previous.size() == 0) {
                    return std::sqrt(std::norm(p.z[i]));
                }
                const double b = capacitive ? p.omega[i] * previous(1) : -previous(1) / p.omega[i];
                return 1 / std::sqrt(std::norm(Impedance(previous(0), b)));
            };
            x = SolveLinear<2>(p.Size(), [&p, &weight, capacitive](std::size_t i, Impedance* row) {
                const double u = weight(i);
                const Impedance z = u * p.z[i];
                const double b = capacitive ? p.omega[i] : -1 / p.omega[i];
                row[0] = z;
                row[1] = {-b * z.imag(), b * z.real()};
                return Impedance(u);
            });
        }
        start[0] = 1 / x(0);
        start[1] = capacitive ? x(1) : 1 / x(1);
    }
    const int count = ElementsOf(circuit).count;
    return std::all_of(start, start + count, Positive);
}

// Levenberg-Marquardt from x; false when the solver refuses to start.
bool Minimize(Circuit circuit, const Points& p, Eigen::VectorXd& x, double& rmsResidual) {
    ImpedanceResidual residual(circuit, p);
    Eigen::LevenbergMarquardt<ImpedanceResidual> solver(residual);
    solver.parameters.maxfev = 200;
    // A relative change of 1e-7 in the sum of squares is far below what the
    // choice or the values shown can tell.
    solver.parameters.ftol = 1e-7;
    if (solver.minimize(x) == Eigen::LevenbergMarquardtSpace::ImproperInputParameters) {
        return false;
    }
    rmsResidual = solver.fnorm / std::sqrt(static_cast<double>(p.Size()));
    return true;
}

// A long sweep is first fitted on every so many of its points, which puts
// the fit on all of them a step or two away.
constexpr std::size_t kCoarsePoints = 500;

Points Coarse(const Points& p) {
    Points coarse;
    const std::size_t stride = p.Size() / kCoarsePoints;
    for (std::size_t i = 0; i < p.Size(); i += stride) {
        coarse.omega.push_back(p.omega[i]);
        coarse.z.push_back(p.z[i]);
    }
    return coarse;
}

// coarse: a part of p to start on, or null.
CircuitFit FitAdmittance(Circuit circuit, const Points& p, const Points* coarse) {
    CircuitFit fit;
    fit.circuit = circuit;
    double start[3] = {};
    if (!LinearStart(circuit, coarse ? *coarse : p, start)) {
        return fit;
    }
    const int count = ElementsOf(circuit).count;
    Eigen::VectorXd x(count);
    for (int k = 0; k < count; ++k) {
        x(k) = std::log(start[k]);
    }
    double rms = 0;
    if ((coarse && !Minimize(circuit, *coarse, x, rms)) || !Minimize(circuit, p, x, rms)) {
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
    fit.rmsResidualOhms = rms;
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
        model.note = Message(QUIL_TEXT("CircuitModels", "no point to fit"));
        return model;
    }
    const auto n = static_cast<double>(p.Size());
    model.rmsImpedanceOhms = std::sqrt(sumSquares / n);
    const double equalResidual = kEqualResidual * model.rmsImpedanceOhms;
    const double meanReal = sumReal / n;
    const double standardError =
        n > 1 ? std::sqrt(std::max(sumReal2 / n - meanReal * meanReal, 0.0) / (n - 1)) : 0;
    const bool negative = SignificantlyNegative(meanReal, standardError, equalResidual);
    const Points coarse = p.Size() >= 2 * kCoarsePoints ? Coarse(p) : Points();
    const std::array<CircuitFit, 4> series = FitSeries(p);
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
                fit = *std::find_if(series.begin(), series.end(), [&fit](const CircuitFit& f) {
                    return f.circuit == fit.circuit;
                });
                if (negative) {
                    fit.usable = false;
                } else if (fit.circuit != Circuit::kResistor) {
                    ClampSeriesResistance(fit);
                }
                break;
            default:
                fit = FitAdmittance(fit.circuit, p, coarse.Size() > 0 ? &coarse : nullptr);
                break;
        }
    }
    if (negative) {
        model.note = Message(kNegativeResistanceNote);
        return model;
    }
    model = Choose(std::move(model), equalResidual);
    if (!model.found) {
        model.note = Message(QUIL_TEXT("CircuitModels", "no circuit of positive elements fits"));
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
