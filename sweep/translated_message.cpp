#include "sweep/translated_message.h"

#include <QCoreApplication>

#include <string>
#include <vector>

namespace quil {

QString translatedMessage(const Message& message) {
    if (message.isVerbatim()) return QString::fromStdString(message.verbatim());
    std::vector<std::string> parts;
    parts.reserve(message.parts().size());
    for (const Message& part : message.parts()) parts.push_back(translatedMessage(part).toStdString());
    const QString pattern =
        QCoreApplication::translate(message.pattern().context, message.pattern().english);
    return QString::fromStdString(Substituted(pattern.toStdString(), parts));
}

QString translatedSentence(const Message& message, FullStop fullStop) {
    QString sentence = translatedMessage(message);
    if (sentence.isEmpty()) return sentence;
    sentence[0] = sentence[0].toUpper();
    if (fullStop == FullStop::Add && !sentence.endsWith(u'.')) sentence += u'.';
    return sentence;
}

}  // namespace quil
