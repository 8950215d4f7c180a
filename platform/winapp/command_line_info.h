#pragma once

// CCommandLineInfo: what the command line asks the application to do at
// start-up. With no file name, a new document; with one, that file opened as
// the document.

#include <string>

class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen };

    CCommandLineInfo();
    virtual ~CCommandLineInfo();

    // Takes one argument: an option without its first '-' when `flag` is
    // set, else a file name. The base opens the first file name given; it
    // knows no option, and ignores options and further file names with one
    // line each on standard error.
    virtual void ParseParam(const std::string& param, bool flag);

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
};
