#pragma once

// Which points of a long curve a plot draws, so that a sweep of hundreds of
// thousands of points is drawn as fast as one of a few thousand and looks the
// same: the range of frequencies shown is cut into as many columns as the plot
// is pixels wide, and of the points in each column only the first, the lowest,
// the highest and the last are drawn.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quil {

// The indices of the points of (x, y) to draw between x = low and x = high in
// that many columns, increasing: from each column its first, lowest, highest
// and last point, and the nearest point beyond each end of the range, so that
// the line runs on to the plot's edges. x increases strictly. Points whose y
// is not finite are left out, and when keep is not empty, so are the points
// where it is 0.
std::vector<std::size_t> DecimateForDisplay(std::span<const double> x, std::span<const double> y,
                                            double low, double high, std::size_t columns,
                                            std::span<const std::uint8_t> keep = {});

}  // namespace quil
