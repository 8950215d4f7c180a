#include "platform/core/translation.h"

#include <QCoreApplication>
#include <QString>
#include <cstddef>

std::string AfxTranslate(const char* context, std::string_view sourceText) {
    // Qt looks source texts up by a terminated string.
    const std::string source(sourceText);
    return QCoreApplication::translate(context, source.c_str()).toStdString();
}

namespace {

template <class Parts>
std::string Format(std::string_view format, const Parts& parts) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (format[i] == '%' && next >= '1' && next <= '9' && index < parts.size()) {
            text += *(parts.begin() + static_cast<std::ptrdiff_t>(index));
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

}  // namespace

std::string AfxFormatText(std::string_view format, std::initializer_list<std::string_view> parts) {
    return Format(format, parts);
}

std::string AfxFormatText(std::string_view format, const std::vector<std::string>& parts) {
    return Format(format, parts);
}
