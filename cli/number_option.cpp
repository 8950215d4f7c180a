#include "cli/number_option.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace quil::cli {
namespace {

// Shortest text that reads back as value.
std::string ShortestText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

double ReadNumber(const std::string& option, const std::string& text) {
    const char* first = text.data();
    const char* const last = text.data() + text.size();
    if (first != last && *first == '+' && first + 1 != last && first[1] != '-') {
        ++first;  // from_chars takes no plus sign
    }
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        throw CLI::ValidationError(option, "\"" + text + "\" is out of range");
    }
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        throw CLI::ValidationError(option, "\"" + text + "\" is not a number");
    }
    return value;
}

}  // namespace

CLI::Option* AddNumberOption(CLI::App& command, const std::string& name, double& target,
                             const std::string& description) {
    const std::string option = "--" + name;
    return command
        .add_option_function<std::string>(
            option,
            [option, &target](const std::string& text) { target = ReadNumber(option, text); },
            description)
        ->type_name("NUMBER")
        ->default_str(ShortestText(target));
}

}  // namespace quil::cli
