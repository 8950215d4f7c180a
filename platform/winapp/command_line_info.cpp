#include "platform/winapp/command_line_info.h"

#include "platform/core/notice.h"

CCommandLineInfo::CCommandLineInfo() = default;
CCommandLineInfo::~CCommandLineInfo() = default;

void CCommandLineInfo::ParseParam(const std::string& param, bool flag) {
    if (flag) {
        AfxPrintNotice("unknown option -" + param + " ignored; see --help");
    } else if (!m_strFileName.empty()) {
        AfxPrintNotice("only the first file is opened; ignoring " + param);
    } else {
        m_strFileName = param;
        m_nShellCommand = FileOpen;
    }
}
