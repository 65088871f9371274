#pragma once
// The sprite registry: every picture of the game, read from the embedded SVG files.
// A sprite is assets/sprites/NAME.svg (one frame) or assets/sprites/NAME/0.svg, 1.svg, ...
// The root <svg> gives width and height in logical px, and may give data-origin-x,
// data-origin-y (the point placed at the instance's position) and data-speed (sprite frames
// per game frame; 1 when absent).
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qt {

struct Sprite {
    std::string name;
    double width = 0, height = 0;
    double originX = 0, originY = 0;
    double speed = 1;
    std::vector<std::string_view> frames;  // SVG sources
};

class SpriteRegistry {
public:
    // Reads every embedded sprite.
    static SpriteRegistry& instance();

    const Sprite* find(const std::string& name) const;
    void add(Sprite s);
    const std::map<std::string, Sprite>& all() const { return sprites_; }

private:
    std::map<std::string, Sprite> sprites_;
};

// The attributes of an SVG root element that the registry reads.
bool parseSvgHeader(std::string_view svg, Sprite& out);

}  // namespace qt
