#include "cli/number_option.h"

#include "calc/number_text.h"

namespace quil::cli {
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
        ->default_str(FormatShortestNumber(target));
}

}  // namespace quil::cli
