#pragma once
// Files embedded into the binary at build time (sprites, sounds), by path under assets/.
#include <map>
#include <string>
#include <string_view>

namespace qt {

const std::map<std::string, std::string_view>& embeddedAssets();

// The embedded file at a path such as "sprites/menu_fundo.svg"; empty when there is none.
std::string_view embeddedAsset(const std::string& path);

}  // namespace qt
