#include "round/question_draw.h"

#include <unordered_set>

#include "bank/question_record.h"
#include "bank/save_file.h"
#include "bank/split.h"

namespace qt {
namespace {

long long candidate(Random& r) {
    r.reseed();
    return r.range(1, kLastKey);
}

// The record's theme letter: what follows its last separator.
std::string themeLetter(const std::string& record) {
    auto bar = record.rfind('|');
    return bar == std::string::npos ? std::string() : record.substr(bar + 1);
}

}  // namespace

bool drawQuestion(GlobalState& g, IniStore& ini, Random& random, std::string& pergunta) {
    long long index = candidate(random);
    bool temaCerto = false;
    int misses = 0;
    while (!temaCerto) {
        pergunta = readQuestion(ini, index);
        g.gLista = Split(pergunta, kRecordSeparator, false);
        if (recordMatchesTheme(g.gLista, g.gTemas)) {
            temaCerto = true;
            for (auto& asked : g.listaPerguntasFeitas) {
                if (asked == std::to_string(index)) {
                    index = candidate(random);
                    temaCerto = false;
                }
            }
        } else {
            index = candidate(random);
        }
        if (!temaCerto && ++misses >= kMissesBeforeScan) {
            // Look at every key once, in one use of the save file.
            std::unordered_set<std::string> asked(g.listaPerguntasFeitas.begin(), g.listaPerguntasFeitas.end());
            std::unordered_set<std::string> themes;
            for (auto& t : g.gTemas) themes.insert(asciiUpper(t));
            std::vector<long long> eligible;
            ini.open(kSaveFile);
            for (long long k = 1; k <= kLastKey; ++k) {
                std::string key = std::to_string(k);
                if (asked.count(key)) continue;
                std::string rec = ini.readText(kSectionSettings, key, "");
                if (!rec.empty() && themes.count(asciiUpper(themeLetter(rec))) &&
                    Split(rec, kRecordSeparator, false).size() > static_cast<std::size_t>(field::kTheme))
                    eligible.push_back(k);
            }
            ini.close();
            if (eligible.empty()) return false;
            random.reseed();
            index = eligible[static_cast<std::size_t>(random.range(0, static_cast<long long>(eligible.size()) - 1))];
            pergunta = readQuestion(ini, index);
            g.gLista = Split(pergunta, kRecordSeparator, false);
            temaCerto = true;
        }
    }
    g.listaPerguntasFeitas.push_back(std::to_string(index));
    return true;
}

std::vector<int> boxesHiddenByCard(int card, int right) {
    static const std::vector<int> table[3][4] = {
        {{3}, {3}, {2}, {3}},
        {{2, 3}, {1, 3}, {1, 4}, {1, 3}},
        {{2, 3, 4}, {1, 3, 4}, {1, 2, 4}, {1, 2, 3}},
    };
    if (card < 1 || card > 3 || right < 1 || right > 4) return {};
    return table[card - 1][right - 1];
}

}  // namespace qt
