// Frame costs of the game's screens, measured against the 33 ms of a frame at 30 per second.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bank/save_file.h"
#include "platform/headless/trace.h"
#include "platform/render/sdl_canvas.h"
#include "platform/render/sdl_fonts.h"
#include "platform/runtime/runtime.h"
#include "platform/services/file_high_scores.h"
#include "platform/services/file_ini_store.h"
#include "platform/services/game_random.h"
#include "platform/services/recording_services.h"
#include "round/global_state.h"
#include "screens/game.h"

namespace {

using namespace qt;

constexpr double kFrameSeconds = 1.0 / 30;

// The whole game on recording services, over a save file of its own.
struct Game {
    explicit Game(const std::string& name)
        : sdl(startSdl()),
          dir((std::filesystem::temp_directory_path() / ("quintarra_bench_" + name)).string()),
          trace([] { return 0LL; }),
          ini(prepare(dir), [](const std::string&) {}),
          scores(dir, "placar_local.json", [](const std::string&) {}),
          random(true),
          rec(trace),
          rt(rec.services(ini, scores, random), fonts) {
        rt.setState(&g);
        installGame(rt);
        rec.dialogs.autoAnswer = [](const std::string&, const std::string&) {
            return ScriptedAnswer{ScriptedAnswer::Kind::No, ""};
        };
    }
    static bool startSdl() {
        return SDL_Init(0) == 0 && TTF_Init() == 0;
    }
    static std::string prepare(const std::string& d) {
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        return d;
    }
    bool sdl;
    std::string dir;
    TtfFonts fonts;
    Trace trace;
    FileIniStore ini;
    FileHighScores scores;
    GameRandom random;
    RecordingSet rec;
    GlobalState g;
    Runtime rt;
};

// An off-screen SDL software renderer at the logical size.
struct SoftwareTarget {
    SoftwareTarget() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_RenderSetLogicalSize(renderer, 800, 480);
    }
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

// A save file like the real one: 10,208 records, 400 of them of theme "E" spread over the keys.
std::vector<std::string> seedWithSmallTheme(Game& game) {
    std::vector<std::string> eKeys;
    game.ini.open(kSaveFile);
    int e = 0;
    for (int k = 1; k <= 10209; ++k) {
        if (k == 6003) continue;
        bool isE = e < 400 && k % 25 == 3;
        std::string letter = isE ? "E" : "V";
        if (isE) {
            eKeys.push_back(std::to_string(k));
            ++e;
        }
        game.ini.writeText(kSectionSettings, std::to_string(k),
                           "PERGUNTA DE NÚMERO " + std::to_string(k) +
                               " COM UM TEXTO DE TAMANHO MÉDIO PARA O TESTE?|ALTERNATIVA UM|ALTERNATIVA DOIS|"
                               "ALTERNATIVA TRÊS|ALTERNATIVA QUATRO|2|" + letter);
    }
    for (const char* k : {"1", "2", "3", "4", "5"}) game.ini.writeText(kSectionNiveis, k, "false");
    game.ini.writeNumber(kSectionCoins, "1", 20);
    game.ini.close();
    return eKeys;
}

void BM_JogoCreation_SmallThemeNearlyUsedUp(benchmark::State& st) {
    Game game("jogo_creation");
    auto eKeys = seedWithSmallTheme(game);
    game.rt.start(kFirstScreen);
    TextList asked(eKeys.begin(), eKeys.begin() + 390);
    for (auto _ : st) {
        st.PauseTiming();
        game.g.gModo = "classico";
        game.g.gTemas = {"e"};
        game.g.listaPerguntasFeitas = asked;
        game.g.gResposta = Value("0");
        st.ResumeTiming();
        game.rt.gotoScreen("jogo");
        game.rt.settle();
    }
}

// A timed game on all themes, on its question screen.
void startTimedGame(Game& game) {
    game.g.gModo = "tempo";
    game.g.gTempo = 180;
    game.g.gTemas = {"v", "c", "g", "m", "p", "h", "i", "e"};
    game.rt.gotoScreen("jogo");
    game.rt.settle();
}

void BM_JogoFrame_SoftwareRenderer(benchmark::State& st) {
    Game game("jogo_frame");
    game.rt.start(kFirstScreen);
    startTimedGame(game);
    SoftwareTarget target;
    SdlCanvas canvas(target.renderer, game.fonts, 1);
    for (auto _ : st) {
        game.rt.frame();
        canvas.render(game.rt.lastFrame());
    }
}

void BM_CoinSave_AfterTheBalanceChanged(benchmark::State& st) {
    Game game("coin_save");
    game.rt.start(kFirstScreen);  // seeds the save file with the bank
    double coins = 20;
    for (auto _ : st) saveCoins(game.ini, ++coins);
}

void BM_HeadlessPlay(benchmark::State& st) {
    Game game("headless_play");
    game.rt.start(kFirstScreen);
    startTimedGame(game);
    long long frames = 0;
    for (auto _ : st) {
        game.rt.frame();
        ++frames;
        if (game.rt.screen() != "jogo") startTimedGame(game);
    }
    st.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(frames) * kFrameSeconds, benchmark::Counter::kIsRate);
}

void frameOfScreen(benchmark::State& st, const std::string& screen, bool tenEntries, bool restartEntrance) {
    Game game("frame_" + screen);
    game.rt.start(kFirstScreen);
    if (tenEntries)
        for (int i = 0; i < 10; ++i) game.scores.add("Jogador Número " + std::to_string(i), 1000000 - i * 1000);
    game.rt.gotoScreen(screen);
    game.rt.settle();
    SoftwareTarget target;
    SdlCanvas canvas(target.renderer, game.fonts, 1);
    int n = 0;
    for (auto _ : st) {
        if (restartEntrance && ++n % 30 == 0) {
            // Keep measuring frames of the entrance, not of the screen at rest.
            st.PauseTiming();
            game.rt.gotoScreen(screen);
            game.rt.settle();
            st.ResumeTiming();
        }
        game.rt.frame();
        canvas.render(game.rt.lastFrame());
    }
}

void BM_PlacarLocalFrame_TenEntries(benchmark::State& st) { frameOfScreen(st, "placar_local", true, false); }
void BM_MenuFrame_DuringTheEntrance(benchmark::State& st) { frameOfScreen(st, "menu", false, true); }

}  // namespace

BENCHMARK(BM_JogoCreation_SmallThemeNearlyUsedUp)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JogoFrame_SoftwareRenderer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoinSave_AfterTheBalanceChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessPlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlacarLocalFrame_TenEntries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFrame_DuringTheEntrance)->Unit(benchmark::kMicrosecond);
