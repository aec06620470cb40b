"""Rewrites a font's cubic (CFF) outlines as quadratic (TrueType) ones: python3 truetype.py SOURCE.otf TARGET.ttf

FreeType loads a TrueType glyph several times faster than a CFF one, and most of the app's first frame is glyphs.
The outlines differ from the originals by at most one unit of the em square; every other table is kept.
"""

import sys

from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable


def main(source, target):
    font = TTFont(source)
    order = font.getGlyphOrder()
    outlines = font.getGlyphSet()

    glyf = newTable("glyf")
    glyf.glyphOrder = order
    glyf.glyphs = {}
    for name in order:
        pen = TTGlyphPen(outlines)
        outlines[name].draw(Cu2QuPen(pen, max_err=1.0, reverse_direction=True))
        glyf.glyphs[name] = pen.glyph()
    font["glyf"] = glyf
    font["loca"] = newTable("loca")
    for table in ("CFF ", "VORG"):
        if table in font:
            del font[table]

    # The TrueType form of the profile; saving counts its points, contours and components.
    profile = newTable("maxp")
    profile.tableVersion = 0x00010000
    profile.maxZones = 1
    for field in ("maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                  "maxStackElements", "maxSizeOfInstructions", "maxComponentElements"):
        setattr(profile, field, 0)
    font["maxp"] = profile

    font["head"].glyphDataFormat = 0
    font["post"].formatType = 2.0
    font["post"].extraNames = []
    font["post"].mapping = {}
    font["post"].glyphOrder = order
    font.sfntVersion = "\x00\x01\x00\x00"
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.splitlines()[0])
    main(sys.argv[1], sys.argv[2])
