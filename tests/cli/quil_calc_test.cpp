/*
 * Runs the quil-calc program through a shell and checks its exit status, standard output and
 * standard error together. Plain text is compared with fixed strings, while JSON is parsed and
 * held against what the library's own solvers return for the same readings. The status tells the
 * outcomes apart: 0 for results, 1 for an impossible velocity factor, and 2 for refused arguments,
 * unreadable files or output that cannot be written. WithoutRoomForOutput stands in for QuilCalc
 * where standard output itself has to fail.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "calc/bridge_solver.h"
#include "calc/coax_line.h"
#include "tests/cli/quil_calc_runner.h"

namespace {

using quil::test::Outcome;
using quil::test::QuilCalc;

// No options are given, so these are the results of the default readings. The net value agrees
// with Zab in parallel with Zbc plus Zac: 125 * 200 / 75 = 333.33 ohms.
TEST(QuilCalc, LoadPrintsTheNineteenTextsWithTheirLabels) {
    const Outcome run = QuilCalc("load");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Z1 corrected  400.00\n"
              "Z2 corrected  400.00\n"
              "Z3 corrected   40.00\n"
              "Zab re        -75.00\n"
              "Zab im        -100.00\n"
              "Zab |Z|       125.00\n"
              "Zab angle     -126.87\n"
              "Zbc re         60.00\n"
              "Zbc im         80.00\n"
              "Zbc |Z|       100.00\n"
              "Zbc angle      53.13\n"
              "Zac re         60.00\n"
              "Zac im         80.00\n"
              "Zac |Z|       100.00\n"
              "Zac angle      53.13\n"
              "Net re        -200.00\n"
              "Net im        -266.67\n"
              "Net |Z|       333.33\n"
              "Net angle     -126.87\n");
}

TEST(QuilCalc, CoaxPrintsZoVelocityFactorAndLoss) {
    const Outcome run = QuilCalc("coax");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Zo |Z|            49.14\n"
              "Zo angle          -1.10\n"
              "Velocity factor    0.75\n"
              "Loss dB            0.85\n");
}

// Each 1e308 fits a double, so both options are read as numbers, but their product does not fit.
// The results are still printed, with Invalid in place of the factor, and the loss is the same
// 0.85 dB as with the default length and frequency.
TEST(QuilCalc, ReportsAnImpossibleVelocityFactor) {
    const Outcome run = QuilCalc("coax --lengthFeet 1e308 --frequencyMhz=1e308");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Error -  A value of VF > 1.0 is impossible!\n");
    EXPECT_NE(run.out.find("Velocity factor  Invalid\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Loss dB            0.85\n"), std::string::npos) << run.out;
}

// Every option reaches its own field: distinct values in, the library's own
// results for the same readings out.
TEST(QuilCalc, LoadJsonHoldsTheResultsOfTheGivenReadings) {
    const quil::BridgeReadings r{110, 220, -330, 440, 55, 6.5e2, 7, -8, 9, 2.5};
    // The arguments also mix the ways to write a value: after a space or an equals sign, with a
    // plus sign, with an exponent. The -330 after a space must be read as a value, not as an
    // option.
    const Outcome run = QuilCalc(
        "load --resistance1 110 --dialReactance1 220 --resistance2 -330 --dialReactance2 440 "
        "--resistance3 55 --dialReactance3 6.5e2 --dialOffset1 +7 --dialOffset2=-8 "
        "--dialOffset3 9 --frequencyMhz 2.5 --json");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    const quil::LoadSolution s = quil::SolveThreeTerminalLoad(r);
    // Exact equality holds only if the JSON carries enough digits to give back the same double.
    EXPECT_EQ(json["correctedReactance1"].get<double>(), s.correctedReactance1);
    EXPECT_EQ(json["correctedReactance2"].get<double>(), s.correctedReactance2);
    EXPECT_EQ(json["correctedReactance3"].get<double>(), s.correctedReactance3);
    EXPECT_EQ(json["correctedText1"], s.correctedText1);
    EXPECT_EQ(json["correctedText2"], s.correctedText2);
    EXPECT_EQ(json["correctedText3"], s.correctedText3);
    // Each JSON key is paired with the member it must show, so a failure names the key.
    const std::pair<const char*, const quil::Impedance*> numbers[] = {
        {"zab", &s.zab}, {"zbc", &s.zbc}, {"zac", &s.zac}, {"znet", &s.znet}};
    for (const auto& [name, z] : numbers) {
        EXPECT_EQ(json[name]["real"].get<double>(), z->real()) << name;
        EXPECT_EQ(json[name]["imaginary"].get<double>(), z->imag()) << name;
        EXPECT_EQ(json[name]["magnitude"].get<double>(), std::abs(*z)) << name;
    }
    const std::pair<const char*, const quil::PolarTexts*> texts[] = {{"zabText", &s.zabText},
                                                                     {"zbcText", &s.zbcText},
                                                                     {"zacText", &s.zacText},
                                                                     {"znetText", &s.znetText}};
    for (const auto& [name, t] : texts) {
        EXPECT_EQ(json[name]["real"], t->real) << name;
        EXPECT_EQ(json[name]["imaginary"], t->imaginary) << name;
        EXPECT_EQ(json[name]["magnitude"], t->magnitude) << name;
        EXPECT_EQ(json[name]["angle"], t->angle) << name;
    }
}

TEST(QuilCalc, CoaxJsonHoldsTheResultsOfTheGivenReadings) {
    const quil::CoaxReadings r{10, -20, 90, 150, 70, 14.2};
    const Outcome run = QuilCalc(
        "coax --shortResistance 10 --shortReactance -20 --openResistance 90 --openReactance 150 "
        "--lengthFeet 70 --frequencyMhz 14.2 --json");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    const quil::CoaxSolution s = quil::CharacteriseCoax(r);
    EXPECT_EQ(json["zo"]["real"].get<double>(), s.zo.real());
    EXPECT_EQ(json["zo"]["imaginary"].get<double>(), s.zo.imag());
    EXPECT_EQ(json["lossDb"].get<double>(), s.lossDb);
    EXPECT_EQ(json["velocityFactor"].get<double>(), s.velocityFactor);
    // The flag is present as false for a possible factor too, not left out.
    EXPECT_EQ(json["velocityFactorInvalid"].get<bool>(), false);
    EXPECT_EQ(json["zoMagnitudeText"], s.zoMagnitudeText);
    EXPECT_EQ(json["zoAngleText"], s.zoAngleText);
    EXPECT_EQ(json["velocityFactorText"], s.velocityFactorText);
    EXPECT_EQ(json["lossText"], s.lossText);
}

TEST(QuilCalc, JsonShowsNonFiniteNumbersAsNullBesideTheirTexts) {
    // At 0 MHz the corrected reactance becomes infinite. JSON has no infinity, so the number is
    // null and the text beside it tells what happened, padded to six characters like 400.00. The
    // run still counts as a success.
    const Outcome run = QuilCalc("load --frequencyMhz 0 --json");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_TRUE(json["correctedReactance1"].is_null());
    EXPECT_EQ(json["correctedText1"], "   inf");
}

// message is searched for within standard error, so it need not be the whole text.
struct Refusal {
    const char* arguments;
    const char* message;
};

TEST(QuilCalc, RefusesValuesThatAreNotNumbers) {
    // The list covers a decimal comma, a unit after the number, the words nan and inf, which C's
    // own parsing would take, and 1e999, which is too large for a double. For the empty value only
    // the option's name is looked for.
    const Refusal refusals[] = {
        {"load --resistance1 abc", "--resistance1: \"abc\" is not a number"},
        {"load --frequencyMhz 1,5", "--frequencyMhz: \"1,5\" is not a number"},
        {"load --dialOffset3 nan", "--dialOffset3: \"nan\" is not a number"},
        {"coax --lengthFeet 12ft", "--lengthFeet: \"12ft\" is not a number"},
        {"coax --openReactance inf", "--openReactance: \"inf\" is not a number"},
        {"coax --frequencyMhz 1e999", "--frequencyMhz: \"1e999\" is not a number"},
        {"coax --shortResistance=", "--shortResistance:"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.arguments);
        const Outcome run = QuilCalc(refusal.arguments);
        EXPECT_EQ(run.status, 2);
        // Nothing may be printed before the refusal, so a script does not take part of a result
        // for a whole one.
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(refusal.message), std::string::npos) << run.err;
    }
}

// The form's edits take blanks around a number and read a value too small
// for a double as zero; the options read by the same rule.
TEST(QuilCalc, ReadsNumbersAsTheFormDoes) {
    // The inner quotes keep the blanks within one shell word. 1e-400 is read as 0 where 1e999 is
    // refused, and a length of 0 gives a velocity factor of 0. Zo stays at the default 49.14
    // because the length does not enter it.
    const Outcome run = QuilCalc("coax \"--frequencyMhz= 7.15 \" --lengthFeet 1e-400 --json");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["velocityFactor"].get<double>(), 0.0);
    EXPECT_EQ(json["zoMagnitudeText"], " 49.14");
}

TEST(QuilCalc, RefusesAMissingCommandOrAnUnknownOption) {
    EXPECT_EQ(QuilCalc("").status, 2);
    // The load command has resistances 1 to 3, so this name matches no option.
    EXPECT_EQ(QuilCalc("load --resistance4 1").status, 2);
}

TEST(QuilCalc, HelpNamesEveryOptionWithItsUnit) {
    const Outcome load = QuilCalc("load --help");
    EXPECT_EQ(load.status, 0);
    for (const char* text :
         {"--resistance1 NUMBER=300", "--dialReactance3 NUMBER=40", "--dialOffset2 NUMBER=0",
          "--frequencyMhz NUMBER=1", "(ohms)", "(MHz)", "--json"}) {
        EXPECT_NE(load.out.find(text), std::string::npos) << text;
    }
    const Outcome coax = QuilCalc("coax --help");
    EXPECT_EQ(coax.status, 0);
    // --lengthMetres shows no default, unlike the others here: without it the length comes from
    // --lengthFeet and its 100.
    for (const char* text : {"--shortReactance NUMBER=-11.2", "--lengthFeet NUMBER=100", "(feet)",
                             "--lengthMetres METRES", "(metres)", "--frequencyMhz NUMBER=7.15"}) {
        EXPECT_NE(coax.out.find(text), std::string::npos) << text;
    }
}

TEST(QuilCalc, VersionIsTheProjects) {
    const Outcome run = QuilCalc("--version");
    EXPECT_EQ(run.status, 0);
    // The version macro must be a string literal, since it is joined to its neighbours at compile
    // time.
    EXPECT_EQ(run.out, "quil-calc " QUIL_PROJECT_VERSION "\n");
    EXPECT_EQ(run.err, "");
}

// The length in metres is the length in the calculator's feet that is as
// long; it takes the place of --lengthFeet, and the two together are refused.
TEST(QuilCalc, CoaxTakesTheLengthInMetres) {
    quil::CoaxReadings r;
    // The comparison below is exact, so the conversion has to round as the program's does. The
    // other readings keep their defaults, as they do in the run.
    r.lengthFeet = 21.5 / quil::kCoaxMetresPerFoot;
    const Outcome run = QuilCalc("coax --lengthMetres 21.5 --json");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    const quil::CoaxSolution s = quil::CharacteriseCoax(r);
    EXPECT_EQ(json["velocityFactor"].get<double>(), s.velocityFactor);
    EXPECT_EQ(json["velocityFactorText"], s.velocityFactorText);
    // Shows that 21.5 m gives another factor than the default length. If the two were equal, the
    // checks above would pass even with the option ignored.
    EXPECT_NE(s.velocityFactor, quil::CharacteriseCoax({}).velocityFactor);

    const Outcome both = QuilCalc("coax --lengthMetres 21.5 --lengthFeet 70");
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(both.out, "");
    EXPECT_NE(both.err.find("excludes"), std::string::npos) << both.err;
}

// quil-calc with its standard output sent to a full device or closed: the
// exit status and what it said.
Outcome WithoutRoomForOutput(const std::string& arguments, const char* redirection) {
    const std::string err = testing::TempDir() + "quil_calc_" + std::to_string(getpid()) + "_" +
                            testing::UnitTest::GetInstance()->current_test_info()->name() + ".err";
    const std::string command =
        std::string(QUIL_CALC_PATH) + " " + arguments + " " + redirection + " 2>" + err;
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw)) << command;
    // Standard output went to the redirection, so there is nothing to read back and out stays
    // empty.
    Outcome outcome{WEXITSTATUS(raw), "", quil::test::ReadFile(err)};
    std::remove(err.c_str());
    return outcome;
}

// Writing to /dev/full fails as on a full disk, and >&- starts the program with standard output
// closed. Short output may sit in a buffer, so the failure may show only when it is flushed. Help
// and version text must report it just as results do.
TEST(QuilCalc, SaysSoWhenTheOutputCannotBeWritten) {
    struct Sink {
        const char* redirection;
        const char* reason;
    };
    for (const Sink sink :
         {Sink{">/dev/full", "No space left on device"}, Sink{">&-", "Bad file descriptor"}}) {
        for (const char* arguments :
             {"load", "load --json", "coax", "coax --json", "--help", "coax --help", "--version"}) {
            SCOPED_TRACE(std::string(arguments) + " " + sink.redirection);
            const Outcome run = WithoutRoomForOutput(arguments, sink.redirection);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err,
                      std::string("quil-calc: cannot write the results: ") + sink.reason + "\n");
        }
    }
}

// Control characters in what was typed, a value or a file name, reach the
// terminal escaped, and each message stays on its lines; UTF-8 stays as it is.
TEST(QuilCalc, EscapesControlCharactersInItsMessages) {
    // The shell's printf turns \033 and \n into an escape and a line feed, and the message must
    // show them as the plain characters \x1b and \x0a. The line feed stands in the middle because
    // command substitution drops those at the end.
    const Outcome number = QuilCalc("coax --frequencyMhz \"$(printf '7\\033[2J\\n15')\"");
    EXPECT_EQ(number.status, 2);
    EXPECT_NE(number.err.find("--frequencyMhz: \"7\\x1b[2J\\x0a15\" is not a number\n"),
              std::string::npos)
        << number.err;

    // The bytes \303\274 are the UTF-8 form of one letter and come through whole, while the
    // escape, bell and line feed around them are spelled out. Neither file can be opened, and the
    // message is about the first alone.
    const Outcome file = QuilCalc(
        "coax-sweep --short \"$(printf '/no/M\\303\\274ller\\033]0;x\\007\\nA.s1p')\" "
        "--open /no/b.s1p --lengthFeet 1");
    EXPECT_EQ(file.status, 2);
    EXPECT_EQ(file.err,
              "/no/M\u00fcller\\x1b]0;x\\x07\\x0aA.s1p: cannot open: No such file or directory\n");
}

}  // namespace
