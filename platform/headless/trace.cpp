#include "platform/headless/trace.h"

namespace qt {

void Trace::toFile(const std::string& path) { out_.open(path, std::ios::binary | std::ios::trunc); }

void Trace::add(const std::string& kind, nlohmann::json members) {
    nlohmann::json line = {{"f", frame_()}, {"k", kind}};
    for (auto& [k, v] : members.items()) line[k] = v;
    if (out_.is_open()) out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    lines_.push_back(std::move(line));
}

}  // namespace qt
