#pragma once
// The trace of a headless run: one JSON object a line, with the frame ("f") and kind ("k").
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace qt {

class Trace {
public:
    explicit Trace(std::function<long long()> frame) : frame_(std::move(frame)) {}

    void toFile(const std::string& path);
    void add(const std::string& kind, nlohmann::json members = nlohmann::json::object());

    // Lines since the last mark.
    void mark() { markAt_ = lines_.size(); }
    std::size_t markAt() const { return markAt_; }
    const std::vector<nlohmann::json>& lines() const { return lines_; }

private:
    std::function<long long()> frame_;
    std::vector<nlohmann::json> lines_;
    std::size_t markAt_ = 0;
    std::ofstream out_;
};

}  // namespace qt
