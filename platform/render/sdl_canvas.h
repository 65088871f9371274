#pragma once
// Draws a frame's draw list with an SDL renderer: sprites rasterised from SVG at the output's
// scale, text through SDL_ttf into cached textures.
#include <list>
#include <map>
#include <string>
#include <tuple>

#include "platform/render/draw_list.h"
#include "platform/render/sdl_fonts.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace qt {

class SdlCanvas {
public:
    // scale: output px per logical px (the window's size over 800 x 480).
    SdlCanvas(SDL_Renderer* renderer, TtfFonts& fonts, double scale);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    void setScale(double scale);
    // Clears to the studio blue and draws every operation in order.
    void render(const DrawList& list);
    // Draws the operations over what is already drawn.
    void drawOps(const DrawList& list);
    // A translucent black veil over everything drawn so far (behind a dialog).
    void dim(double alpha);

private:
    struct SpriteTexture {
        SDL_Texture* tex = nullptr;
        bool opaque = false;  // no transparent pixel: drawn without blending when fully opaque
    };
    void drawSprite(const SpriteOp& op);
    void drawText(const TextOp& op);
    void drawRect(const RectOp& op);
    const SpriteTexture* spriteTexture(const std::string& sprite, int frame, double& w, double& h);
    SDL_Texture* textTexture(const std::string& font, Color c, const std::string& text, double& w, double& h);
    void flush();

    SDL_Renderer* renderer_;
    TtfFonts& fonts_;
    double scale_;
    std::map<std::pair<std::string, int>, SpriteTexture> sprites_;
    struct TextEntry {
        SDL_Texture* tex;
        int w, h;
        std::list<std::tuple<std::string, int, std::string>>::iterator lru;
    };
    std::map<std::tuple<std::string, int, std::string>, TextEntry> texts_;
    std::list<std::tuple<std::string, int, std::string>> lru_;
};

}  // namespace qt
