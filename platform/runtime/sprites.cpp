#include "platform/runtime/sprites.h"

#include <algorithm>
#include <cstdlib>

#include "platform/runtime/assets.h"

namespace qt {
namespace {

bool attribute(std::string_view tag, std::string_view name, double& out) {
    std::size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        bool boundary = pos == 0 || tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t';
        std::size_t eq = pos + name.size();
        if (boundary && eq + 1 < tag.size() && tag[eq] == '=' && (tag[eq + 1] == '"' || tag[eq + 1] == '\'')) {
            char q = tag[eq + 1];
            std::size_t end = tag.find(q, eq + 2);
            if (end == std::string_view::npos) return false;
            std::string v(tag.substr(eq + 2, end - eq - 2));
            out = std::strtod(v.c_str(), nullptr);
            return true;
        }
        pos = eq;
    }
    return false;
}

}  // namespace

bool parseSvgHeader(std::string_view svg, Sprite& out) {
    auto start = svg.find("<svg");
    if (start == std::string_view::npos) return false;
    auto end = svg.find('>', start);
    if (end == std::string_view::npos) return false;
    auto tag = svg.substr(start, end - start);
    if (!attribute(tag, "width", out.width) || !attribute(tag, "height", out.height)) return false;
    attribute(tag, "data-origin-x", out.originX);
    attribute(tag, "data-origin-y", out.originY);
    attribute(tag, "data-speed", out.speed);
    return true;
}

SpriteRegistry& SpriteRegistry::instance() {
    static SpriteRegistry reg = [] {
        SpriteRegistry r;
        // Collect frames: sprites/NAME.svg or sprites/NAME/N.svg.
        std::map<std::string, std::vector<std::pair<int, std::string_view>>> frames;
        for (auto& [path, data] : embeddedAssets()) {
            if (path.rfind("sprites/", 0) != 0 || path.size() < 12 || path.substr(path.size() - 4) != ".svg")
                continue;
            std::string rel = path.substr(8, path.size() - 12);
            auto slash = rel.find('/');
            if (slash == std::string::npos) {
                frames[rel].push_back({0, data});
            } else {
                frames[rel.substr(0, slash)].push_back({std::atoi(rel.c_str() + slash + 1), data});
            }
        }
        for (auto& [name, list] : frames) {
            std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.first < b.first; });
            Sprite s;
            s.name = name;
            if (!parseSvgHeader(list.front().second, s)) continue;
            for (auto& f : list) s.frames.push_back(f.second);
            r.add(std::move(s));
        }
        return r;
    }();
    return reg;
}

const Sprite* SpriteRegistry::find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

void SpriteRegistry::add(Sprite s) { sprites_[s.name] = std::move(s); }

}  // namespace qt
