#include "platform/core/notice.h"

#include <errno.h>

#include <QCoreApplication>
#include <cstdio>

std::string AfxGetAppName() { return QCoreApplication::applicationName().toStdString(); }

// glibc keeps the last part of argv[0] from before main, so the name is there
// also before Qt's application object exists.
std::string AfxGetProgramName() { return program_invocation_short_name; }

void AfxPrintNotice(std::string_view line) {
    std::fprintf(stderr, "%s: %.*s\n", program_invocation_short_name, static_cast<int>(line.size()),
                 line.data());
}
