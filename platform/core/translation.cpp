#include "platform/core/translation.h"

#include <QCoreApplication>
#include <QString>

#include "platform/core/qt_text.h"

std::string AfxTranslate(const char* context, std::string_view sourceText) {
    // Qt looks source texts up by a terminated string.
    const std::string source(sourceText);
    return QCoreApplication::translate(context, source.c_str()).toStdString();
}

std::string AfxFormatText(std::string_view format, std::string_view first) {
    return ToQString(format).arg(ToQString(first)).toStdString();
}

std::string AfxFormatText(std::string_view format, std::string_view first,
                          std::string_view second) {
    return ToQString(format).arg(ToQString(first), ToQString(second)).toStdString();
}
