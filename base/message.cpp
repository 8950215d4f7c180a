#include "base/message.h"

#include <string_view>

namespace quil {
namespace {

std::string Substituted(std::string_view pattern, const std::vector<std::string>& parts) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < parts.size()) {
                text += parts[index];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

}  // namespace

Message Message::Verbatim(std::string text) {
    Message message;
    message.m_verbatim = std::move(text);
    return message;
}

std::string Message::Worded(const MessageWording& wording) const {
    std::string text = m_verbatim;
    if (!isVerbatim()) {
        std::vector<std::string> parts;
        parts.reserve(m_parts.size());
        for (const Message& part : m_parts) parts.push_back(part.Worded(wording));
        text = Substituted(wording.pattern(m_pattern), parts);
    }
    return m_sentence ? wording.sentence(std::move(text), m_fullStop) : text;
}

std::string Message::English() const {
    static const MessageWording english{
        [](const MessagePattern& pattern) { return std::string(pattern.english); },
        [](std::string text, FullStop fullStop) { return Sentence(text, fullStop); }};
    return Worded(english);
}

Message Sentence(Message message, FullStop fullStop) {
    message.m_sentence = true;
    message.m_fullStop = fullStop;
    return message;
}

}  // namespace quil
