#pragma once
// The services of a headless run: every call becomes a trace line, and what each service
// answers is set by the script.
#include <deque>
#include <map>
#include <set>
#include <functional>
#include <optional>
#include <string>

#include "platform/headless/trace.h"
#include "platform/services/services.h"

namespace qt {

struct ScriptedAnswer {
    enum class Kind { Ok, Yes, No, Text } kind;
    std::string text;
};

class RecordingDialogs : public Dialogs {
public:
    explicit RecordingDialogs(Trace& t) : trace_(t) {}
    void message(const std::string& text) override;
    int question(const std::string& text) override;
    std::string input(const std::string& prompt, const std::string& def) override;

    std::deque<ScriptedAnswer> answers;
    // Answers a dialog when no answer is queued (the bot); unset: such a dialog is a fault.
    std::function<ScriptedAnswer(const std::string& type, const std::string& text)> autoAnswer;
    // The last dialog asked, for pictures of it.
    std::string lastType, lastText, lastDefault;
    // Set when a dialog found no queued answer (or the wrong kind of one): the run fails.
    std::optional<std::string> fault;

private:
    std::optional<ScriptedAnswer> take(const std::string& what);
    Trace& trace_;
};

class RecordingAudio : public Audio {
public:
    explicit RecordingAudio(Trace& t) : trace_(t) {}
    void play(const std::string& sound, int priority) override;
    void stopAll() override;

private:
    Trace& trace_;
};

class RecordingDevice : public Device {
public:
    explicit RecordingDevice(Trace& t) : trace_(t) {}
    OsType osType() const override { return os; }
    bool networkConnected() const override { return network; }
    void openUrl(const std::string& url) override;
    void endGame() override;
    bool ended() const override { return ended_; }
    void debug(const std::string& text) override;

    OsType os = OsType::Android;
    bool network = true;

private:
    Trace& trace_;
    bool ended_ = false;
};

class RecordingAds : public Ads {
public:
    explicit RecordingAds(Trace& t) : trace_(t) {}
    void start(const std::string& appId) override;
    void bannerAdd(const std::string& unitId, int size, int x, int y) override;
    void bannerRemove() override;
    void interstitialLoad() override;
    void interstitialShow() override;

private:
    Trace& trace_;
};

class RecordingVideo : public RewardedVideo {
public:
    explicit RecordingVideo(Trace& t) : trace_(t) {}
    void start(const std::string& appId, const std::string& zoneId, const std::string& rewardZoneId) override;
    bool available(const std::string& zoneId) override;
    void show(const std::string& zoneId) override;

    int videoAvailable = 1;

private:
    Trace& trace_;
};

class RecordingAnalytics : public Analytics {
public:
    explicit RecordingAnalytics(Trace& t) : trace_(t) {}
    void start(const std::string& trackingId, int dryRun) override;
    void screenView(const std::string& name) override;

private:
    Trace& trace_;
};

class RecordingGameServices : public GameServices {
public:
    explicit RecordingGameServices(Trace& t) : trace_(t) {}
    bool available() const override { return servicesAvailable; }
    int signInStatus() const override { return signedIn; }
    void signIn() override;
    void signOut() override;
    void unlockAchievement(const std::string& name, double percent) override;
    void submitScore(const std::string& board, double value) override;
    void showAchievements() override;
    void showLeaderboards() override;
    void loadLeaderboard(const std::string& board, int from, int to, int filter) override;

    bool servicesAvailable = true;
    int signedIn = 0;
    std::set<std::string> unlocked;
    std::map<std::string, double> best;

private:
    Trace& trace_;
};

// Wraps the real high-score list so that its changes are traced.
class TracedHighScores : public HighScores {
public:
    TracedHighScores(HighScores& inner, Trace& t) : inner_(inner), trace_(t) {}
    void add(const std::string& name, double value) override;
    std::string name(int position) const override { return inner_.name(position); }
    double value(int position) const override { return inner_.value(position); }
    void clear() override;

private:
    HighScores& inner_;
    Trace& trace_;
};

// The recording services of a headless run, all tracing into one trace; the stores and the
// random generator are the run's own.
struct RecordingSet {
    explicit RecordingSet(Trace& t)
        : dialogs(t), audio(t), device(t), ads(t), video(t), analytics(t), gameServices(t) {}
    Services services(IniStore& ini, HighScores& scores, Random& random) {
        return Services{&dialogs, &ini, &scores, &random, &audio, &device, &ads, &video, &analytics, &gameServices};
    }
    RecordingDialogs dialogs;
    RecordingAudio audio;
    RecordingDevice device;
    RecordingAds ads;
    RecordingVideo video;
    RecordingAnalytics analytics;
    RecordingGameServices gameServices;
};

}  // namespace qt
