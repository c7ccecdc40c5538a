#pragma once
// Code-point view of UTF-8 text held in std::string. Every count, cut and
// index of characters goes through here. Malformed input never fails: each
// byte that does not start a valid sequence counts as one code point and
// decodes to U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementChar = U'\uFFFD';

struct DecodedCodePoint {
    char32_t value = kReplacementChar;
    std::size_t bytes = 0;  // 0 only at or past the end of the text
};

// Decodes the code point starting at byte offset `at`.
DecodedCodePoint decodeCodePoint(std::string_view text, std::size_t at);
// UTF-8 bytes of one code point; surrogates and values past U+10FFFF give U+FFFD.
std::string encodeCodePoint(char32_t cp);
void appendCodePoint(std::string& text, char32_t cp);

// Whole-text conversions.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

std::size_t codePointCount(std::string_view text);
// Byte offset where code point `index` starts; the text's size when past the end.
std::size_t codePointByteOffset(std::string_view text, std::size_t index);
// The first `count` code points (all of them when there are fewer).
std::string codePointPrefix(std::string_view text, std::size_t count);
// `count` code points from code point `start`, clamped to the text.
std::string codePointSubstr(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);
// The code point at `index`; U+0000 when the index is past the end.
char32_t codePointAt(std::string_view text, std::size_t index);

}  // namespace engine
