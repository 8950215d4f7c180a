// quil-calc: the impedance calculations of Quil from the command line.
//
// Exit status: 0 when the results are printed, 1 when they are printed but a
// velocity factor is impossible, 2 when the command line or its input is
// refused or the results cannot be written.

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>

#include "calc/bridge_solver.h"
#include "calc/coax_line.h"
#include "cli/coax_command.h"
#include "cli/coax_sweep_command.h"
#include "cli/exit_status.h"
#include "cli/load_command.h"
#include "cli/load_sweep_command.h"
#include "cli/sweep_io.h"
#include "cli/tdr_command.h"
#include "cli/terminal_text.h"
#include "cli/text_output.h"

using quil::cli::kImpossibleResult;
using quil::cli::kRefused;
using quil::cli::TextOutput;

namespace {

// Writes text to standard output; false, with the reason on standard error,
// when it could not be written whole (a full device, a closed output).
bool WriteOut(const std::string& text) {
    TextOutput out(stdout);
    out.Put(text);
    return quil::cli::FinishOutput(out, stderr);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Quil's impedance calculations for a measuring bridge.", "quil-calc"};
    app.set_version_flag("--version", "quil-calc " QUIL_VERSION);
    app.require_subcommand(1);
    // What was typed (a value, a file name) goes to the terminal escaped.
    // Set before the subcommands are added, which take it over.
    app.failure_message([](const CLI::App* command, const CLI::Error& error) {
        return quil::cli::TerminalText(error.what()) + "\nRun with " +
               command->get_help_ptr()->get_name() + " for more information.\n";
    });
    app.footer(
        "Exit status: 0 results printed; 1 results printed, but a velocity factor is above 1; "
        "2 command line or input refused, or the results could not be written.");

    quil::BridgeReadings bridge;
    quil::cli::CoaxOptions coax;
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
        // Help and the version go to standard output, checked as results are.
        std::ostringstream out;
        if (app.exit(error, out, std::cerr) != 0) return kRefused;
        return WriteOut(out.str()) ? 0 : kRefused;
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
    std::ostringstream results;
    if (*load) {
        quil::cli::PrintLoad(quil::SolveThreeTerminalLoad(bridge), json, results);
        return WriteOut(results.str()) ? 0 : kRefused;
    }
    const quil::CoaxSolution solution = quil::CharacteriseCoax(coax.Readings());
    quil::cli::PrintCoax(solution, json, results);
    if (!WriteOut(results.str())) return kRefused;
    if (solution.velocityFactorInvalid) {
        std::cerr << quil::kInvalidVelocityFactorMessage << '\n';
        return kImpossibleResult;
    }
    return 0;
}
