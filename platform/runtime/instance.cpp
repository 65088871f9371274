#include "platform/runtime/instance.h"

#include <cmath>

#include "platform/runtime/runtime.h"
#include "platform/runtime/sprites.h"

namespace qt {

Services& Instance::sv() const { return runtime_->services(); }

void Instance::draw() {
    if (!visible || sprite.empty()) return;
    const Sprite* s = SpriteRegistry::instance().find(sprite);
    if (!s) return;
    int n = static_cast<int>(s->frames.size());
    int f = n > 0 ? static_cast<int>(std::floor(frame)) % n : 0;
    if (f < 0) f += n;
    rt().drawSprite(sprite, f, x - s->originX, y - s->originY, alpha, tint);
}

void Instance::setSprite(const std::string& name) {
    if (sprite == name) return;
    sprite = name;
    if (const Sprite* s = SpriteRegistry::instance().find(name)) animSpeed = s->speed;
}

void Instance::expose(const std::string& name, double& field) {
    fields_[name] = {[&field] { return Value(field); }, [&field](const Value& v) { field = v.number(); }};
}

void Instance::expose(const std::string& name, int& field) {
    fields_[name] = {[&field] { return Value(field); },
                     [&field](const Value& v) { field = static_cast<int>(v.number()); }};
}

void Instance::expose(const std::string& name, std::string& field) {
    fields_[name] = {[&field] { return Value(field); }, [&field](const Value& v) { field = v.text(); }};
}

void Instance::expose(const std::string& name, Value& field) {
    fields_[name] = {[&field] { return field; }, [&field](const Value& v) { field = v; }};
}

bool Instance::getField(const std::string& name, Value& out) const {
    if (name == "x") out = x;
    else if (name == "y") out = y;
    else if (name == "alpha") out = alpha;
    else if (name == "visible") out = visible ? 1 : 0;
    else if (name == "sprite") out = sprite;
    else if (name == "frame") out = std::floor(frame);
    else if (name == "depth") out = depth;
    else if (name == "hspeed") out = hspeed;
    else if (name.rfind("timer", 0) == 0 && name.size() > 5) {
        int i = std::atoi(name.c_str() + 5);
        if (i < 0 || i >= kTimers) return false;
        out = timers[static_cast<std::size_t>(i)];
    } else {
        auto it = fields_.find(name);
        if (it == fields_.end()) return false;
        out = it->second.get();
    }
    return true;
}

bool Instance::setField(const std::string& name, const Value& v) {
    if (name == "x") x = v.number();
    else if (name == "y") y = v.number();
    else if (name == "alpha") alpha = v.number();
    else if (name == "visible") visible = v.number() != 0;
    else if (name == "sprite") setSprite(v.text());
    else if (name == "frame") frame = v.number();
    else if (name == "hspeed") hspeed = v.number();
    else {
        auto it = fields_.find(name);
        if (it == fields_.end()) return false;
        it->second.set(v);
    }
    return true;
}

}  // namespace qt
