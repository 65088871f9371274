#include "platform/headless/trace.h"

#include <cmath>

namespace qt {

void Trace::toFile(const std::string& path) { out_.open(path, std::ios::binary | std::ios::trunc); }

void Trace::add(const std::string& kind, nlohmann::json members) {
    nlohmann::json line = {{"f", frame_()}, {"k", kind}};
    for (auto& [k, v] : members.items()) {
        // Whole numbers read as whole numbers.
        if (v.is_number_float() && std::floor(v.get<double>()) == v.get<double>() && std::fabs(v.get<double>()) < 9e15)
            line[k] = static_cast<long long>(v.get<double>());
        else
            line[k] = v;
    }
    if (out_.is_open()) out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    lines_.push_back(std::move(line));
}

}  // namespace qt
