#pragma once
// Split: cuts a text at every occurrence of a separator into a new list of pieces.
#include <string>
#include <vector>

namespace qt {

// A separator at the end adds no empty piece; `ignore` drops the empty pieces that a leading
// separator or two separators in a row give; the empty text gives the empty list. An empty
// separator counts as never found.
std::vector<std::string> Split(const std::string& str, const std::string& token, bool ignore);

}  // namespace qt
