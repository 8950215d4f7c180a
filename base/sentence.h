#pragma once
// A message as a sentence, for the texts that readers and the system give in
// lower case and without a full stop ("cannot read: ...", "no such file or
// directory") when a window shows them as sentences of their own.

#include <string>
#include <string_view>

namespace quil {

enum class FullStop { Keep, Add };

// `text` with a capital first letter and, with FullStop::Add, a full stop at
// its end; an empty text stays empty. Only ASCII letters are raised: the texts
// that begin with another letter come in languages that capitalise them already.
std::string Sentence(std::string_view text, FullStop fullStop = FullStop::Add);

}  // namespace quil
