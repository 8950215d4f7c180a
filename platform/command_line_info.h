#pragma once
// CCommandLineInfo: what the command line asks the application to do at
// start-up. With no file name, a new document; with one, that file opened as
// the document. Arguments starting with '-' are options; "--" ends them, so
// that a file whose name starts with '-' can still be named.

#include <string>

class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen };

    CCommandLineInfo();
    virtual ~CCommandLineInfo();

    // Takes one argument: `param` without its leading '-' when `flag` is
    // set; `last` marks the final argument. The base opens the first file
    // name given; it knows no option, and ignores options and further file
    // names with one line each on standard error.
    virtual void ParseParam(const std::string& param, bool flag, bool last);

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
};
