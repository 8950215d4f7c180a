#include "cli/sweep_io.h"

#include "cli/exit_status.h"
#include "cli/terminal_text.h"
#include "touchstone/infinite_points.h"

namespace quil::cli {

void AddPortOption(CLI::App& command, std::size_t& port) {
    command
        .add_option("--port", port,
                    "read port K's reflection S_KK of multi-port files of S parameters, the other "
                    "ports matched; a one-port file is read as it is with --port 1")
        ->type_name("K")
        ->check(CLI::Range(std::size_t{1}, std::size_t{1} << 16));
}

bool ReadSweeps(std::span<const std::string> paths, std::size_t port,
                std::vector<OnePortSweep>& sweeps, std::vector<FileNote>& notes,
                std::string& error) {
    sweeps.clear();
    notes.clear();
    sweeps.reserve(paths.size());
    for (const std::string& path : paths) {
        TouchstoneResult read = ReadTouchstoneFile(path, {}, port);
        if (!read.error.empty()) {
            error = read.error.English();
            return false;
        }
        for (const Message& note : read.notes) notes.push_back({path, note.English()});
        sweeps.push_back(std::move(read.sweep));
    }
    std::vector<OnePortSweep*> all;
    for (OnePortSweep& sweep : sweeps) all.push_back(&sweep);
    const std::vector<InfinitePoints> leftOut = LeaveOutInfinitePoints(all);
    for (std::size_t i = 0; i < leftOut.size(); ++i) {
        if (leftOut[i].count > 0) {
            notes.push_back({paths[i], InfinitePointsNote(leftOut[i]).English()});
        }
    }
    return true;
}

std::string NestedJson(const nlohmann::ordered_json& value) {
    std::string text = value.dump(2);
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 3)) {
        text.replace(at, 1, "\n  ");
    }
    return text;
}

void WriteNotes(std::FILE* err, const std::vector<FileNote>& notes) {
    for (const FileNote& note : notes) {
        std::fprintf(err, "quil-calc: note: %s: %s\n", TerminalText(note.file).c_str(),
                     TerminalText(note.text).c_str());
    }
}

std::string NotesJson(const std::vector<FileNote>& notes) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const FileNote& note : notes) {
        array.push_back({{"file", note.file}, {"note", note.text}});
    }
    return array.dump();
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
