#pragma once
// A question record: seven fields joined by "|": the question, alternatives 1 to 4, the number
// of the right alternative ("1" to "4") and the theme letter in upper case.
#include <string>
#include <vector>

namespace qt {

namespace field {
inline constexpr int kQuestion = 0;
inline constexpr int kRight = 5;
inline constexpr int kTheme = 6;
inline constexpr int kCount = 7;
}  // namespace field

inline constexpr const char* kRecordSeparator = "|";

// The theme letters and the labels the theme screen shows.
struct Theme {
    const char* letter;  // upper case, as records carry it
    const char* label;
};
inline constexpr Theme kThemes[] = {
    {"M", "Matemática"}, {"G", "Geografia"}, {"H", "História"}, {"P", "Português"},
    {"I", "Inglês"},     {"V", "Variedades"}, {"E", "Espanhol"}, {"C", "Ciências"},
};

// The theme test of the question draw: field 6 equal to one of the letters, ignoring case.
bool recordMatchesTheme(const std::vector<std::string>& fields, const std::vector<std::string>& themes);

std::string asciiUpper(std::string s);

}  // namespace qt
