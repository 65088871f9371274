#include "bank/split.h"

namespace qt {

// A match of valid UTF-8 in valid UTF-8 always starts on a character boundary, so searching
// bytes never cuts a character.
std::vector<std::string> Split(const std::string& str, const std::string& token, bool ignore) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    while (from < str.size()) {
        std::size_t at = token.empty() ? std::string::npos : str.find(token, from);
        if (at == std::string::npos) {
            pieces.push_back(str.substr(from));
            break;
        }
        if (at > from || !ignore) pieces.push_back(str.substr(from, at - from));
        from = at + token.size();
    }
    return pieces;
}

}  // namespace qt
