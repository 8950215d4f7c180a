#include "platform/core/translation.h"

#include <QCoreApplication>
#include <QString>

std::string AfxTranslate(const char* context, std::string_view sourceText) {
    // Qt looks source texts up by a terminated string.
    const std::string source(sourceText);
    return QCoreApplication::translate(context, source.c_str()).toStdString();
}
