#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/impedance.h"

namespace {

using quil::FormatResult;

std::string Printf(double value) {
    std::vector<char> buffer(400);
    std::snprintf(buffer.data(), buffer.size(), "%6.2f", value);
    return buffer.data();
}

double FromBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Stops at the first difference, naming the value exactly.
void ExpectSameAsPrintf(const std::vector<double>& values) {
    for (const double value : values) {
        ASSERT_EQ(FormatResult(value), Printf(value)) << std::hexfloat << value;
    }
}

struct TextCase {
    double value;
    const char* text;
};

TEST(FormatResult, GivesTheseTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TextCase cases[] = {
        {0.0, "  0.00"},
        {5.5, "  5.50"},
        {-5.5, " -5.50"},
        {400, "400.00"},
        {999.994, "999.99"},
        {999.996, "1000.00"},
        {1234.567, "1234.57"},
        {-99.99, "-99.99"},
        {-100, "-100.00"},
        {-126.86989764584402, "-126.87"},
        {333.33333333333331, "333.33"},
        // Ties exact in binary go to the even neighbour.
        {0.125, "  0.12"},
        {0.375, "  0.38"},
        {-0.625, " -0.62"},
        // The binary value decides, not the decimal that was typed.
        {2.675, "  2.67"},
        {1.005, "  1.00"},
        {999.995, "1000.00"},
        {0.005, "  0.01"},
        {0.015, "  0.01"},
        {0.045, "  0.04"},
        // Negative values that round to zero keep their sign, as printf does.
        {-0.0, " -0.00"},
        {-0.004, " -0.00"},
        {4.9e-324, "  0.00"},
        {-4.9e-324, " -0.00"},
        // Either side of 2^53, where whole numbers take over.
        {4503599627370495.5, "4503599627370495.50"},
        {9007199254740991.0, "9007199254740991.00"},
        {9007199254740992.0, "9007199254740992.00"},
        {-18014398509481988.0, "-18014398509481988.00"},
        {inf, "   inf"},
        {-inf, "  -inf"},
        {nan, "   nan"},
        {-nan, "   nan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatResult(c.value), c.text) << std::hexfloat << c.value;
    }
}

TEST(FormatResult, WritesHugeValuesWhole) {
    const std::string text = FormatResult(1e308);
    EXPECT_EQ(text,
              "100000000000000001097906362944045541740492309677311846336810682903157585404911491"
              "537163328978494688899061249669721172515611590283743140088328307009198146046031271"
              "664502933027185697489699588559043338384466165001178426897626212945177628091195786"
              "707458122783970171784415105291802893207873272974885715430223118336.00");
    EXPECT_EQ(FormatResult(-std::numeric_limits<double>::max()).size(), 313u);
}

class FormatResultAgainstPrintf : public ::testing::Test {
protected:
    std::mt19937_64 random_{20240611};
};

TEST_F(FormatResultAgainstPrintf, AgreesOnRandomBitPatterns) {
    std::vector<double> values;
    while (values.size() < 300'000) {
        const double value = FromBits(random_());
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    ExpectSameAsPrintf(values);
}

TEST_F(FormatResultAgainstPrintf, AgreesForEveryBinaryExponent) {
    // Random mantissas at each exponent, so that every shift of the exact
    // rounding is met, subnormals and the largest values included.
    std::vector<double> values;
    for (std::uint64_t biased = 0; biased < 0x7ff; ++biased) {
        for (int i = 0; i < 200; ++i) {
            const std::uint64_t fraction = random_() & ((std::uint64_t{1} << 52) - 1);
            const std::uint64_t sign = (random_() & 1) << 63;
            values.push_back(FromBits(sign | (biased << 52) | fraction));
        }
        values.push_back(FromBits(biased << 52));
        values.push_back(FromBits((biased << 52) | ((std::uint64_t{1} << 52) - 1)));
    }
    ExpectSameAsPrintf(values);
}

TEST_F(FormatResultAgainstPrintf, AgreesOnEveryDayMagnitudes) {
    std::vector<double> values;
    for (const double range : {1.0, 100.0, 1e4, 1e6, 1e9, 1e15}) {
        std::uniform_real_distribution<double> uniform(-range, range);
        for (int i = 0; i < 100'000; ++i) {
            values.push_back(uniform(random_));
        }
    }
    ExpectSameAsPrintf(values);
}

TEST_F(FormatResultAgainstPrintf, AgreesForEveryNumberOfDigits) {
    // Whole parts from one digit to well past eight, each with decimals that
    // round down, up, to even and over into the whole part.
    std::vector<double> values;
    for (double whole = 0; whole < 2e10; whole = whole * 1.0007 + 1) {
        for (const double decimals : {0.0, 0.004, 0.005, 0.125, 0.375, 0.5, 0.994, 0.995, 0.999}) {
            values.push_back(whole + decimals);
            values.push_back(-(whole + decimals));
        }
    }
    ExpectSameAsPrintf(values);
}

TEST_F(FormatResultAgainstPrintf, AgreesNextToHalfWayPoints) {
    // The doubles nearest to and either side of n + 0.005, where a wrong
    // rounding would show; among them the exact binary ties (odd eighths).
    std::vector<double> values;
    auto addNeighbourhood = [&values](double value) {
        double below = value;
        double above = value;
        for (int i = 0; i < 3; ++i) {
            below = std::nextafter(below, -INFINITY);
            above = std::nextafter(above, INFINITY);
            values.push_back(below);
            values.push_back(above);
        }
        values.push_back(value);
        values.push_back(-value);
    };
    for (const double value : {0.125, 2.675, 1.005, 999.995, 0.005, 1e15 + 0.125}) {
        addNeighbourhood(value);
    }
    for (int cents = 0; cents < 200'000; ++cents) {
        addNeighbourhood((cents + 0.5) / 100);
    }
    std::uniform_int_distribution<std::int64_t> eighths(0, std::int64_t{1} << 55);
    for (int i = 0; i < 100'000; ++i) {
        addNeighbourhood(static_cast<double>(2 * eighths(random_) + 1) / 8);
    }
    ExpectSameAsPrintf(values);
}

TEST(FormatPolar, GivesRealImaginaryMagnitudeAndAngle) {
    const quil::PolarTexts texts = quil::FormatPolar(quil::Impedance(-75, -100));
    EXPECT_EQ(texts.real, "-75.00");
    EXPECT_EQ(texts.imaginary, "-100.00");
    EXPECT_EQ(texts.magnitude, "125.00");
    EXPECT_EQ(texts.angle, "-126.87");
}

TEST(DegreesPerRadian, IsTheFactorOf180Over3141592654) {
    EXPECT_EQ(quil::kDegreesPerRadian, 180 / 3.141592654);
    EXPECT_LT(quil::kDegreesPerRadian, 180 / std::numbers::pi);
}

}  // namespace
