#pragma once

// The range the measurement form accepts for each kind of reading, both
// bounds inclusive: the form's edits and the readings file refuse the same
// values.

namespace quil {

struct ReadingRange {
    double min;
    double max;
};

inline constexpr ReadingRange kResistanceRange{0, 1000};  // ohms
inline constexpr ReadingRange kDialRange{0, 5000};        // dial readings and offsets
inline constexpr ReadingRange kFrequencyRange{0.4, 60};   // MHz

}  // namespace quil
