// The save file's costs, each next to what it is measured against:
//   Seed/*        seeding a new save file through the store vs. writing the same bytes once
//   Open/*        open + one read + close of the seeded file (kept parse) vs. one full parse
//   Parse/*       a full parse by IniFile vs. inih on the same text
// IniRatios, run last, reports the three ratios as counters (and prints them on one line).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/services/file_ini_store.h"
#include "platform/services/ini_file.h"

#ifdef QT_HAVE_INIH
#include <ini.h>
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A stand-in for the question bank, of its size and shape: 10,208 records of about 97
// characters in capitals with accents, seven fields joined by "|", under keys 1..10209 less 6003.
struct Bank {
    std::vector<std::string> keys;
    std::vector<std::string> records;
};

std::size_t codePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

const Bank& bank() {
    static const Bank b = [] {
        static const char* const words[] = {
            "QUAL", "É", "A", "CAPITAL", "DO", "ESTADO", "DE", "QUE", "PAÍS", "FICA", "NA",
            "REGIÃO", "NORDESTE", "QUANTOS", "LADOS", "TEM", "UM", "HEXÁGONO", "QUEM", "ESCREVEU",
            "O", "LIVRO", "DOM", "CASMURRO", "EM", "ANO", "FOI", "PROCLAMADA", "REPÚBLICA",
            "QUÍMICO", "SÍMBOLO", "ELEMENTO", "OURO", "MÚSICA", "CANÇÃO", "FUTEBOL", "SELEÇÃO"};
        static const char* const answers[] = {
            "FORTALEZA", "NATAL", "RECIFE", "SÃO LUÍS", "BELÉM", "MACEIÓ", "GOIÂNIA", "CUIABÁ",
            "SEIS", "OITO", "DOZE", "MACHADO DE ASSIS", "JOSÉ DE ALENCAR", "1889", "1822",
            "AU", "AG", "FE", "PORTUGAL", "ESPANHA", "ITÁLIA", "JAPÃO", "CORAÇÃO", "ÁGUA"};
        static const char themes[] = "VCGMPHIE";
        Bank out;
        std::uint32_t x = 20240601;
        auto next = [&](std::uint32_t n) {
            x = x * 1664525u + 1013904223u;
            return (x >> 8) % n;
        };
        for (int key = 1; key <= 10209; ++key) {
            if (key == 6003) continue;
            std::string tail;
            for (int a = 0; a < 4; ++a) {
                tail += '|';
                tail += answers[next(std::size(answers))];
            }
            tail += '|';
            tail += static_cast<char>('1' + next(4));
            tail += '|';
            tail += themes[next(8)];
            std::string q;
            const std::size_t target = 97 - codePoints(tail) - 1;  // room for the "?"
            while (codePoints(q) < target) {
                if (!q.empty()) q += ' ';
                q += words[next(std::size(words))];
            }
            while (codePoints(q) > target) q.pop_back();
            while (!q.empty() && ((q.back() & 0xC0) == 0x80 || q.back() == ' ' ||
                                  static_cast<unsigned char>(q.back()) >= 0xC0))
                q.pop_back();  // no cut sequence, no blank before the "?"
            out.keys.push_back(std::to_string(key));
            out.records.push_back(q + "?" + tail);
        }
        return out;
    }();
    return b;
}

const std::string kFile = "save.ini";

void seed(qt::IniStore& store) {
    const Bank& b = bank();
    store.open(kFile);
    for (std::size_t i = 0; i < b.keys.size(); ++i) store.writeText("Settings", b.keys[i], b.records[i]);
    for (int n = 1; n <= 5; ++n) store.writeNumber("Niveis", "nivel" + std::to_string(n), n == 1);
    store.writeNumber("Coins", "coins", 0);
    store.close();
}

// A scratch data directory for the whole run.
const fs::path& dataDir() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "quintarra-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(dataDir(), ec);
        });
        return fs::path(pattern);
    }();
    return dir;
}

// The seeded file's text, as the store wrote it.
const std::string& seededText() {
    static const std::string text = [] {
        const fs::path dir = dataDir() / "seeded";
        fs::create_directories(dir);
        qt::FileIniStore store(dir.string(), nullptr);
        seed(store);
        std::string t;
        if (FILE* f = std::fopen((dir / kFile).c_str(), "rb")) {
            char buf[65536];
            std::size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) t.append(buf, n);
            std::fclose(f);
        }
        return t;
    }();
    return text;
}

// Mean seconds per iteration of each measured operation, for the ratios.
struct Mean {
    double total = 0;
    double count = 0;
    void add(double s) {
        total += s;
        count += 1;
    }
    double value() const { return count > 0 ? total / count : 0; }
};
std::unordered_map<std::string, Mean>& means() {
    static std::unordered_map<std::string, Mean> m;
    return m;
}

