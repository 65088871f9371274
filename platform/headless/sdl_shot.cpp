#include "platform/headless/sdl_shot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "platform/render/sdl_canvas.h"

namespace qt {

bool renderPng(const DrawList& list, TtfFonts& fonts, const std::string& path, double scale) {
    int w = static_cast<int>(std::lround(800 * scale)), h = static_cast<int>(std::lround(480 * scale));
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surf) return false;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
    if (!r) {
        SDL_FreeSurface(surf);
        return false;
    }
    SDL_RenderSetLogicalSize(r, 800, 480);
    bool ok;
    {
        SdlCanvas canvas(r, fonts, scale);
        canvas.render(list);
        SDL_RenderPresent(r);
        ok = IMG_SavePNG(surf, path.c_str()) == 0;
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surf);
    return ok;
}

}  // namespace qt
