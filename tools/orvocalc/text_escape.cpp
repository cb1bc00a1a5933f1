/*
 * Makes text printable by replacing control characters and malformed bytes with visible escapes,
 * and finds the first malformed UTF-8 byte. sequenceLength, driven by the table of forms, is what
 * escapeControls and invalidUtf8Offset step through the text with. escapeJsonControls scans bytes
 * instead and leaves malformed ones as they are.
 */
#include "orvocalc/text_escape.hpp"

#include <array>
#include <cstdint>

namespace OrvoCalcs::cli {

namespace {

// The well-formed UTF-8 sequences: a lead byte range, the range its second
// byte may take, and the length; every further byte is 0x80 to 0xBF.
struct Utf8Form {
    uint8_t leadFirst;
    uint8_t leadLast;
    uint8_t secondFirst;
    uint8_t secondLast;
    uint8_t length;
};

// Lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF are in no row, so sequenceLength returns 0 for them.
constexpr std::array<Utf8Form, 8> kUtf8Forms{{
    {0x00, 0x7F, 0x00, 0x00, 1},
    {0xC2, 0xDF, 0x80, 0xBF, 2},
    {0xE0, 0xE0, 0xA0, 0xBF, 3},  // no overlong forms
    {0xE1, 0xEC, 0x80, 0xBF, 3},
    {0xED, 0xED, 0x80, 0x9F, 3},  // no surrogates
    {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4},  // no overlong forms
    {0xF1, 0xF4, 0x80, 0xBF, 4},  // F4 is narrowed below: nothing above U+10FFFF
}};

// The length of the well-formed sequence at `at`, or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    // char may be signed; without the cast 0xC2 could compare as a negative number.
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    for (const Utf8Form& form : kUtf8Forms) {
        if (lead < form.leadFirst || lead > form.leadLast) continue;
        if (form.length == 1) return 1;
        // A sequence cut off by the end of the text is malformed, and this check keeps the reads
        // below in bounds.
        if (at + form.length > text.size()) return 0;
        const uint8_t secondLast = lead == 0xF4 ? 0x8F : form.secondLast;
        if (byte(at + 1) < form.secondFirst || byte(at + 1) > secondLast) return 0;
        for (std::size_t i = 2; i < form.length; ++i) {
            if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
        }
        return form.length;
    }
    return 0;
}

constexpr std::string_view kHex = "0123456789abcdef";

void appendEscape(std::string& out, std::string_view prefix, unsigned value) {
    out.append(prefix);
    out.push_back(kHex[(value >> 4) & 0xF]);
    out.push_back(kHex[value & 0xF]);
}

bool isC0OrDel(uint8_t c) {
    return c < 0x20 || c == 0x7F;
}

// U+0080 to U+009F, written C2 80 to C2 9F.
bool isC1At(std::string_view text, std::size_t at) {
    return static_cast<uint8_t>(text[at]) == 0xC2 && at + 1 < text.size() &&
           static_cast<uint8_t>(text[at + 1]) >= 0x80 && static_cast<uint8_t>(text[at + 1]) <= 0x9F;
}

}  // namespace

std::string escapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = sequenceLength(text, i);
        const auto c = static_cast<uint8_t>(text[i]);
        if (length == 0) {
            appendEscape(out, "\\x", c);
            // Steps over one byte only, so a valid character right after a broken lead byte is
            // still recognised.
            ++i;
        } else if (length == 1 && isC0OrDel(c)) {
            appendEscape(out, "\\u00", c);
            ++i;
        } else if (isC1At(text, i)) {
            appendEscape(out, "\\u00", static_cast<uint8_t>(text[i + 1]));
            i += 2;
        } else {
            // A backslash is copied like other text and not doubled, which is why a second pass
            // changes nothing.
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::size_t invalidUtf8Offset(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = sequenceLength(text, i);
        if (length == 0) return i;
        i += length;
    }
    return std::string_view::npos;
}

std::string escapeJsonControls(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (static_cast<uint8_t>(json[i]) == 0x7F) {
            // In well-formed UTF-8 neither 0x7F nor 0xC2 occurs as a continuation byte (0x80 to
            // 0xBF), so this byte scan cannot match in the middle of a character.
            out.append("\\u007f");
        } else if (isC1At(json, i)) {
            appendEscape(out, "\\u00", static_cast<uint8_t>(json[i + 1]));
            ++i;
        } else {
            out.push_back(json[i]);
        }
    }
    return out;
}

}  // namespace OrvoCalcs::cli
