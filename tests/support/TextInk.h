#pragma once
// Where the glyphs of a drawn text land, laid out with the game's own fonts just as the window's renderer
// lays them out: tests see whether a text keeps inside its rectangle and clear of the texts beside it.
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/backend/gl/FontAtlas.h"
#include "platform/backend/gl/FontFile.h"
#include "platform/backend/gl/TextLayout.h"
#include "platform/core/ContentDirectory.h"
#include "platform/render/DrawList.h"

namespace test {

class TextInk {
  public:
    TextInk() {
        std::string error;
        const std::string fonts = (platform::ContentDirectory::path() / "fonts").string() + "/";
        if (!regular_.load(fonts + "DejaVuSans.ttf", error) ||
            !bold_.load(fonts + "DejaVuSans-Bold.ttf", error))
            throw std::runtime_error(error);
    }

    struct Laid {
        glm::vec4 ink{0.0f};  // x, y, width, height of the glyphs' pixels, y downwards; all 0 for no glyphs
        std::size_t lines = 0;
        std::vector<float> lineWidths;
        float fontSize = 0.0f;  // as drawn: a text that may shrink to fit its rectangle is drawn smaller
    };

    // The text item as the window draws it (font sizes from 6 to 160 pixels, as the game's texts are).
    Laid lay(const platform::UiItem& item) {
        float size = item.fontSize;
        if (item.smallestFontSize > 0.0f && item.smallestFontSize < size) {
            const float fit =
                layout_.fittingScale(*item.text, font(static_cast<int>(std::lround(size)), item.bold),
                                     item.rect, item.smallestFontSize / size);
            size = std::max(item.smallestFontSize, std::floor(size * fit));
        }
        const platform::FontAtlas& atlas = font(static_cast<int>(std::lround(size)), item.bold);
        layout_.layout(*item.text, atlas, item.rect, item.align);
        Laid laid;
        laid.fontSize = size;
        laid.lines = layout_.lines().size();
        for (const auto& line : layout_.lines()) laid.lineWidths.push_back(line.width);
        glm::vec2 low{1e9f}, high{-1e9f};
        for (const auto& g : layout_.glyphs()) {
            platform::FontAtlas::Quad q;
            if (!atlas.quad(g.codepoint, g.pen, q)) continue;
            low = glm::min(low, glm::vec2(q.rect.x, q.rect.y));
            high = glm::max(high, glm::vec2(q.rect.x + q.rect.z, q.rect.y + q.rect.w));
        }
        if (high.x >= low.x) laid.ink = {low.x, low.y, high.x - low.x, high.y - low.y};
        return laid;
    }

    // `inner` lies within `outer`, give or take `slack` pixels.
    static bool inside(const glm::vec4& inner, const glm::vec4& outer, float slack = 1.0f) {
        return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
               inner.x + inner.z <= outer.x + outer.z + slack &&
               inner.y + inner.w <= outer.y + outer.w + slack;
    }
    static bool overlap(const glm::vec4& a, const glm::vec4& b) {
        return a.z > 0 && b.z > 0 && a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
    }

  private:
    const platform::FontAtlas& font(int size, bool bold) {
        auto [it, fresh] = atlases_.try_emplace({std::clamp(size, 6, 160), bold});
        std::string error;
        if (fresh && !it->second.bake(bold ? bold_ : regular_, static_cast<float>(it->first.first), error))
            throw std::runtime_error(error);
        return it->second;
    }

    platform::FontFile regular_, bold_;
    std::map<std::pair<int, bool>, platform::FontAtlas> atlases_;
    platform::TextLayout layout_;
};

}  // namespace test
