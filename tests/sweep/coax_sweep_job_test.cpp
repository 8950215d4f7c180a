#include "sweep/coax_sweep_job.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <complex>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/coax_sweep.h"
#include "tests/sweep/sweep_files.h"
#include "touchstone/touchstone.h"

namespace {

using quil::CoaxSweepOutcome;
using quil::CoaxSweepRequest;
using quil::RunCoaxSweep;

class CoaxSweepJob : public testing::Test {
protected:
    void SetUp() override {
        const quil::test::SweepPair pair =
            m_files.Write("coax", quil::test::HundredFeetOfCoax(), 1e6, 2e3, 60'001);
        m_request = {
            pair.shortPath.toStdString(), pair.openPath.toStdString(), 30.48, {}, quil::kNoPort};
    }

    quil::test::SweepFiles m_files;
    CoaxSweepRequest m_request;
};

// The characterisation of the two files read, and a curve for each plot from
// its points; progress rises from 0 to 1.
TEST_F(CoaxSweepJob, CharacterisesBothFilesAndTellsItsProgress) {
    std::vector<double> told;
    const CoaxSweepOutcome outcome = RunCoaxSweep(m_request, [&told](double done) {
        told.push_back(done);
        return true;
    });
    ASSERT_EQ(outcome.error.English(), "");
    ASSERT_FALSE(outcome.stopped);
    ASSERT_NE(outcome.data, nullptr);
    EXPECT_EQ(told.front(), 0);
    EXPECT_EQ(told.back(), 1);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));

    const quil::TouchstoneResult shorted = quil::ReadTouchstoneFile(m_request.shortPath);
    const quil::TouchstoneResult open = quil::ReadTouchstoneFile(m_request.openPath);
    const quil::CoaxSweepResult expected =
        quil::CharacteriseCoaxSweep({shorted.sweep.frequencyHz, shorted.sweep.impedance},
                                    {open.sweep.frequencyHz, open.sweep.impedance}, 30.48);
    const quil::CoaxSweepData& data = *outcome.data;
    ASSERT_EQ(data.result.points.size(), expected.points.size());
    EXPECT_EQ(data.result.summary.velocityFactor, expected.summary.velocityFactor);
    for (const auto* curve : {&data.frequencyMhz, &data.zoMagnitude, &data.zoAngleDegrees,
                              &data.velocityFactor, &data.lossDb}) {
        EXPECT_EQ(curve->size(), expected.points.size());
    }
    for (std::size_t i = 0; i < expected.points.size(); i += 997) {
        const quil::CoaxSweepPoint& p = expected.points[i];
        EXPECT_EQ(data.result.points[i].zo, p.zo);
        EXPECT_EQ(data.frequencyMhz[i], p.frequencyHz / 1e6);
        EXPECT_EQ(data.zoMagnitude[i], std::abs(p.zo));
        EXPECT_EQ(data.zoAngleDegrees[i], std::arg(p.zo) * quil::kDegreesPerRadian);
        EXPECT_EQ(data.velocityFactor[i], p.velocityFactor);
        EXPECT_EQ(data.lossDb[i], p.lossDb);
        EXPECT_EQ(data.flagged[i], 0);
    }
}

// Stopped while reading either file or at the end, it gives nothing.
TEST_F(CoaxSweepJob, StopsWhenToldAtAnyStage) {
    for (const double stopAt : {0.0, 0.3, 0.7, 1.0}) {
        SCOPED_TRACE(stopAt);
        const CoaxSweepOutcome outcome =
            RunCoaxSweep(m_request, [stopAt](double done) { return done < stopAt; });
        EXPECT_TRUE(outcome.stopped);
        EXPECT_EQ(outcome.error.English(), "");
        EXPECT_EQ(outcome.data, nullptr);
    }
}

// The first refusal is the one told: a short-circuit file that cannot be
// read before an open-circuit file that cannot either.
TEST_F(CoaxSweepJob, GivesTheFirstRefusal) {
    const std::string bad = m_files.WriteText("bad.s1p", "# MHz S RI\n1 0.5\n").toStdString();
    const std::string missing = m_files.Folder().toStdString() + "/missing.s1p";
    CoaxSweepRequest request = m_request;
    request.shortPath = bad;
    request.openPath = missing;
    EXPECT_EQ(RunCoaxSweep(request, {}).error.English(),
              quil::ReadTouchstoneFile(bad).error.English());
    EXPECT_NE(quil::ReadTouchstoneFile(bad).error.English(), "");
    request.shortPath = m_request.shortPath;
    EXPECT_EQ(RunCoaxSweep(request, {}).error.English(),
              missing + ": cannot open: " + std::strerror(ENOENT));
    request.openPath = m_request.openPath;
    request.lengthMetres = -1;
    EXPECT_EQ(RunCoaxSweep(request, {}).error.English(),
              "The cable length must be positive and finite");
}

