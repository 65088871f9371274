#pragma once
// Renders a draw list with the real renderer (SDL software renderer, no window) into a PNG.
#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/sdl_fonts.h"

namespace qt {

bool renderPng(const DrawList& list, TtfFonts& fonts, const std::string& path, double scale = 1);

}  // namespace qt
