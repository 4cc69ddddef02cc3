#pragma once
// The checks a font file passes before the rasteriser sees it. The rasteriser trusts every offset, count
// and length in the file, so a damaged font would make it read outside the bytes, recurse for ever or
// assert. This walks every table the game's text uses, every glyph outline and the character map the
// rasteriser will pick, with each offset held against the file.
#include <span>
#include <string>

namespace platform {

// Empty when the font is a TrueType-outline font whose tables are whole and consistent; else what is wrong,
// in a few words (no file name). Fonts with PostScript outlines and font collections are refused: the game
// ships TrueType outlines only.
std::string trueTypeProblem(std::span<const unsigned char> font);

}  // namespace platform
