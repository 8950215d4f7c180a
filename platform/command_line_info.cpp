#include "command_line_info.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// One line on standard error, for an argument the start leaves out; the
// program starts all the same.
void Tell(const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", QCoreApplication::applicationName().toLocal8Bit().constData(),
                 line.c_str());
}

}  // namespace

CCommandLineInfo::CCommandLineInfo() = default;
CCommandLineInfo::~CCommandLineInfo() = default;

void CCommandLineInfo::ParseParam(const std::string& param, bool flag, bool /*last*/) {
    if (flag) {
        Tell("unknown option -" + param + " ignored; see --help");
    } else if (!m_strFileName.empty()) {
        Tell("only the first file is opened; ignoring " + param);
    } else {
        m_strFileName = param;
        m_nShellCommand = FileOpen;
    }
}
