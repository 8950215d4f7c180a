#include "cli/number_option.h"

#include <charconv>

#include "calc/number_text.h"

namespace quil::cli {
namespace {

// Shortest text that reads back as value.
std::string ShortestText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// The same reading rule as the form's edits, so a value typed there and given
// here means the same number.
CLI::Option* AddNumberOption(CLI::App& command, const std::string& name, double& target,
                             const std::string& description) {
    const std::string option = "--" + name;
    return command
        .add_option_function<std::string>(
            option,
            [option, &target](const std::string& text) {
                if (!ParseNumber(text, target)) {
                    throw CLI::ValidationError(option, "\"" + text + "\" is not a number");
                }
            },
            description)
        ->type_name("NUMBER")
        ->default_str(ShortestText(target));
}

}  // namespace quil::cli
