#pragma once
// The question bank built into the game: every record under its key, in ascending key order.
#include <string_view>
#include <vector>

namespace qt {

struct BankRecord {
    int key;
    std::string_view text;
};

// Parsed once from the embedded data, on first use.
const std::vector<BankRecord>& questionBank();

// Parses "KEY<TAB>RECORD" lines; lines that do not parse are skipped.
std::vector<BankRecord> parseBank(std::string_view data);

}  // namespace qt
