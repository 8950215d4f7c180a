#include "sweep/translated_message.h"

#include <QCoreApplication>

#include <string>

namespace quil {

QString translatedMessage(const Message& message) {
    // Raised as QString raises it, since a translation may begin with any letter.
    static const MessageWording translated{
        [](const MessagePattern& pattern) {
            return QCoreApplication::translate(pattern.context, pattern.english).toStdString();
        },
        [](std::string text, FullStop fullStop) {
            QString sentence = QString::fromStdString(text);
            if (sentence.isEmpty()) return text;
            sentence[0] = sentence[0].toUpper();
            if (fullStop == FullStop::Add && !sentence.endsWith(u'.')) sentence += u'.';
            return sentence.toStdString();
        }};
    return QString::fromStdString(message.Worded(translated));
}

}  // namespace quil
