#include "screens/menu_objects.h"

#include "platform/runtime/runtime.h"
#include "platform/services/build_settings.h"
#include "round/achievements.h"
#include "round/global_state.h"
#include "round/prize_ladder.h"
#include "screens/menu.h"

namespace qt {

void Jogar::tap() {
    auto& r = rt();
    if (r.screen() == "menu") {
        r.gotoScreen("modos");
        return;
    }
    auto& g = state(*this);
    std::size_t min = g.gModo == "intermediario" ? 3 : g.gModo == "avancado" ? 5 : 1;
    if (g.gTemas.size() >= min) {
        r.gotoScreen("loading");
        return;
    }
    if (min == 1) {
        unlock(sv(), "conquistaSemTema");
        sv().dialogs->message("Por favor, escolha ao menos um tema para as perguntas.");
    } else {
        sv().dialogs->message("Por favor, escolha ao menos " + std::to_string(min) + " temas para as perguntas.");
    }
}

void BtnPlacarLocal::tap() { rt().gotoScreen("placar_local"); }

void Sair::tap() {
    auto& s = sv();
    if (s.dialogs->question(kRatingQuestion) != 0) s.device->openUrl(settings::kStoreUrl);
    s.device->endGame();
}

void BtnMenu::tap() {
    auto& g = state(*this);
    if (rt().screen() == "game_over" && g.gPremioFinal.text() == kMilhao && g.gModo == "classico")
        unlock(sv(), "conquistaVoltaMilionaria");
    rt().gotoScreen("menu");
}

ServicesView::ServicesView(bool leaderboards) : leaderboards_(leaderboards) {
    setSprite(leaderboards ? "spr_placar" : "spr_trofeus_conquistas");
}

void ServicesView::tap() {
    auto& s = sv();
    if (s.gameServices->signInStatus() == 1) {
        if (!s.gameServices->available()) return;
        if (leaderboards_) s.gameServices->showLeaderboards();
        else s.gameServices->showAchievements();
        return;
    }
    s.dialogs->message(leaderboards_
                           ? "Para ter acesso ao placar online clique no botão abaixo aos troféus: 'Entrar com o Google+'"
                           : "Para acessar as suas conquistas clique no botão abaixo.");
}

void BtnGoogleServices::create() {
    auto& s = sv();
    if (s.gameServices->signInStatus() == 0) {
        setSprite("spr_google_services_entrar");
    } else {
        setSprite("spr_google_services_sair");
        unlock(s, "conquistaConectado");
    }
    SlidingObject::create();
}

void BtnGoogleServices::tap() {
    auto& s = sv();
    if (s.gameServices->signInStatus() == 0) {
        s.gameServices->signIn();
        setSprite("spr_google_services_sair");
    } else {
        s.gameServices->signOut();
        setSprite("spr_google_services_entrar");
    }
}

void Trofeus::tap() { unlock(sv(), "conquistaTrofeus"); }

void PlayServices::create() {
    auto& s = sv();
    if (!s.device->networkConnected()) return;
    if (s.gameServices->signInStatus() == 0) s.gameServices->signIn();
}

void PlayServices::event(const EventMap& e) {
    auto id = e.find("id");
    if (id == e.end() || id->second.number() != 1002) return;
    auto& s = sv();
    if (s.device->osType() != OsType::Android) return;
    s.gameServices->loadLeaderboard("placarCarregadoA", 1, 100, 1);
    s.gameServices->loadLeaderboard("placarCarregadoB", 1, 100, 0);
}

}  // namespace qt
