/*
 * Makes text fit on one log line. Long text is cut on its raw bytes first and escaped afterwards,
 * so the result can be longer than kEchoedBytes: 64 line breaks come out as 128 characters.
 */
#include "platform/core/ShortText.h"

namespace platform {

namespace {

std::string_view head(std::string_view text) {
    if (text.size() <= kEchoedBytes) return text;
    // text[keep] is the first byte dropped. With a three-byte letter at bytes 63 to 65, keep steps
    // from 64 to 63 and the whole letter is left out.
    std::size_t keep = kEchoedBytes;
    // back off continuation bytes (10xxxxxx) so the cut falls between letters
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    return text.substr(0, keep);
}

std::string length(std::string_view text) {
    return "(" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

std::string oneLineText(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        // Where char is signed, bytes from 0x80 up would otherwise compare below 0x20 and UTF-8
        // letters would be escaped.
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '\n')
            out += "\\n";
        else if (byte < 0x20 || byte == 0x7f)
            out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
        else
            out += ch;
    }
    return out;
}

std::string shortened(std::string_view text) {
    if (text.size() <= kEchoedBytes) return oneLineText(text);
    return oneLineText(head(text)) + "\u2026 " + length(text);
}

std::string quotedShort(std::string_view text) {
    if (text.size() <= kEchoedBytes) return "\"" + oneLineText(text) + "\"";
    return "\"" + oneLineText(head(text)) + "\u2026\" " + length(text);
}

}  // namespace platform
