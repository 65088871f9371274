// Arbitrary bytes through IniFile: parsing never fails hard, and what was parsed is written in a
// form that parses back cleanly to the same contents, which written again gives the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/services/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    qt::IniFile first;
    first.parse(input);
    const std::string text = first.serialize();

    qt::IniFile second;
    const bool clean = second.parse(text);
    if (!clean || !(second == first) || second.serialize() != text) {
        std::fprintf(stderr, "round trip failed: clean=%d equal=%d\n", clean, second == first);
        std::abort();
    }
    return 0;
}
