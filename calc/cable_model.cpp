#include "calc/cable_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <Eigen/Dense>

#include "calc/coax_sweep.h"

namespace quil {
namespace {

constexpr double kHertzPerMegahertz = 1e6;

CableModel NoModel(Message note, double reflectionUncertainty) {
    CableModel model;
    model.note = std::move(note);
    model.reflectionUncertainty = reflectionUncertainty;
    return model;
}

bool Usable(const CoaxSweepPoint& p) {
    return p.frequencyHz > 0 && std::isfinite(p.lossDb) && std::isfinite(p.zo.real()) &&
           std::isfinite(p.zo.imag()) && std::isfinite(p.zoUncertaintyOhms) &&
           p.zoUncertaintyOhms > 0;
}

// The least-squares factor of one column alone, not negative.
double FitAlone(const Eigen::VectorXd& column, const Eigen::VectorXd& y) {
    return std::max(0.0, column.dot(y) / column.squaredNorm());
}

// a and b of the loss law, neither negative: where the free fit gives a
// negative term, that term is zero and the other is fitted alone (which,
// for two columns that grow together, is the least-squares fit under the
// rule); when both come out negative, the better of the two single fits.
Eigen::Vector2d FitLoss(const Eigen::MatrixXd& design, const Eigen::VectorXd& y) {
    const Eigen::Vector2d free = design.colPivHouseholderQr().solve(y);
    const Eigen::Vector2d sqrtAlone(FitAlone(design.col(0), y), 0);
    const Eigen::Vector2d linearAlone(0, FitAlone(design.col(1), y));
    if (free(0) >= 0 && free(1) >= 0) return free;
    if (free(0) >= 0) return sqrtAlone;
    if (free(1) >= 0) return linearAlone;
    return (y - design * sqrtAlone).squaredNorm() <= (y - design * linearAlone).squaredNorm()
               ? sqrtAlone
               : linearAlone;
}

bool Finite(const Impedance& z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

}  // namespace

double ZoUncertaintyOhms(const Impedance& zo, const Impedance& zsc, double rsc,
                         const Impedance& zoc, double roc, double u) {
    const Impedance gsc = (zsc - rsc) / (zsc + rsc);
    const Impedance goc = (zoc - roc) / (zoc + roc);
    return std::abs(zo) * u * (1.0 / std::abs(1.0 - gsc * gsc) + 1.0 / std::abs(1.0 - goc * goc));
}

double CableModel::LossDb(double hz) const {
    const double x = hz / kHertzPerMegahertz;
    return lossSqrtDb * std::sqrt(x) + lossLinearDb * x;
}

Impedance CableModel::Zo(double hz) const {
    return zoHighFrequency + zoSkin / std::sqrt(hz / kHertzPerMegahertz);
}

CableModel FitCableModel(const std::vector<CoaxSweepPoint>& points, double lengthMetres,
                         double reflectionUncertainty) {
    // Each row is scaled by sqrt of its weight 1 / sigma^2, taken relative to
    // the smallest sigma so that no weight overflows.
    double smallest = std::numeric_limits<double>::infinity();
    for (const CoaxSweepPoint& p : points) {
        if (Usable(p)) smallest = std::min(smallest, p.zoUncertaintyOhms);
    }
    Eigen::Index rows = 0;
    for (const CoaxSweepPoint& p : points) {
        rows += Usable(p) && smallest / p.zoUncertaintyOhms > 0 ? 1 : 0;
    }
    if (rows < 3) {
        return NoModel(Message(QUIL_TEXT("CableModel",
                                         "no cable model: fewer than 3 points have "
                                         "a finite loss, Zo and uncertainty")),
                       reflectionUncertainty);
    }

    Eigen::MatrixXd lossDesign(rows, 2);
    Eigen::VectorXd loss(rows);
    Eigen::MatrixXd zoDesign(rows, 2);
    Eigen::MatrixXd zo(rows, 2);
    Eigen::Index row = 0;
    for (const CoaxSweepPoint& p : points) {
        const double w = Usable(p) ? smallest / p.zoUncertaintyOhms : 0.0;
        if (!(w > 0)) continue;
        const double x = p.frequencyHz / kHertzPerMegahertz;
        const double root = std::sqrt(x);
        lossDesign(row, 0) = w * root;
        lossDesign(row, 1) = w * x;
        loss(row) = w * p.lossDb;
        zoDesign(row, 0) = w;
        zoDesign(row, 1) = w / root;
        zo(row, 0) = w * p.zo.real();
        zo(row, 1) = w * p.zo.imag();
        ++row;
    }
    // At least 1: the point of the smallest sigma has weight 1.
    const double weightSum = zoDesign.col(0).squaredNorm();

    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> zoQr(zoDesign);
    if (zoQr.rank() < 2) {
        return NoModel(Message(QUIL_TEXT("CableModel",
                                         "no cable model: the points do not determine the laws")),
                       reflectionUncertainty);
    }
    const Eigen::Vector2d lossTerms = FitLoss(lossDesign, loss);
    const Eigen::Matrix2d zoTerms = zoQr.solve(zo);

    CableModel m;
    m.reflectionUncertainty = reflectionUncertainty;
    m.lossSqrtDb = lossTerms(0);
    m.lossLinearDb = lossTerms(1);
    m.lossRmsResidualDb = std::sqrt((loss - lossDesign * lossTerms).squaredNorm() / weightSum);
    m.zoHighFrequency = {zoTerms(0, 0), zoTerms(0, 1)};
    m.zoSkin = {zoTerms(1, 0), zoTerms(1, 1)};
    m.zoRmsResidualOhms = std::sqrt((zo - zoDesign * zoTerms).squaredNorm() / weightSum);
    m.middleFrequencyHz = points.front().frequencyHz / 2 + points.back().frequencyHz / 2;
    m.zoMiddle = m.Zo(m.middleFrequencyHz);

    const double first = points.front().frequencyHz;
    const double last = points.back().frequencyHz;
    std::vector<double> table = {first};
    for (const double mhz : kDatasheetFrequenciesMhz) {
        const double hz = mhz * kHertzPerMegahertz;
        if (hz > first && hz < last) table.push_back(hz);
    }
    table.push_back(last);
    bool finite = std::isfinite(m.lossSqrtDb) && std::isfinite(m.lossLinearDb) &&
                  std::isfinite(m.lossRmsResidualDb) && Finite(m.zoHighFrequency) &&
                  Finite(m.zoSkin) && std::isfinite(m.zoRmsResidualOhms) && Finite(m.zoMiddle);
    for (const double hz : table) {
        const double db = m.LossDb(hz);
        const LossAtFrequency feet{hz, db * kMetresPerHundredFeet / lengthMetres};
        const LossAtFrequency metres{hz, db * 100.0 / lengthMetres};
        finite = finite && std::isfinite(feet.lossDb) && std::isfinite(metres.lossDb);
        m.lossPer100Feet.push_back(feet);
        m.lossPer100Metres.push_back(metres);
    }
    if (!finite) {
        return NoModel(
            Message(QUIL_TEXT("CableModel", "no cable model: the fit overflows on these numbers")),
            reflectionUncertainty);
    }
    return m;
}

}  // namespace quil
