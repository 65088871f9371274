#include "platform/services/local_game_services.h"


#include <nlohmann/json.hpp>

#include "platform/render/ui.h"
#include "platform/services/atomic_file.h"

namespace qt {

using nlohmann::json;

namespace {

// A list in pages of twelve rows; a tap on "Mais" turns the page, any other tap or Escape closes.
class ListView : public ModalView {
public:
    ListView(std::string title, std::vector<std::pair<std::string, std::string>> rows)
        : title_(std::move(title)), rows_(std::move(rows)) {}
    void draw(DrawList& out, FontMetrics& fm, long long) override {
        ui::panel(out, {30, 14, 740, 452});
        ui::centredText(out, fm, "font_dialogo_negrito", Color{253, 209, 9}, title_, {30, 20, 740, 40});
        double y = 70;
        for (std::size_t i = page_ * kPerPage; i < rows_.size() && i < (page_ + 1) * kPerPage; ++i) {
            ui::text(out, fm, "font_dialogo", ui::kText, rows_[i].first, 56, y);
            double w = fm.width("font_dialogo_negrito", rows_[i].second);
            ui::text(out, fm, "font_dialogo_negrito", Color{253, 209, 9}, rows_[i].second, 744 - w, y);
            y += 28;
        }
        if (pages() > 1) {
            ui::button(out, fm, more_, "Mais", ui::kButtonAlt);
            ui::text(out, fm, "font_dialogo", Color{200, 200, 220},
                     "Página " + std::to_string(page_ + 1) + " de " + std::to_string(pages()), 56, 424);
        }
        ui::centredText(out, fm, "font_dialogo", Color{200, 200, 220}, "Toque para fechar", {250, 416, 300, 36});
    }
    bool input(const ModalInput& in, long long) override {
        if (in.escape || in.enter) return false;
        if (!in.tapped) return true;
        if (pages() > 1 && more_.holds(in.x, in.y)) {
            page_ = (page_ + 1) % pages();
            return true;
        }
        return false;
    }

private:
    static constexpr std::size_t kPerPage = 12;
    std::size_t pages() const { return rows_.empty() ? 1 : (rows_.size() + kPerPage - 1) / kPerPage; }
    std::string title_;
    std::vector<std::pair<std::string, std::string>> rows_;
    std::size_t page_ = 0;
    ui::Box more_{610, 412, 130, 42};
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

void LocalGameServices::setTitles(std::vector<std::pair<std::string, std::string>> achievements,
                                  std::map<std::string, std::string> boards) {
    titles_ = std::move(achievements);
    boards_ = std::move(boards);
}

std::unique_ptr<ModalView> achievementsView(const std::vector<std::pair<std::string, std::string>>& titles,
                                            const std::set<std::string>& unlocked) {
    std::vector<std::pair<std::string, std::string>> rows;
    std::size_t got = 0;
    for (auto& [name, title] : titles) {
        bool has = unlocked.count(name) != 0;
        got += has;
        rows.push_back({title, has ? "Conquistada" : "—"});
    }
    std::string head = "Conquistas: " + std::to_string(got) + " de " + std::to_string(titles.size());
    return std::make_unique<ListView>(head, rows);
}

std::unique_ptr<ModalView> leaderboardsView(const std::map<std::string, std::string>& labels,
                                            const std::map<std::string, double>& best, const std::string& player) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (auto& [board, label] : labels) {
        auto it = best.find(board);
        rows.push_back({label + " (" + player + ")", it == best.end() ? "sem pontuação" : "R$ " + formatNumber(it->second)});
    }
    return std::make_unique<ListView>("Placar Online: melhores pontuações", rows);
}

std::unique_ptr<ModalView> LocalGameServices::achievementsView() const { return qt::achievementsView(titles_, unlocked_); }

std::unique_ptr<ModalView> LocalGameServices::leaderboardsView() const {
    return qt::leaderboardsView(boards_, best_, kPlayerName);
}

void LocalGameServices::showAchievements() {
    if (!host_) return;
    auto v = achievementsView();
    host_->runModal(*v);
}

void LocalGameServices::showLeaderboards() {
    if (!host_) return;
    auto v = leaderboardsView();
    host_->runModal(*v);
}

void LocalGameServices::loadLeaderboard(const std::string&, int, int, int) {}

}  // namespace qt
