#pragma once

// Command-line options that carry a number. The text is read by the rule the
// form's edits follow (in full, in the C locale whatever the user's, blanks
// around allowed), and anything that is not a finite number is refused with a
// message naming the option.

#include <string>

#include <CLI/CLI.hpp>

namespace quil::cli {

// Adds --name to command, storing what it reads into target; target's value
// beforehand is the default that --help shows.
CLI::Option* AddNumberOption(CLI::App& command, const std::string& name, double& target,
                             const std::string& description);

}  // namespace quil::cli
