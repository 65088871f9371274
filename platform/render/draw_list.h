#pragma once
// What one frame drew, as a list of operations: replayed by the SDL canvas, inspected by the
// headless driver.
#include <cstdint>
#include <string>
#include <vector>

namespace qt {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};

struct SpriteOp {
    std::string sprite;
    int frame = 0;
    double x = 0, y = 0;  // top left corner of the picture
    double alpha = 1;
    Color tint = kWhite;
};

struct TextLine {
    std::string text;
    double x = 0, y = 0;
};

struct TextOp {
    std::string font;
    Color color;
    std::string whole;            // the text as the handler gave it
    std::vector<TextLine> lines;  // what is drawn, one line each
};

struct RectOp {
    double x = 0, y = 0, w = 0, h = 0;
    Color color;
    double alpha = 1;
    double radius = 0;
};

struct DrawOp {
    enum class Kind { Sprite, Text, Rect } kind;
    SpriteOp sprite;
    TextOp text;
    RectOp rect;
};

using DrawList = std::vector<DrawOp>;

}  // namespace qt
