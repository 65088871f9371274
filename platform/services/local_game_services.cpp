#include "platform/services/local_game_services.h"


#include <nlohmann/json.hpp>

#include "platform/render/ui.h"
#include "platform/services/atomic_file.h"

namespace qt {

using nlohmann::json;

const std::map<std::string, std::string>& achievementTitles() {
    static const std::map<std::string, std::string> titles = {};
    return titles;
}

namespace {

class ListView : public ModalView {
public:
    ListView(std::string title, std::vector<std::pair<std::string, std::string>> rows)
        : title_(std::move(title)), rows_(std::move(rows)) {}
    void draw(DrawList& out, FontMetrics& fm, long long) override {
        ui::panel(out, {40, 20, 720, 440});
        ui::centredText(out, fm, "font_dialogo_negrito", Color{253, 209, 9}, title_, {40, 26, 720, 40});
        double y = 76;
        std::size_t per = 16;
        for (std::size_t i = first_; i < rows_.size() && i < first_ + per; ++i) {
            ui::text(out, fm, "font_dialogo", ui::kText, rows_[i].first, 70, y);
            double w = fm.width("font_dialogo", rows_[i].second);
            ui::text(out, fm, "font_dialogo_negrito", Color{253, 209, 9}, rows_[i].second, 730 - w, y);
            y += 22;
        }
        ui::centredText(out, fm, "font_dialogo", Color{200, 200, 220}, "Toque para fechar", {40, 428, 720, 28});
    }
    bool input(const ModalInput& in, long long) override { return !(in.tapped || in.escape || in.enter); }

private:
    std::string title_;
    std::vector<std::pair<std::string, std::string>> rows_;
    std::size_t first_ = 0;
};

}  // namespace

LocalGameServices::LocalGameServices(std::string directory, std::string fileName, ModalHost* host,
                                     EventSink& events, Device& device)
    : directory_(std::move(directory)), fileName_(std::move(fileName)), host_(host), events_(events), device_(device) {
    load();
}

void LocalGameServices::load() {
    AtomicFile file(directory_);
    std::string content, error;
    FileStamp stamp;
    if (file.read(fileName_, content, stamp, error) != AtomicFile::Read::Ok) return;
    json j = json::parse(content, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        device_.debug("game services file damaged; starting afresh");
        return;
    }
    if (j.contains("signed_in") && j["signed_in"].is_boolean()) signedIn_ = j["signed_in"].get<bool>();
    if (j.contains("achievements") && j["achievements"].is_array())
        for (auto& a : j["achievements"])
            if (a.is_string()) unlocked_.insert(a.get<std::string>());
    if (j.contains("leaderboards") && j["leaderboards"].is_object())
        for (auto& [k, v] : j["leaderboards"].items())
            if (v.is_number()) best_[k] = v.get<double>();
}

void LocalGameServices::save() const {
    json j = {{"signed_in", signedIn_}, {"achievements", unlocked_}, {"leaderboards", best_}};
    AtomicFile file(directory_);
    std::string error;
    if (!file.write(fileName_, j.dump(2), error)) device_.debug("could not save the game services file: " + error);
}

void LocalGameServices::signIn() {
    signedIn_ = true;
    save();
    events_.post({{"id", Value(1002)}, {"name", Value(kPlayerName)}, {"playerid", Value(kPlayerId)}});
}

void LocalGameServices::signOut() {
    signedIn_ = false;
    save();
}

void LocalGameServices::unlockAchievement(const std::string& name, double percent) {
    if (percent < 100) return;
    if (unlocked_.insert(name).second) save();
}

void LocalGameServices::submitScore(const std::string& board, double value) {
    auto it = best_.find(board);
    if (it == best_.end() || value > it->second) {
        best_[board] = value;
        save();
    }
}

void LocalGameServices::showAchievements() {
    if (!host_) return;
    std::vector<std::pair<std::string, std::string>> rows;
    for (auto& [name, title] : achievementTitles()) rows.push_back({title, unlocked_.count(name) ? "✔" : "—"});
    for (auto& name : unlocked_)
        if (!achievementTitles().count(name)) rows.push_back({name, "✔"});
    ListView v("Conquistas", rows);
    host_->runModal(v);
}

void LocalGameServices::showLeaderboards() {
    if (!host_) return;
    std::vector<std::pair<std::string, std::string>> rows;
    for (auto& [board, value] : best_) rows.push_back({board, "R$ " + formatNumber(value)});
    ListView v("Placar Online", rows);
    host_->runModal(v);
}

void LocalGameServices::loadLeaderboard(const std::string&, int, int, int) {}

}  // namespace qt
