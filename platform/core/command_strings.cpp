#include "platform/core/command_strings.h"

#include "platform/core/resources.h"

std::string AfxLoadPrompt(unsigned id) {
    const std::string text = AfxLoadString(id);
    return text.substr(0, text.find('\n'));
}

std::string AfxLoadToolTip(unsigned id) {
    const std::string text = AfxLoadString(id);
    const std::size_t newline = text.find('\n');
    return newline == std::string::npos ? std::string() : text.substr(newline + 1);
}
