#include "sweep/smith_mapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quil {

std::complex<double> ReflectionOf(std::complex<double> z, double referenceOhms) {
    const double a = z.real();
    const double b = z.imag();
    if (!std::isfinite(a) || !std::isfinite(b)) return 1;
    // (z - R) / (z + R) in real arithmetic, where the squares cannot overflow;
    // beyond, the library's careful division.
    constexpr double kPlain = 1e150;
    if (std::abs(a) < kPlain && std::abs(b) < kPlain && referenceOhms < kPlain) {
        const double r = referenceOhms;
        const double denominator = (a + r) * (a + r) + b * b;
        if (denominator > 0) {
            return {(a * a + b * b - r * r) / denominator, 2 * b * r / denominator};
        }
    }
    return (z - referenceOhms) / (z + referenceOhms);
}

std::complex<double> ImpedanceOf(std::complex<double> reflection, double referenceOhms) {
    if (reflection == std::complex<double>(1)) return std::numeric_limits<double>::infinity();
    return referenceOhms * (1.0 + reflection) / (1.0 - reflection);
}

QPointF ChartPosition(std::complex<double> reflection, const QRectF& area) {
    const double radius = std::min(area.width(), area.height()) / 2;
    return area.center() + QPointF(reflection.real() * radius, -reflection.imag() * radius);
}

std::complex<double> ReflectionAt(QPointF position, const QRectF& area) {
    const double radius = std::min(area.width(), area.height()) / 2;
    const QPointF offset = position - area.center();
    return {offset.x() / radius, -offset.y() / radius};
}

}  // namespace quil
