#include "calc/coax_sweep_rows.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using quil::CoaxSweepPoint;
using quil::CoaxSweepRow;

std::vector<std::string> Fields(std::string_view row, char separator) {
    EXPECT_EQ(row.back(), '\n');
    std::vector<std::string> fields;
    std::stringstream stream{std::string(row.substr(0, row.size() - 1))};
    for (std::string field; std::getline(stream, field, separator);) fields.push_back(field);
    return fields;
}

double Read(const std::string& text) {
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(read.ptr, text.data() + text.size()) << text;
    return value;
}

// Each field reads back as the very double it was written from, with either separator.
TEST(CoaxSweepRow, HoldsEachNumberInItsShortestTextInTheCsvOrder) {
    CoaxSweepPoint p;
    p.frequencyHz = 144.5e6;
    p.zo = {50.000431741230265, -0.19802469860452396};
    p.velocityFactor = 0.6599948238415979;
    p.lossDb = 5.054258195846089;
    p.halfTurns = 44;
    p.lossDbPer100Feet = 5.054258195846089;
    p.lossDbPer100Metres = 16.58221192863;
    p.zoUncertaintyOhms = 1.1039;
    for (const char separator : {',', '\t'}) {
        const std::vector<std::string> fields =
            Fields(CoaxSweepRow(p, separator).Text(), separator);
        ASSERT_EQ(fields.size(), 11u);
        EXPECT_EQ(fields[0], "144.5");
        EXPECT_EQ(Read(fields[1]), p.zo.real());
        EXPECT_EQ(Read(fields[2]), p.zo.imag());
        EXPECT_EQ(Read(fields[3]), std::abs(p.zo));
        EXPECT_EQ(Read(fields[4]), std::arg(p.zo) * quil::kDegreesPerRadian);
        EXPECT_EQ(fields[5], "0.6599948238415979");
        EXPECT_EQ(fields[6], "5.054258195846089");
        EXPECT_EQ(fields[7], "44");
        EXPECT_EQ(fields[8], "5.054258195846089");
        EXPECT_EQ(fields[9], "16.58221192863");
        EXPECT_EQ(fields[10], "1.1039");
    }
    EXPECT_EQ(std::string(quil::kCoaxSweepCsvHeader),
              "frequency_mhz,zo_real,zo_imag,zo_magnitude,zo_angle_deg,velocity_factor,loss_db,"
              "half_turns,loss_db_per_100ft,loss_db_per_100m,zo_uncertainty_ohms\n");
}

// The longest texts every field can have fit the row, and what is not a
// number is written as such.
TEST(CoaxSweepRow, HoldsTheLongestNumbersAndTheNonFiniteOnes) {
    const double longest = -std::numeric_limits<double>::min();  // -2.2250738585072014e-308
    CoaxSweepPoint extreme;
    extreme.frequencyHz = longest;
    extreme.zo = {longest, longest};
    extreme.velocityFactor = longest;
    extreme.lossDb = longest;
    extreme.halfTurns = std::numeric_limits<std::int64_t>::min();
    extreme.lossDbPer100Feet = longest;
    extreme.lossDbPer100Metres = longest;
    extreme.zoUncertaintyOhms = longest;
    const CoaxSweepRow row(extreme, ',');
    const std::vector<std::string> fields = Fields(row.Text(), ',');
    ASSERT_EQ(fields.size(), 11u);
    EXPECT_EQ(fields[1], "-2.2250738585072014e-308");
    EXPECT_EQ(fields[2], "-2.2250738585072014e-308");
    EXPECT_EQ(fields[7], "-9223372036854775808");
    EXPECT_EQ(fields[10], "-2.2250738585072014e-308");
    EXPECT_EQ(Read(fields[0]), longest / 1e6);

    CoaxSweepPoint odd;
    odd.frequencyHz = std::numeric_limits<double>::infinity();
    odd.zo = {std::numeric_limits<double>::quiet_NaN(), 0};
    odd.lossDb = -std::numeric_limits<double>::infinity();
    odd.zoUncertaintyOhms = std::numeric_limits<double>::infinity();
    EXPECT_EQ(CoaxSweepRow(odd, ',').Text(), "inf,nan,0,nan,nan,0,-inf,0,0,0,inf\n");
}

}  // namespace
