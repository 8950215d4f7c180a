#include "base/sentence.h"

namespace quil {

std::string Sentence(std::string_view text, FullStop fullStop) {
    std::string sentence(text);
    if (sentence.empty()) return sentence;
    if (sentence.front() >= 'a' && sentence.front() <= 'z') sentence.front() -= 'a' - 'A';
    if (fullStop == FullStop::Add && sentence.back() != '.') sentence += '.';
    return sentence;
}

}  // namespace quil
