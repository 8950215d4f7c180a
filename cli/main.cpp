// quil-calc: the impedance calculations of Quil from the command line.
//
// Exit status: 0 when the results are printed, 1 when they are printed but a
// velocity factor is impossible, 2 when the command line or its input is
// refused or the results cannot be written.

#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "calc/bridge_solver.h"
#include "calc/coax_line.h"
#include "cli/coax_command.h"
#include "cli/coax_sweep_command.h"
#include "cli/exit_status.h"
#include "cli/load_command.h"
#include "cli/load_sweep_command.h"
#include "cli/tdr_command.h"

using quil::cli::kImpossibleResult;
using quil::cli::kRefused;

int main(int argc, char** argv) {
    CLI::App app{"Quil's impedance calculations for a measuring bridge.", "quil-calc"};
    app.require_subcommand(1);
    app.footer(
        "Exit status: 0 results printed; 1 results printed, but a velocity factor is above 1; "
        "2 command line or input refused, or the results could not be written.");

    quil::BridgeReadings bridge;
    quil::CoaxReadings coax;
    quil::cli::CoaxSweepOptions coaxSweep;
    quil::cli::LoadSweepOptions loadSweep;
    quil::cli::TdrOptions tdr;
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

    CLI::App* lineSweep = app.add_subcommand(
        "coax-sweep",
        "Characterise a coaxial cable across frequency from Touchstone files of its input "
        "impedance with the far end short-circuited and open-circuited: Zo, velocity factor, "
        "loss and half turns at each point.");
    quil::cli::AddCoaxSweepOptions(*lineSweep, coaxSweep);

    CLI::App* loadSweepCommand = app.add_subcommand(
        "load-sweep",
        "Solve a three-terminal load across frequency from three Touchstone files: the branches "
        "Zab, Zbc, Zac and the net impedance at each point.");
    quil::cli::AddLoadSweepOptions(*loadSweepCommand, loadSweep);

    CLI::App* tdrCommand = app.add_subcommand(
        "tdr",
        "Time-domain reflectometry from a Touchstone one-port file of a cable: the impulse and "
        "step responses and the impedance along its length, against time and distance by the "
        "velocity factor given or measured from a short- and open-circuit pair.");
    quil::cli::AddTdrOptions(*tdrCommand, tdr);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : kRefused;
    }

    if (*lineSweep) {
        return quil::cli::RunCoaxSweep(coaxSweep, stdout, stderr);
    }
    if (*loadSweepCommand) {
        return quil::cli::RunLoadSweep(loadSweep, stdout, stderr);
    }
    if (*tdrCommand) {
        return quil::cli::RunTdr(tdr, stdout, stderr);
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
