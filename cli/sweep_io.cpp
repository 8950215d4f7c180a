#include "cli/sweep_io.h"

#include "cli/exit_status.h"
#include "cli/terminal_text.h"

namespace quil::cli {

bool ReadSweeps(std::span<const std::string> paths, std::vector<OnePortSweep>& sweeps,
                std::string& error) {
    sweeps.clear();
    sweeps.reserve(paths.size());
    for (const std::string& path : paths) {
        TouchstoneResult read = ReadTouchstoneFile(path);
        if (!read.error.empty()) {
            error = std::move(read.error);
            return false;
        }
        sweeps.push_back(std::move(read.sweep));
    }
    return true;
}

int Refuse(std::FILE* err, const std::string& message) {
    // A refusal names the files as they were given, with whatever bytes they hold.
    std::fprintf(err, "%s\n", TerminalText(message).c_str());
    return kRefused;
}

bool FinishOutput(TextOutput& out, std::FILE* err) {
    std::string reason;
    if (out.Finish(reason)) {
        return true;
    }
    std::fprintf(err, "quil-calc: cannot write the results: %s\n", reason.c_str());
    return false;
}

}  // namespace quil::cli
