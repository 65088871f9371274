#include "bank/question_bank.h"

#include <charconv>

namespace qt {

std::string_view embeddedBankData();

std::vector<BankRecord> parseBank(std::string_view data) {
    std::vector<BankRecord> out;
    out.reserve(10300);
    std::size_t pos = 0;
    while (pos < data.size()) {
        std::size_t end = data.find('\n', pos);
        if (end == std::string_view::npos) end = data.size();
        std::string_view line = data.substr(pos, end - pos);
        pos = end + 1;
        std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0) continue;
        int key = 0;
        auto r = std::from_chars(line.data(), line.data() + tab, key);
        if (r.ec != std::errc() || r.ptr != line.data() + tab || key <= 0) continue;
        out.push_back({key, line.substr(tab + 1)});
    }
    return out;
}

const std::vector<BankRecord>& questionBank() {
    static const std::vector<BankRecord> bank = parseBank(embeddedBankData());
    return bank;
}

}  // namespace qt
