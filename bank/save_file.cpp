#include "bank/save_file.h"

namespace qt {

void seedSaveFile(IniStore& ini, const std::vector<BankRecord>& bank) {
    ini.open(kSaveFile);
    if (!ini.sectionExists(kSectionSettings)) {
        for (auto& r : bank) ini.writeText(kSectionSettings, std::to_string(r.key), std::string(r.text));
    }
    if (!ini.sectionExists(kSectionNiveis)) {
        for (const char* k : {"1", "2", "3", "4", "5"}) ini.writeText(kSectionNiveis, k, "false");
    }
    ini.close();
}

double loadCoins(IniStore& ini) {
    ini.open(kSaveFile);
    double coins;
    if (!ini.sectionExists(kSectionCoins)) {
        ini.writeNumber(kSectionCoins, "1", kStartingCoins);
        coins = kStartingCoins;
    } else {
        coins = ini.readNumber(kSectionCoins, "1", 0);
    }
    ini.close();
    return coins;
}

void saveCoins(IniStore& ini, double coins) {
    ini.open(kSaveFile);
    ini.writeNumber(kSectionCoins, "1", coins);
    ini.close();
}

std::string readQuestion(IniStore& ini, long long key) {
    ini.open(kSaveFile);
    std::string r = ini.readText(kSectionSettings, std::to_string(key), "");
    ini.close();
    return r;
}

void markLevelWon(IniStore& ini, const std::string& levelKey) {
    ini.open(kSaveFile);
    if (ini.sectionExists(kSectionNiveis)) ini.writeText(kSectionNiveis, levelKey, "true");
    ini.close();
}

bool levelFlagSet(IniStore& ini, const std::string& levelKey) {
    ini.open(kSaveFile);
    bool open = false;
    if (ini.sectionExists(kSectionNiveis)) open = ini.readText(kSectionNiveis, levelKey, "false") == "true";
    ini.close();
    return open;
}

}  // namespace qt
