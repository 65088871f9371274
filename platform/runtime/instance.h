#pragma once
// One game object on a screen. Kinds derive from it and override the handlers they need.
#include <array>
#include <functional>
#include <map>
#include <string>

#include "platform/render/draw_list.h"
#include "platform/runtime/value.h"
#include "platform/services/services.h"

namespace qt {

class Runtime;

class Instance {
public:
    static constexpr int kTimers = 12;

    virtual ~Instance() = default;

    // Handlers; the defaults do nothing, but draw, which draws the instance's sprite.
    virtual void create() {}
    virtual void step() {}
    virtual void draw();
    virtual void timer(int /*index*/) {}
    virtual void tap() {}
    virtual void held() {}
    virtual void event(const EventMap& /*e*/) {}

    // Runtime-owned state.
    std::string kind;
    double x = 0, y = 0;
    double hspeed = 0;
    std::string sprite;
    double frame = 0;
    double animSpeed = 1;
    double alpha = 1;
    Color tint = kWhite;
    bool visible = true;
    int depth = 0;
    bool active = true;
    std::array<int, kTimers> timers{};  // frames left; 0 = not armed

    void setSprite(const std::string& name);
    void arm(int index, int frames) { timers.at(static_cast<std::size_t>(index)) = frames > 0 ? frames : 0; }

    // Named fields shown to the headless driver (x, y, alpha, visible, sprite, frame built in).
    bool getField(const std::string& name, Value& out) const;
    bool setField(const std::string& name, const Value& v);

    Runtime& rt() const { return *runtime_; }
    Services& sv() const;

    long long serial() const { return serial_; }
    bool destroyed() const { return destroyed_; }
    void destroy() { destroyed_ = true; }

protected:
    void expose(const std::string& name, double& field);
    void expose(const std::string& name, int& field);
    void expose(const std::string& name, std::string& field);
    void expose(const std::string& name, Value& field);

private:
    friend class Runtime;
    Runtime* runtime_ = nullptr;
    long long serial_ = 0;
    bool destroyed_ = false;
    struct Field {
        std::function<Value()> get;
        std::function<void(const Value&)> set;
    };
    std::map<std::string, Field> fields_;
};

}  // namespace qt
