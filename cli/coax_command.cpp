#include "cli/coax_command.h"

#include <iomanip>

#include <nlohmann/json.hpp>

#include "cli/impedance_json.h"
#include "cli/number_option.h"

namespace quil::cli {

void AddCoaxOptions(CLI::App& command, CoaxOptions& options) {
    CoaxReadings& readings = options.readings;
    AddNumberOption(
        command, "shortResistance", readings.shortResistance,
        "real part of Zsc, the input impedance with the far end short-circuited (ohms)");
    AddNumberOption(command, "shortReactance", readings.shortReactance,
                    "imaginary part of Zsc (ohms)");
    AddNumberOption(command, "openResistance", readings.openResistance,
                    "real part of Zoc, the input impedance with the far end open-circuited (ohms)");
    AddNumberOption(command, "openReactance", readings.openReactance,
                    "imaginary part of Zoc (ohms)");
    CLI::Option* feet = AddNumberOption(command, "lengthFeet", readings.lengthFeet,
                                        "physical length of the cable (feet)");
    AddNumberOption(command, "lengthMetres", options.lengthMetres,
                    "physical length of the cable (metres), in place of --lengthFeet")
        ->type_name("METRES")
        ->default_str("")
        ->excludes(feet);
    AddNumberOption(command, "frequencyMhz", readings.frequencyMhz, "measurement frequency (MHz)");
}

CoaxReadings CoaxOptions::Readings() const {
    CoaxReadings converted = readings;
    if (!std::isnan(lengthMetres)) converted.lengthFeet = lengthMetres / kCoaxMetresPerFoot;
    return converted;
}

void PrintCoax(const CoaxSolution& s, bool json, std::ostream& out) {
    if (json) {
        const nlohmann::ordered_json object = {
            {"zo", ImpedanceJson(s.zo)},
            {"lossDb", s.lossDb},
            {"velocityFactor", s.velocityFactor},
            {"velocityFactorInvalid", s.velocityFactorInvalid},
            {"zoMagnitudeText", s.zoMagnitudeText},
            {"zoAngleText", s.zoAngleText},
            {"velocityFactorText", s.velocityFactorText},
            {"lossText", s.lossText},
        };
        out << object.dump(2) << '\n';
        return;
    }
    auto line = [&out](const char* label, const std::string& text) {
        out << std::left << std::setw(17) << label << text << '\n';
    };
    line("Zo |Z|", s.zoMagnitudeText);
    line("Zo angle", s.zoAngleText);
    line("Velocity factor", s.velocityFactorText);
    line("Loss dB", s.lossText);
}

}  // namespace quil::cli
