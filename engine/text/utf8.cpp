/*
 * Converts between UTF-8 bytes and code points, and cuts text by code point. Counting, offsets and
 * whole-text decoding walk from the start of the text, adding up the byte lengths that
 * decodeCodePoint returns, so an index costs a walk over everything before it. These walks end
 * because a decode inside the text consumes at least one byte, even when the input is malformed.
 * Encoding goes through appendCodePoint.
 */
#include "engine/text/utf8.h"

namespace engine {
namespace {

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the sequence a lead byte announces, and the smallest code point
// that length may carry (to reject overlong forms); 0 for a byte that cannot lead.
struct Lead {
    std::size_t length;
    char32_t minimum;
    // The lead byte's payload, which becomes the top bits of the code point.
    char32_t bits;
};

// The masks test how many one bits lead the byte. 0xC0 still passes as a two-byte lead; the
// minimum rejects what it decodes to.
Lead classify(unsigned char b) {
    if (b < 0x80) return {1, 0, b};
    if ((b & 0xE0) == 0xC0) return {2, 0x80, static_cast<char32_t>(b & 0x1F)};
    if ((b & 0xF0) == 0xE0) return {3, 0x800, static_cast<char32_t>(b & 0x0F)};
    if ((b & 0xF8) == 0xF0) return {4, 0x10000, static_cast<char32_t>(b & 0x07)};
    return {0, 0, 0};
}

// Surrogates, 0xD800 to 0xDFFF, are not characters and have no valid UTF-8 form.
bool isScalar(char32_t cp) { return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

}  // namespace

DecodedCodePoint decodeCodePoint(std::string_view text, std::size_t at) {
    if (at >= text.size()) return {kReplacementChar, 0};
    const Lead lead = classify(static_cast<unsigned char>(text[at]));
    // Consumes only the bad byte, so decoding resumes at the next one: 0xC3 then 'A' gives U+FFFD,
    // then 'A'.
    const DecodedCodePoint invalid{kReplacementChar, 1};
    // The length check comes before the loop reads ahead; the subtraction cannot wrap, as `at` is
    // below the size.
    if (lead.length == 0 || text.size() - at < lead.length) return invalid;
    char32_t cp = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        const auto b = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(b)) return invalid;
        // Each continuation byte adds six bits: 0xC3 0xA9 starts with 3, then (3 << 6) | 0x29 =
        // 0xE9, "é".
        cp = (cp << 6) | (b & 0x3F);
    }
    // Needs the finished value: 0xC0 0xAF gives 0x2F, below the two-byte minimum of 0x80.
    if (cp < lead.minimum || !isScalar(cp)) return invalid;
    return {cp, lead.length};
}

void appendCodePoint(std::string& text, char32_t cp) {
    // Replaced before the length is chosen, so a bad value is written as the three bytes of
    // U+FFFD.
    if (!isScalar(cp)) cp = kReplacementChar;
    auto put = [&text](char32_t byte) { text.push_back(static_cast<char>(byte)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

std::string encodeCodePoint(char32_t cp) {
    std::string out;
    appendCodePoint(out, cp);
    return out;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCodePoint d = decodeCodePoint(text, at);
        out.push_back(d.value);
        at += d.bytes;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string out;
    for (char32_t cp : codePoints) appendCodePoint(out, cp);
    return out;
}

std::size_t codePointByteOffset(std::string_view text, std::size_t index) {
    std::size_t at = 0;
    // Stops at the end of the text, so an index that is too large gives the size.
    for (std::size_t i = 0; i < index && at < text.size(); ++i) at += decodeCodePoint(text, at).bytes;
    return at;
}

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) at += decodeCodePoint(text, at).bytes;
    return count;
}

std::string codePointPrefix(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, codePointByteOffset(text, count)));
}

std::string codePointSubstr(std::string_view text, std::size_t start, std::size_t count) {
    // The offset never exceeds the size, which keeps substr from throwing when `start` is past the
    // end.
    const std::string_view rest = text.substr(codePointByteOffset(text, start));
    return codePointPrefix(rest, count);
}

char32_t codePointAt(std::string_view text, std::size_t index) {
    const std::size_t at = codePointByteOffset(text, index);
    // A real U+0000 in the text gives the same result as an index past the end.
    return at < text.size() ? decodeCodePoint(text, at).value : U'\0';
}

}  // namespace engine
