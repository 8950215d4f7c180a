#include "cli/load_command.h"

#include <iomanip>

#include <nlohmann/json.hpp>

#include "cli/impedance_json.h"
#include "cli/number_option.h"

namespace quil::cli {

void AddLoadOptions(CLI::App& command, BridgeReadings& readings) {
    AddNumberOption(command, "resistance1", readings.resistance1,
                    "resistance reading of Z1 (ohms)");
    AddNumberOption(command, "dialReactance1", readings.dialReactance1,
                    "reactance-dial reading of Z1 (dial units: ohms at 1 MHz)");
    AddNumberOption(command, "resistance2", readings.resistance2,
                    "resistance reading of Z2 (ohms)");
    AddNumberOption(command, "dialReactance2", readings.dialReactance2,
                    "reactance-dial reading of Z2 (dial units: ohms at 1 MHz)");
    AddNumberOption(command, "resistance3", readings.resistance3,
                    "resistance reading of Z3 (ohms)");
    AddNumberOption(command, "dialReactance3", readings.dialReactance3,
                    "reactance-dial reading of Z3 (dial units: ohms at 1 MHz)");
    AddNumberOption(command, "dialOffset1", readings.dialOffset1,
                    "reactance-dial offset of Z1 (dial units)");
    AddNumberOption(command, "dialOffset2", readings.dialOffset2,
                    "reactance-dial offset of Z2 (dial units)");
    AddNumberOption(command, "dialOffset3", readings.dialOffset3,
                    "reactance-dial offset of Z3 (dial units)");
    AddNumberOption(command, "frequencyMhz", readings.frequencyMhz, "measurement frequency (MHz)");
}

void PrintLoad(const LoadSolution& s, bool json, std::ostream& out) {
    if (json) {
        const nlohmann::ordered_json object = {
            {"correctedReactance1", s.correctedReactance1},
            {"correctedReactance2", s.correctedReactance2},
            {"correctedReactance3", s.correctedReactance3},
            {"zab", ImpedanceJson(s.zab)},
            {"zbc", ImpedanceJson(s.zbc)},
            {"zac", ImpedanceJson(s.zac)},
            {"znet", ImpedanceJson(s.znet)},
            {"correctedText1", s.correctedText1},
            {"correctedText2", s.correctedText2},
            {"correctedText3", s.correctedText3},
            {"zabText", PolarTextsJson(s.zabText)},
            {"zbcText", PolarTextsJson(s.zbcText)},
            {"zacText", PolarTextsJson(s.zacText)},
            {"znetText", PolarTextsJson(s.znetText)},
        };
        out << object.dump(2) << '\n';
        return;
    }
    auto line = [&out](const std::string& label, const std::string& text) {
        out << std::left << std::setw(14) << label << text << '\n';
    };
    auto polar = [&line](const std::string& name, const PolarTexts& texts) {
        line(name + " re", texts.real);
        line(name + " im", texts.imaginary);
        line(name + " |Z|", texts.magnitude);
        line(name + " angle", texts.angle);
    };
    line("Z1 corrected", s.correctedText1);
    line("Z2 corrected", s.correctedText2);
    line("Z3 corrected", s.correctedText3);
    polar("Zab", s.zabText);
    polar("Zbc", s.zbcText);
    polar("Zac", s.zacText);
    polar("Net", s.znetText);
}

}  // namespace quil::cli