template <class F>
double timed(F&& f) {
    auto t0 = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

void record(benchmark::State& state, const char* name, double seconds) {
    state.SetIterationTime(seconds);
    means()[name].add(seconds);
}

// --- (a) seeding -----------------------------------------------------------------------------

void Seed_Store(benchmark::State& state) {
    const fs::path dir = dataDir() / "seed-store";
    fs::create_directories(dir);
    for (auto _ : state) {
        fs::remove(dir / kFile);
        qt::FileIniStore store(dir.string(), nullptr);  // nothing kept from an earlier round
        record(state, "seed_store", timed([&] { seed(store); }));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * seededText().size()));
}

void Seed_OneWrite(benchmark::State& state) {
    const fs::path dir = dataDir() / "seed-raw";
    fs::create_directories(dir);
    const std::string& text = seededText();
    const std::string target = (dir / kFile).string();
    const std::string tmp = target + ".tmp";
    for (auto _ : state) {
        fs::remove(target);
        record(state, "seed_raw", timed([&] {
                   int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                   if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
                       ::fsync(fd) != 0)
                       std::abort();
                   ::close(fd);
                   if (::rename(tmp.c_str(), target.c_str()) != 0) std::abort();
               }));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// --- (b) opening the seeded file -------------------------------------------------------------

void Open_KeptParse(benchmark::State& state) {
    const fs::path dir = dataDir() / "open";
    fs::create_directories(dir);
    qt::FileIniStore store(dir.string(), nullptr);
    seed(store);
    const std::size_t parsesBefore = store.parseCount();
    const std::string key = bank().keys[bank().keys.size() / 2];
    for (auto _ : state) {
        record(state, "open_cached", timed([&] {
                   store.open(kFile);
                   std::string v = store.readText("Settings", key, "");
                   benchmark::DoNotOptimize(v);
                   store.close();
               }));
    }
    if (store.parseCount() != parsesBefore) state.SkipWithError("the kept parse was not used");
}

void Open_FullParse(benchmark::State& state) {
    const std::string& text = seededText();
    for (auto _ : state) {
        record(state, "parse", timed([&] {
                   qt::IniFile ini;
                   bool clean = ini.parse(text);
                   benchmark::DoNotOptimize(clean);
               }));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// --- (c) IniFile against inih ----------------------------------------------------------------

void Parse_IniFile(benchmark::State& state) {
    const std::string& text = seededText();
    for (auto _ : state) {
        record(state, "parse_inifile", timed([&] {
                   qt::IniFile ini;
                   bool clean = ini.parse(text);
                   benchmark::DoNotOptimize(clean);
               }));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

#ifdef QT_HAVE_INIH
using Tables = std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;

int keepValue(void* user, const char* section, const char* name, const char* value) {
    (*static_cast<Tables*>(user))[section][name] = value;
    return 1;
}

int dropValue(void*, const char* section, const char* name, const char* value) {
    benchmark::DoNotOptimize(section);
    benchmark::DoNotOptimize(name);
    benchmark::DoNotOptimize(value);
    return 1;
}

// inih keeping every value in tables, as a user of it would.
void Parse_Inih(benchmark::State& state) {
    const std::string& text = seededText();
    for (auto _ : state) {
        record(state, "parse_inih", timed([&] {
                   Tables tables;
                   int r = ini_parse_string(text.c_str(), keepValue, &tables);
                   benchmark::DoNotOptimize(r);
               }));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// inih scanning only: a lower bound for any parse through it.
void Parse_InihScanOnly(benchmark::State& state) {
    const std::string& text = seededText();
    for (auto _ : state) {
        record(state, "parse_inih_scan", timed([&] {
                   int r = ini_parse_string(text.c_str(), dropValue, nullptr);
                   benchmark::DoNotOptimize(r);
               }));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
#endif

void IniRatios(benchmark::State& state) {
    for (auto _ : state) {
    }
    auto ratio = [](const char* a, const char* b) {
        double d = means()[b].value();
        return d > 0 ? means()[a].value() / d : 0.0;
    };
    const double seedRatio = ratio("seed_store", "seed_raw");
    const double openRatio = ratio("open_cached", "parse");
    const double inihRatio = ratio("parse_inifile", "parse_inih");
    const double scanRatio = ratio("parse_inifile", "parse_inih_scan");
    state.counters["seed_vs_one_write"] = seedRatio;
    state.counters["open_vs_parse"] = openRatio;
    state.counters["parse_vs_inih"] = inihRatio;
    state.counters["parse_vs_inih_scan"] = scanRatio;
    std::printf("ratios: seeding %.3f (<= 2), kept-parse open %.6f = 1/%.0f (<= 1/1000), "
                "parse vs inih %.3f (<= 1), vs inih scan only %.3f; file %zu bytes, %zu keys\n",
                seedRatio, openRatio, openRatio > 0 ? 1 / openRatio : 0.0, inihRatio, scanRatio,
                seededText().size(), bank().keys.size() + 6);
}

}  // namespace

BENCHMARK(Seed_Store)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Seed_OneWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Open_KeptParse)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Open_FullParse)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Parse_IniFile)->UseManualTime()->Unit(benchmark::kMicrosecond);
#ifdef QT_HAVE_INIH
BENCHMARK(Parse_Inih)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Parse_InihScanOnly)->UseManualTime()->Unit(benchmark::kMicrosecond);
#endif
BENCHMARK(IniRatios)->Iterations(1);
