#pragma once
// A note on one of the files a sweep window read, for the window to show.

#include <string>

#include "base/message.h"

namespace quil {

struct SweepNote {
    std::string file;  // its path as given
    Message text;
};

}  // namespace quil
