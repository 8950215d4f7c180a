// quil-calc: the impedance calculations of Quil from the command line.
//
// Exit status: 0 when the results are printed, 1 when they are printed but the
// velocity factor is impossible, 2 when the command line is refused.

#include <iostream>

#include <CLI/CLI.hpp>

#include "calc/bridge_solver.h"
#include "calc/coax_line.h"
#include "cli/coax_command.h"
#include "cli/load_command.h"

namespace {

constexpr int kImpossibleResult = 1;
constexpr int kRefused = 2;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Quil's impedance calculations for a measuring bridge.", "quil-calc"};
    app.require_subcommand(1);
    app.footer(
        "Exit status: 0 results printed; 1 results printed, but the velocity factor is above 1; "
        "2 command line refused.");

    quil::BridgeReadings bridge;
    quil::CoaxReadings coax;
    bool json = false;

    CLI::App* load =
        app.add_subcommand("load",
                           "Solve a three-terminal load from three bridge readings: the corrected "
                           "reactances, the branches Zab, Zbc, Zac and the net impedance.");
    quil::cli::AddLoadOptions(*load, bridge);
    load->add_flag("--json", json, "print all results as one JSON object");

    CLI::App* line =
        app.add_subcommand("coax",
                           "Characterise a coaxial cable from its input impedance with the far end "
                           "short-circuited and open-circuited: Zo, velocity factor and loss.");
    quil::cli::AddCoaxOptions(*line, coax);
    line->add_flag("--json", json, "print all results as one JSON object");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : kRefused;
    }

    if (*load) {
        quil::cli::PrintLoad(quil::SolveThreeTerminalLoad(bridge), json, std::cout);
        return 0;
    }
    const quil::CoaxSolution solution = quil::CharacteriseCoax(coax);
    quil::cli::PrintCoax(solution, json, std::cout);
    if (solution.velocityFactorInvalid) {
        std::cout.flush();
        std::cerr << quil::kInvalidVelocityFactorMessage << '\n';
        return kImpossibleResult;
    }
    return 0;
}
