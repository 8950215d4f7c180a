#include "sweep/translated_message.h"

#include <QCoreApplication>

#include <string>
#include <vector>

namespace quil {

QString translatedMessage(const Message& message) {
    QString text = QString::fromStdString(message.verbatim());
    if (!message.isVerbatim()) {
        std::vector<std::string> parts;
        parts.reserve(message.parts().size());
        for (const Message& part : message.parts()) {
            parts.push_back(translatedMessage(part).toStdString());
        }
        const QString pattern =
            QCoreApplication::translate(message.pattern().context, message.pattern().english);
        text = QString::fromStdString(Substituted(pattern.toStdString(), parts));
    }
    if (message.isSentence() && !text.isEmpty()) {
        text[0] = text[0].toUpper();
        if (message.fullStop() == FullStop::Add && !text.endsWith(u'.')) text += u'.';
    }
    return text;
}

}  // namespace quil
