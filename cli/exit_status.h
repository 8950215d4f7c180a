#pragma once

// The exit statuses of quil-calc, the same for every command.

namespace quil::cli {

inline constexpr int kPrinted = 0;
// Printed, but some result is impossible: a velocity factor above 1, or a
// load that cannot be solved at some point.
inline constexpr int kImpossibleResult = 1;
// The command line or its input refused, or the output could not be written.
inline constexpr int kRefused = 2;

}  // namespace quil::cli
