#include "bank/cria_jogo.h"

#include "bank/question_bank.h"
#include "bank/save_file.h"
#include "platform/runtime/runtime.h"
#include "platform/services/build_settings.h"
#include "round/global_state.h"

namespace qt {

void CriaJogo::create() {
    auto& s = sv();
    auto& g = state(*this);
    // 1. Services; iOS runs without ads and analytics, and its rewarded video gets the
    // identifiers as they stand (empty).
    bool ios = s.device->osType() == OsType::Ios;
    if (!ios) {
        s.ads->start(settings::kAdAppId);
        g.bannerId = settings::kBannerId;
        s.analytics->start(settings::kAnalyticsId, 0);
        s.analytics->screenView("JogoIniciado");
        g.AppId = settings::kVideoAppId;
        g.ZoneId = settings::kVideoZoneId;
        g.V4VCZoneId = settings::kVideoRewardZoneId;
    }
    s.video->start(g.AppId, g.ZoneId, g.V4VCZoneId);
    // 2. The seeding use.
    seedSaveFile(*s.ini, questionBank());
    // 3. The menu, once this handler has finished.
    rt().gotoScreen("menu");
    // 4. The coin-load use; 5. the skip counter.
    g.coins = loadCoins(*s.ini);
    g.gQtdPulos = 0;
}

void CriaJogo::draw() {
    rt().setFont("font_grande");
    rt().setColor({255, 255, 255});
    rt().drawText(105, 260, kWaitText);
}

}  // namespace qt
