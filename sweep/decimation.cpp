#include "sweep/decimation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quil {

std::vector<std::size_t> DecimateForDisplay(std::span<const double> x, std::span<const double> y,
                                            double low, double high, std::size_t columns,
                                            std::span<const std::uint8_t> keep) {
    const std::size_t count = std::min(x.size(), y.size());
    const auto usable = [&](std::size_t i) {
        return std::isfinite(y[i]) && (keep.empty() || (i < keep.size() && keep[i] != 0));
    };
    std::vector<std::size_t> drawn;
    if (count == 0 || !(low <= high)) return drawn;
    columns = std::max<std::size_t>(columns, 1);
    const std::size_t begin =
        static_cast<std::size_t>(std::lower_bound(x.begin(), x.begin() + count, low) - x.begin());
    const std::size_t end =
        static_cast<std::size_t>(std::upper_bound(x.begin(), x.begin() + count, high) - x.begin());

    for (std::size_t i = begin; i-- > 0;) {
        if (usable(i)) {
            drawn.push_back(i);
            break;
        }
    }
    const double perColumn = high > low ? static_cast<double>(columns) / (high - low) : 0;
    std::size_t column = 0;
    bool open = false;                    // whether the column holds a point yet
    std::array<std::size_t, 4> chosen{};  // first, lowest, highest, last
    const auto close = [&] {
        std::sort(chosen.begin(), chosen.end());
        const auto last = std::unique(chosen.begin(), chosen.end());
        drawn.insert(drawn.end(), chosen.begin(), last);
    };
    for (std::size_t i = begin; i < end; ++i) {
        if (!usable(i)) continue;
        const std::size_t at =
            std::min(static_cast<std::size_t>((x[i] - low) * perColumn), columns - 1);
        if (open && at != column) {
            close();
            open = false;
        }
        if (!open) {
            column = at;
            chosen = {i, i, i, i};
            open = true;
            continue;
        }
        if (y[i] < y[chosen[1]]) chosen[1] = i;
        if (y[i] > y[chosen[2]]) chosen[2] = i;
        chosen[3] = i;
    }
    if (open) close();
    for (std::size_t i = end; i < count; ++i) {
        if (usable(i)) {
            drawn.push_back(i);
            break;
        }
    }
    return drawn;
}

}  // namespace quil
