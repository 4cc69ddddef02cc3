#pragma once
// Horizontal and vertical measures of one font at one pixel size, as text layout needs them.

namespace platform {

class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    virtual float advance(char32_t codepoint) const = 0;
    virtual float kerning(char32_t left, char32_t right) const = 0;
    virtual float ascent() const = 0;   // above the baseline, positive
    virtual float descent() const = 0;  // below the baseline, positive
    virtual float lineHeight() const = 0;
};

}  // namespace platform
