#include "platform/render/sdl_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/runtime/sprites.h"

namespace qt {
namespace {
constexpr std::size_t kTextCache = 512;
int packColor(Color c) { return (c.r << 16) | (c.g << 8) | c.b; }
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, TtfFonts& fonts, double scale)
    : renderer_(renderer), fonts_(fonts), scale_(scale) {}

SdlCanvas::~SdlCanvas() { flush(); }

void SdlCanvas::flush() {
    for (auto& [k, t] : sprites_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    sprites_.clear();
    for (auto& [k, e] : texts_)
        if (e.tex) SDL_DestroyTexture(e.tex);
    texts_.clear();
    lru_.clear();
}

void SdlCanvas::setScale(double scale) {
    if (std::fabs(scale - scale_) < 1e-6) return;
    scale_ = scale;
    flush();  // re-rasterise at the new size
}

void SdlCanvas::render(const DrawList& list) {
    SDL_SetRenderDrawColor(renderer_, 8, 16, 64, 255);
    SDL_RenderClear(renderer_);
    drawOps(list);
}

void SdlCanvas::drawOps(const DrawList& list) {
    for (auto& op : list) {
        switch (op.kind) {
            case DrawOp::Kind::Sprite: drawSprite(op.sprite); break;
            case DrawOp::Kind::Text: drawText(op.text); break;
            case DrawOp::Kind::Rect: drawRect(op.rect); break;
        }
    }
}

void SdlCanvas::dim(double alpha) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255));
    SDL_RenderFillRect(renderer_, nullptr);
}

namespace {

// True when every pixel of a 32-bit surface is fully opaque.
bool fullyOpaque(SDL_Surface* surf) {
    if (!surf->format->Amask) return true;
    if (SDL_MUSTLOCK(surf)) SDL_LockSurface(surf);
    bool opaque = true;
    for (int y = 0; y < surf->h && opaque; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surf->pixels) + y * surf->pitch);
        for (int x = 0; x < surf->w; ++x)
            if ((row[x] & surf->format->Amask) != surf->format->Amask) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(surf)) SDL_UnlockSurface(surf);
    return opaque;
}

}  // namespace

const SdlCanvas::SpriteTexture* SdlCanvas::spriteTexture(const std::string& sprite, int frame, double& w,
                                                         double& h) {
    const Sprite* s = SpriteRegistry::instance().find(sprite);
    if (!s || s->frames.empty()) return nullptr;
    w = s->width;
    h = s->height;
    auto key = std::make_pair(sprite, frame);
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it->second.tex ? &it->second : nullptr;
    auto src = s->frames[static_cast<std::size_t>(frame) % s->frames.size()];
    SDL_RWops* rw = SDL_RWFromConstMem(src.data(), static_cast<int>(src.size()));
    int pw = std::max(1, static_cast<int>(std::lround(w * scale_)));
    int ph = std::max(1, static_cast<int>(std::lround(h * scale_)));
    SDL_Surface* surf = IMG_LoadSizedSVG_RW(rw, pw, ph);
    SDL_RWclose(rw);
    SpriteTexture t;
    if (surf) {
        t.opaque = fullyOpaque(surf);
        t.tex = SDL_CreateTextureFromSurface(renderer_, surf);
        SDL_FreeSurface(surf);
    }
    auto& stored = sprites_[key] = t;
    return stored.tex ? &stored : nullptr;
}

void SdlCanvas::drawSprite(const SpriteOp& op) {
    double w = 0, h = 0;
    const SpriteTexture* t = spriteTexture(op.sprite, op.frame, w, h);
    if (!t) return;
    bool plain = t->opaque && op.alpha >= 1;
    SDL_SetTextureBlendMode(t->tex, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(t->tex, static_cast<Uint8>(std::clamp(op.alpha, 0.0, 1.0) * 255));
    SDL_SetTextureColorMod(t->tex, op.tint.r, op.tint.g, op.tint.b);
    SDL_FRect dst{static_cast<float>(op.x), static_cast<float>(op.y), static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(renderer_, t->tex, nullptr, &dst);
}

SDL_Texture* SdlCanvas::textTexture(const std::string& font, Color c, const std::string& text, double& w,
                                    double& h) {
    auto key = std::make_tuple(font, packColor(c), text);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        w = it->second.w / scale_;
        h = it->second.h / scale_;
        return it->second.tex;
    }
    TTF_Font* f = fonts_.get(font, scale_);
    if (!f) return nullptr;
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
    if (!surf) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surf);
    int tw = surf->w, th = surf->h;
    SDL_FreeSurface(surf);
    if (lru_.size() >= kTextCache) {
        auto old = lru_.back();
        lru_.pop_back();
        auto oit = texts_.find(old);
        if (oit != texts_.end()) {
            if (oit->second.tex) SDL_DestroyTexture(oit->second.tex);
            texts_.erase(oit);
        }
    }
    lru_.push_front(key);
    texts_[key] = TextEntry{tex, tw, th, lru_.begin()};
    w = tw / scale_;
    h = th / scale_;
    return tex;
}

void SdlCanvas::drawText(const TextOp& op) {
    for (auto& line : op.lines) {
        if (line.text.empty()) continue;
        double w = 0, h = 0;
        SDL_Texture* tex = textTexture(op.font, op.color, line.text, w, h);
        if (!tex) continue;
        SDL_FRect dst{static_cast<float>(line.x), static_cast<float>(line.y), static_cast<float>(w),
                      static_cast<float>(h)};
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    }
}

void SdlCanvas::drawRect(const RectOp& op) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, op.color.r, op.color.g, op.color.b,
                           static_cast<Uint8>(std::clamp(op.alpha, 0.0, 1.0) * 255));
    if (op.radius <= 0) {
        SDL_FRect r{static_cast<float>(op.x), static_cast<float>(op.y), static_cast<float>(op.w),
                    static_cast<float>(op.h)};
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    // Rounded: rows of the rectangle shortened near the corners.
    double rad = std::min({op.radius, op.w / 2, op.h / 2});
    double stepY = 1.0 / scale_;
    for (double yy = 0; yy < op.h; yy += stepY) {
        double inset = 0;
        double dy = yy < rad ? rad - yy : (yy > op.h - rad ? yy - (op.h - rad) : 0);
        if (dy > 0) inset = rad - std::sqrt(std::max(0.0, rad * rad - dy * dy));
        SDL_FRect r{static_cast<float>(op.x + inset), static_cast<float>(op.y + yy),
                    static_cast<float>(op.w - 2 * inset), static_cast<float>(stepY)};
        SDL_RenderFillRectF(renderer_, &r);
    }
}

}  // namespace qt
