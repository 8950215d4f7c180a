#pragma once

// The program's command line as Qt's parser reads it: the information
// options, the options nobody knows and the file names. Options may come
// anywhere before "--", which ends them so that a file whose name starts with
// '-' can still be named; a '-' alone is a file name. Options are words after
// one dash or two ("-help", "--help"), as Qt's own are. Every text keeps the
// bytes it came in.

#include <string>
#include <vector>

struct CommandLine {
    bool help = false;                        // -h, --help
    bool version = false;                     // --version
    std::vector<std::string> unknownOptions;  // as "-x" (one letter) or "--name"
    std::vector<std::string> fileNames;       // in order
};

// Reads `arguments`, the words after the program's name.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);
