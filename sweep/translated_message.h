#pragma once
// The messages of the Touchstone reader and the calculations in the user's
// language, each pattern translated under its context and its parts put in.

#include <QString>

#include "base/message.h"
#include "base/sentence.h"

namespace quil {

QString translatedMessage(const Message& message);

// The message as a sentence: its first letter raised and, with FullStop::Add,
// a full stop at its end.
QString translatedSentence(const Message& message, FullStop fullStop = FullStop::Add);

}  // namespace quil
