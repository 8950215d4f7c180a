#pragma once
// The messages of the Touchstone reader and the calculations in the user's
// language, each pattern translated under its context and its parts put in.

#include <QString>

#include "base/message.h"

namespace quil {

QString translatedMessage(const Message& message);

}  // namespace quil
