#include "platform/services/recording_services.h"

namespace qt {

using nlohmann::json;

std::optional<ScriptedAnswer> RecordingDialogs::take(const std::string& what) {
    if (answers.empty() && autoAnswer) return autoAnswer(what.substr(0, what.find(' ')), what);
    if (answers.empty()) {
        if (!fault) fault = "a dialog (" + what + ") found no queued answer";
        return std::nullopt;
    }
    auto a = answers.front();
    answers.pop_front();
    return a;
}

void RecordingDialogs::message(const std::string& text) {
    lastType = "message";
    lastText = text;
    auto a = take("message \"" + text + "\"");
    if (a && a->kind != ScriptedAnswer::Kind::Ok && !fault)
        fault = "the message \"" + text + "\" was answered with something other than ok";
    trace_.add("dialog", {{"type", "message"}, {"text", text}, {"answer", "ok"}});
}

int RecordingDialogs::question(const std::string& text) {
    lastType = "question";
    lastText = text;
    auto a = take("question \"" + text + "\"");
    int r = 0;
    if (a) {
        if (a->kind == ScriptedAnswer::Kind::Yes) r = 1;
        else if (a->kind != ScriptedAnswer::Kind::No && !fault)
            fault = "the question \"" + text + "\" was answered with something other than yes or no";
    }
    trace_.add("dialog", {{"type", "question"}, {"text", text}, {"answer", r}});
    return r;
}

std::string RecordingDialogs::input(const std::string& prompt, const std::string& def) {
    lastType = "input";
    lastText = prompt;
    lastDefault = def;
    auto a = take("input \"" + prompt + "\"");
    std::string r;
    if (a) {
        if (a->kind == ScriptedAnswer::Kind::Text) r = a->text;
        else if (!fault) fault = "the input \"" + prompt + "\" was answered with something other than text";
    }
    trace_.add("dialog", {{"type", "input"}, {"text", prompt}, {"default", def}, {"answer", r}});
    return r;
}

void RecordingAudio::play(const std::string& sound, int priority) {
    trace_.add("sound", {{"op", "play"}, {"name", sound}, {"priority", priority}});
}
void RecordingAudio::stopAll() { trace_.add("sound", {{"op", "stop_all"}}); }

void RecordingDevice::openUrl(const std::string& url) { trace_.add("url", {{"url", url}}); }
void RecordingDevice::endGame() {
    ended_ = true;
    trace_.add("end");
}
void RecordingDevice::debug(const std::string& text) { trace_.add("debug", {{"text", text}}); }

void RecordingAds::start(const std::string& appId) { trace_.add("ad", {{"op", "start"}, {"id", appId}}); }
void RecordingAds::bannerAdd(const std::string& unitId, int size, int x, int y) {
    trace_.add("ad", {{"op", "banner_add"}, {"id", unitId}, {"size", size}, {"x", x}, {"y", y}});
}
void RecordingAds::bannerRemove() { trace_.add("ad", {{"op", "banner_remove"}}); }
void RecordingAds::interstitialLoad() { trace_.add("ad", {{"op", "interstitial_load"}}); }
void RecordingAds::interstitialShow() { trace_.add("ad", {{"op", "interstitial_show"}}); }

void RecordingVideo::start(const std::string& appId, const std::string& zoneId, const std::string& rewardZoneId) {
    trace_.add("video", {{"op", "start"}, {"app", appId}, {"zone", zoneId}, {"reward_zone", rewardZoneId}});
}
bool RecordingVideo::available(const std::string& zoneId) {
    trace_.add("video", {{"op", "available"}, {"zone", zoneId}, {"answer", videoAvailable}});
    return videoAvailable != 0;
}
void RecordingVideo::show(const std::string& zoneId) { trace_.add("video", {{"op", "show"}, {"zone", zoneId}}); }

void RecordingAnalytics::start(const std::string& trackingId, int dryRun) {
    trace_.add("analytics", {{"op", "start"}, {"id", trackingId}, {"dry_run", dryRun}});
}
void RecordingAnalytics::screenView(const std::string& name) {
    trace_.add("analytics", {{"op", "screen_view"}, {"name", name}});
}

void RecordingGameServices::signIn() { trace_.add("services", {{"op", "signin"}}); }
void RecordingGameServices::signOut() { trace_.add("services", {{"op", "signout"}}); }
void RecordingGameServices::unlockAchievement(const std::string& name, double percent) {
    unlocked.insert(name);
    trace_.add("achievement", {{"id", name}, {"percent", percent}});
}
void RecordingGameServices::submitScore(const std::string& board, double value) {
    if (!best.count(board) || value > best[board]) best[board] = value;
    trace_.add("score", {{"board", board}, {"value", value}});
}
void RecordingGameServices::showAchievements() { trace_.add("services", {{"op", "show_achievements"}}); }
void RecordingGameServices::showLeaderboards() { trace_.add("services", {{"op", "show_leaderboards"}}); }
void RecordingGameServices::loadLeaderboard(const std::string& board, int from, int to, int filter) {
    trace_.add("services",
               {{"op", "load_leaderboard"}, {"board", board}, {"from", from}, {"to", to}, {"filter", filter}});
}

void TracedHighScores::add(const std::string& name, double value) {
    inner_.add(name, value);
    trace_.add("highscore", {{"op", "add"}, {"name", name}, {"value", value}});
}
void TracedHighScores::clear() {
    inner_.clear();
    trace_.add("highscore", {{"op", "clear"}});
}

}  // namespace qt
