#pragma once
// A question record: seven fields joined by "|": the question, alternatives 1 to 4, the number
// of the right alternative ("1" to "4") and the theme letter in upper case.
#include <string>
#include <vector>

namespace qt {

namespace field {
inline constexpr int kRight = 5;
inline constexpr int kTheme = 6;
inline constexpr int kCount = 7;
}  // namespace field

inline constexpr const char* kRecordSeparator = "|";

// The theme test of the question draw: field 6 equal to one of the letters, ignoring case.
bool recordMatchesTheme(const std::vector<std::string>& fields, const std::vector<std::string>& themes);

std::string asciiUpper(std::string s);

}  // namespace qt
