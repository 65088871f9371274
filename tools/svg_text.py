#!/usr/bin/env python3
"""Turns the <text> elements of an SVG into <path> outlines of the same font.

The game's SVG rasteriser draws shapes only, so lettering in a picture is turned into glyph
outlines when the assets are embedded. Supported on <text>: x, y, font-family, font-weight
(bold), font-size, fill, stroke, stroke-width, opacity, text-anchor (start, middle, end),
letter-spacing, transform; the text content is plain characters (entities decoded).
"""
import html
import re
import subprocess
from functools import lru_cache

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

_TEXT = re.compile(r"<text\b([^>]*)>(.*?)</text>", re.S)
_ATTR = re.compile(r'([\w:-]+)\s*=\s*"([^"]*)"')


@lru_cache(maxsize=None)
def font_file(family, bold):
    pattern = f"{family}:{'bold' if bold else 'regular'}"
    return subprocess.run(["fc-match", "-f", "%{file}", pattern], capture_output=True, text=True,
                          check=True).stdout.strip()


@lru_cache(maxsize=None)
def load_font(path):
    f = TTFont(path)
    return f, f.getGlyphSet(), f.getBestCmap(), f["hmtx"], f["head"].unitsPerEm


def outline(text, family, bold, size, spacing=0.0):
    """SVG path data of the text with its start at (0, 0) on the baseline, and its width."""
    font, glyphs, cmap, hmtx, upem = load_font(font_file(family, bold))
    scale = size / upem
    pen = SVGPathPen(glyphs)
    x = 0.0
    for ch in text:
        name = cmap.get(ord(ch)) or ".notdef"
        tp = TransformPen(pen, (scale, 0, 0, -scale, x, 0))
        glyphs[name].draw(tp)
        x += hmtx[name][0] * scale + spacing
    if text:
        x -= spacing
    return pen.getCommands(), x


def _style(attrs):
    """Presentation attributes, from attributes and an inline style."""
    out = dict(attrs)
    for part in attrs.get("style", "").split(";"):
        if ":" in part:
            k, v = part.split(":", 1)
            out[k.strip()] = v.strip()
    return out


def convert(svg, default_family="DejaVu Sans"):
    def repl(m):
        a = _style(dict(_ATTR.findall(m.group(1))))
        content = html.unescape(re.sub(r"<[^>]+>", "", m.group(2)))
        family = a.get("font-family", default_family).split(",")[0].strip().strip("'")
        bold = a.get("font-weight", "normal") in ("bold", "700", "800", "900")
        size = float(a.get("font-size", "16").replace("px", ""))
        spacing = float(a.get("letter-spacing", "0").replace("px", "") or 0)
        d, width = outline(content, family, bold, size, spacing)
        x = float(a.get("x", "0"))
        y = float(a.get("y", "0"))
        anchor = a.get("text-anchor", "start")
        if anchor == "middle":
            x -= width / 2
        elif anchor == "end":
            x -= width
        keep = []
        for k in ("fill", "stroke", "stroke-width", "opacity", "fill-opacity", "stroke-linejoin", "paint-order"):
            if k in a:
                keep.append(f'{k}="{a[k]}"')
        if "fill" not in a:
            keep.append('fill="#000000"')
        transform = f'translate({x:.3f} {y:.3f})'
        if "transform" in a:
            transform = a["transform"] + " " + transform
        return f'<path transform="{transform}" d="{d}" {" ".join(keep)}/>'

    return _TEXT.sub(repl, svg)
