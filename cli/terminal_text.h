#pragma once

// A message as it may go to a terminal: names and texts from outside (a
// path, a typed value) can hold control characters, which a terminal would
// act on (a newline starts a line that is not the program's, an escape
// sequence recolours or moves the cursor). Each control byte, and each byte
// that is not part of valid UTF-8, is written as \xNN, as the Touchstone
// reader quotes the texts of a file; the line end that closes a message is
// the caller's to add.

#include <string>
#include <string_view>

namespace quil::cli {

std::string TerminalText(std::string_view text);

}  // namespace quil::cli
