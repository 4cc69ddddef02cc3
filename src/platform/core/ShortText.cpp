#include "platform/core/ShortText.h"

namespace platform {

namespace {

std::string_view head(std::string_view text) {
    std::size_t keep = kEchoedBytes;
    // back off continuation bytes (10xxxxxx) so the cut falls between letters
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    return text.substr(0, keep);
}

std::string length(std::string_view text) {
    return "(" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

std::string shortened(std::string_view text) {
    if (text.size() <= kEchoedBytes) return std::string(text);
    return std::string(head(text)) + "\u2026 " + length(text);
}

std::string quotedShort(std::string_view text) {
    if (text.size() <= kEchoedBytes) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(head(text)) + "\u2026\" " + length(text);
}

}  // namespace platform
