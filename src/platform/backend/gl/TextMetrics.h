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

// Another font's measures times `scale`: a font drawn at a size its atlas was not baked at.
class ScaledMetrics final : public TextMetrics {
  public:
    ScaledMetrics(const TextMetrics& base, float scale) : base_(base), scale_(scale) {}
    float advance(char32_t c) const override { return base_.advance(c) * scale_; }
    float kerning(char32_t a, char32_t b) const override { return base_.kerning(a, b) * scale_; }
    float ascent() const override { return base_.ascent() * scale_; }
    float descent() const override { return base_.descent() * scale_; }
    float lineHeight() const override { return base_.lineHeight() * scale_; }

  private:
    const TextMetrics& base_;
    float scale_;
};

}  // namespace platform
