#!/usr/bin/env python3
"""Writes a C++ source that embeds every file under assets/ (sprites and sounds).

Lettering in an SVG is turned into glyph outlines on the way (svg_text.py).
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svg_text  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    files = []
    for base, _, names in os.walk(args.root):
        for n in sorted(names):
            if n.endswith((".svg", ".wav", ".ogg")):
                full = os.path.join(base, n)
                files.append((os.path.relpath(full, args.root).replace(os.sep, "/"), full))
    files.sort()
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    sizes = {}
    with open(args.out + ".tmp", "w", encoding="utf-8") as out:
        out.write('#include "platform/runtime/assets.h"\n\nnamespace qt {\nnamespace {\n')
        for i, (_, full) in enumerate(files):
            data = open(full, "rb").read()
            if full.endswith(".svg") and b"<text" in data:
                data = svg_text.convert(data.decode("utf-8")).encode("utf-8")
            sizes[i] = len(data)
            out.write(f"alignas(8) const unsigned char kAsset{i}[] = {{")
            out.write(",".join(str(b) for b in data) or "0")
            out.write("};\n")
        out.write("}  // namespace\n\nconst std::map<std::string, std::string_view>& embeddedAssets() {\n")
        out.write("    static const std::map<std::string, std::string_view> assets = {\n")
        for i, (rel, full) in enumerate(files):
            size = sizes[i]
            out.write(f'        {{"{rel}", std::string_view(reinterpret_cast<const char*>(kAsset{i}), {size})}},\n')
        out.write("    };\n    return assets;\n}\n\n")
        out.write("std::string_view embeddedAsset(const std::string& path) {\n"
                  "    auto& a = embeddedAssets();\n    auto it = a.find(path);\n"
                  "    return it == a.end() ? std::string_view() : it->second;\n}\n\n}  // namespace qt\n")
    os.replace(args.out + ".tmp", args.out)


if __name__ == "__main__":
    main()
