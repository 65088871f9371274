#include "bank/question_record.h"

namespace qt {

std::string asciiUpper(std::string s) {
    for (auto& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool recordMatchesTheme(const std::vector<std::string>& fields, const std::vector<std::string>& themes) {
    if (fields.size() <= static_cast<std::size_t>(field::kTheme)) return false;
    const std::string letter = asciiUpper(fields[field::kTheme]);
    for (auto& t : themes)
        if (asciiUpper(t) == letter) return true;
    return false;
}

}  // namespace qt