// An exact open (S = 1) in the open-circuit file leaves its frequency out of
// both files, as quil-calc does.
TEST_F(CoaxSweepJob, LeavesOutThePointsWithNoFiniteImpedance) {
    CoaxSweepRequest request = m_request;
    request.shortPath =
        m_files.WriteText("short.s1p", "# MHz S RI\n1 0.9 0.3\n1.002 0.9 0.31\n1.004 0.9 0.32\n")
            .toStdString();
    request.openPath =
        m_files.WriteText("open.s1p", "# MHz S RI\n1 0.9 -0.3\n1.002 1 0\n1.004 0.9 -0.32\n")
            .toStdString();
    const CoaxSweepOutcome outcome = RunCoaxSweep(request, {});
    ASSERT_EQ(outcome.error.English(), "");
    ASSERT_NE(outcome.data, nullptr);
    EXPECT_EQ(outcome.data->frequencyMhz, (std::vector<double>{1, 1.004}));
}

// A long sweep is transformed on one point in k: a harmonic grid stays
// harmonic (low-pass), k as small as gives the most points, but never so
// large that the range falls below twice the cable.
TEST(CoaxSweepJobTimeDomain, ALongSweepIsThinnedKeepingItsGridAndTheRange) {
    const quil::test::SweepFiles files;
    const quil::test::SweepPair harmonic =
        files.Write("harmonic", quil::test::HundredFeetOfCoax(), 2e3, 2e3, 40'001);
    const quil::test::SweepPair offset =
        files.Write("offset", quil::test::HundredFeetOfCoax(), 1e6, 2e3, 60'001);
    const quil::test::SweepPair coarse =
        files.Write("coarse", quil::test::HundredFeetOfCoax(), 1e6, 1e5, 60'001);
    struct Case {
        const quil::test::SweepPair* pair;
        double lengthMetres;
        std::size_t stride;
        quil::TimeDomainMode mode;
    };
    const Case cases[] = {
        {&harmonic, 30.48, 10, quil::TimeDomainMode::LowPass},
        {&offset, 30.48, 15, quil::TimeDomainMode::BandPass},
        // 0.66 c / (8 x 100 kHz x 30.48 m) = 8.1: a stride of 15 would bring the range
        // below twice the cable.
        {&coarse, 30.48, 8, quil::TimeDomainMode::BandPass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pair->openPath.toStdString());
        const CoaxSweepOutcome outcome = RunCoaxSweep({c.pair->shortPath.toStdString(),
                                                       c.pair->openPath.toStdString(),
                                                       c.lengthMetres,
                                                       {},
                                                       quil::kNoPort},
                                                      {});
        ASSERT_NE(outcome.data, nullptr) << outcome.error.English();
        const quil::CoaxSweepData& d = *outcome.data;
        const quil::CoaxSweepTimeDomain& t = d.openTimeDomain;
        ASSERT_EQ(t.error.English(), "");
        EXPECT_EQ(t.stride, c.stride);
        EXPECT_EQ(t.mode, c.mode);
        EXPECT_FALSE(t.cableBeyondRange);
        EXPECT_GE(t.rangeMetres, 2 * c.lengthMetres);

        // The same as the transform of the thinned sweep, with the measured factor.
        const quil::TouchstoneResult open =
            quil::ReadTouchstoneFile(c.pair->openPath.toStdString());
        std::vector<double> hz;
        std::vector<quil::Impedance> z;
        const std::size_t first = c.mode == quil::TimeDomainMode::LowPass ? c.stride - 1 : 0;
        for (std::size_t i = first; i < open.sweep.frequencyHz.size(); i += c.stride) {
            hz.push_back(open.sweep.frequencyHz[i]);
            z.push_back(open.sweep.impedance[i]);
        }
        const std::vector<std::complex<double>> rho = quil::ReflectionsOf({hz, z, 50});
        const quil::TimeDomainResult r = quil::TransformToTimeDomain(
            {hz, rho, 50}, {.velocityFactor = d.result.summary.velocityFactor,
                            .cableLengthMetres = c.lengthMetres});
        ASSERT_EQ(r.error.English(), "");
        ASSERT_EQ(t.distanceMetres.size(), r.points.size());
        for (std::size_t i = 0; i < r.points.size(); i += 101) {
            EXPECT_EQ(t.distanceMetres[i], r.points[i].distanceMetres);
            EXPECT_EQ(t.impulse[i], r.points[i].impulse);
        }
    }
}

}  // namespace
