// Fuzz target for the font loader and the glyph atlas: a font file is checked, then its glyphs are baked
// and measured. No input may crash, hang, leak or trip a sanitizer inside the checks or the rasteriser
// (compiled from its header into this target, so the fuzzer sees into it); a refused font is one line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backend/gl/FontAtlas.h"
#include "platform/backend/gl/FontFile.h"
#include "platform/backend/gl/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::FontFile font;
    std::string error;
    if (!font.load(std::vector<unsigned char>(data, data + size), "fuzz.ttf", error)) {
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    platform::FontAtlas atlas;
    if (!atlas.bake(font, 11.0f, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    platform::FontAtlas::Quad quad;
    for (char32_t c : U"AV Wa\u0416\u00e9\u2026?") atlas.quad(c, {10.0f, 20.0f}, quad);
    platform::TextLayout::measure("Soul run AVAWAY 1234", atlas);
    return 0;
}
