#pragma once
// Texts between the platform's plain strings and Qt's: resource tables and
// the windows above hold UTF-8 in std::string and std::string_view.

#include <QString>
#include <string_view>

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
