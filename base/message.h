#pragma once
// A text for a user that the Qt-free readers and calculations give, which a
// window shows in its user's language and quil-calc in English: an English
// pattern with %1 to %9 for its parts, each part a text of its own (a name, a
// number, a quoted part of a file) or a message in turn.
//
// Patterns are written with QUIL_TEXT where they are made, which Qt's lupdate
// reads as QT_TRANSLATE_NOOP (the build gives it the alias), so that the
// translations find them under their context.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/sentence.h"

#define QUIL_TEXT(context, english) (::quil::MessagePattern{context, english})

namespace quil {

struct MessagePattern {
    const char* context = nullptr;
    const char* english = nullptr;
};

// How messages are worded in one language: the text of a pattern, and a
// worded text made a sentence.
struct MessageWording {
    std::function<std::string(const MessagePattern&)> pattern;
    std::function<std::string(std::string text, FullStop fullStop)> sentence;
};

class Message {
public:
    Message() = default;  // no message

    template <typename... Parts>
    explicit Message(MessagePattern pattern, Parts&&... parts) : m_pattern(pattern) {
        m_parts.reserve(sizeof...(parts));
        (m_parts.push_back(Part(std::forward<Parts>(parts))), ...);
    }

    // A text given as it is, in every language.
    static Message Verbatim(std::string text);

    bool empty() const { return m_pattern.english == nullptr && m_verbatim.empty(); }
    bool isVerbatim() const { return m_pattern.english == nullptr; }
    const MessagePattern& pattern() const { return m_pattern; }
    const std::string& verbatim() const { return m_verbatim; }
    const std::vector<Message>& parts() const { return m_parts; }

    // Set by Sentence: the message is written as a sentence, in whichever
    // language it is worded.
    bool isSentence() const { return m_sentence; }
    FullStop fullStop() const { return m_fullStop; }

    // Each pattern worded, with every %N, N from 1 to 9, replaced by the
    // Nth part in one pass, so that a part holding "%1" stays as it is; a %N
    // without its part, and every other %, stay as they are.
    std::string Worded(const MessageWording& wording) const;
    std::string English() const;

    friend Message Sentence(Message message, FullStop fullStop);

private:
    static Message Part(Message part) { return part; }
    static Message Part(std::string text) { return Verbatim(std::move(text)); }

    MessagePattern m_pattern;
    std::string m_verbatim;
    std::vector<Message> m_parts;
    bool m_sentence = false;
    FullStop m_fullStop = FullStop::Keep;
};

// The message as a sentence: its first letter raised and, with FullStop::Add,
// a full stop at its end, once worded.
Message Sentence(Message message, FullStop fullStop = FullStop::Add);

}  // namespace quil
