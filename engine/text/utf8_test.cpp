/*
 * Checks code-point counting, cutting, encoding and decoding, first on well-formed Spanish text
 * and then on malformed bytes. The first group relies on one sample string whose two-byte
 * characters make byte offsets and code-point indexes differ. The malformed cases run through
 * counting, decoding, prefix and offset together, so these functions must agree on where each code
 * point ends.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// "¡" and "ñ" take two bytes each, hence two more bytes than code points.
const std::string kHola = "¡Hola, niño!";  // 12 code points, 14 bytes

TEST(Utf8Test, CountsCodePointsNotBytes) {
    EXPECT_EQ(kHola.size(), 14u);
    EXPECT_EQ(codePointCount(kHola), 12u);
    EXPECT_EQ(codePointCount(""), 0u);
    EXPECT_EQ(codePointCount("¿Qué?"), 5u);
    EXPECT_EQ(codePointCount("😀a"), 2u);  // four-byte sequence
}

TEST(Utf8Test, PrefixSubstrAndIndexCutOnCodePoints) {
    EXPECT_EQ(codePointPrefix(kHola, 1), "¡");
    EXPECT_EQ(codePointPrefix(kHola, 5), "¡Hola");
    EXPECT_EQ(codePointPrefix(kHola, 0), "");
    EXPECT_EQ(codePointPrefix(kHola, 100), kHola);

    EXPECT_EQ(codePointSubstr(kHola, 7, 4), "niño");
    EXPECT_EQ(codePointSubstr(kHola, 10), "o!");
    EXPECT_EQ(codePointSubstr(kHola, 9, 1), "ñ");
    EXPECT_EQ(codePointSubstr(kHola, 11, 50), "!");
    // A start equal to the count, or far past it as below, gives an empty string.
    EXPECT_EQ(codePointSubstr(kHola, 12, 1), "");
    EXPECT_EQ(codePointSubstr(kHola, 40, 2), "");

    EXPECT_EQ(codePointAt(kHola, 0), U'¡');
    EXPECT_EQ(codePointAt(kHola, 1), U'H');
    EXPECT_EQ(codePointAt(kHola, 9), U'ñ');
    EXPECT_EQ(codePointAt(kHola, 12), U'\0');

    EXPECT_EQ(codePointByteOffset(kHola, 0), 0u);
    EXPECT_EQ(codePointByteOffset(kHola, 1), 2u);    // after the two-byte "¡"
    EXPECT_EQ(codePointByteOffset(kHola, 10), 12u);  // after "ñ"
    EXPECT_EQ(codePointByteOffset(kHola, 99), kHola.size());
}

TEST(Utf8Test, EncodeAndDecodeRoundTrip) {
    const std::u32string cps = decodeUtf8(kHola);
    ASSERT_EQ(cps.size(), 12u);
    EXPECT_EQ(cps[0], U'¡');
    // The bytes come back unchanged because the text is well formed; a malformed byte would return
    // as the three bytes of U+FFFD.
    EXPECT_EQ(encodeUtf8(cps), kHola);

    struct Case {
        char32_t cp;
        std::string bytes;
    };
    // The first four rows cover encoded lengths of one to four bytes; the last two cannot be
    // encoded and become U+FFFD.
    for (const Case& c : std::vector<Case>{{U'A', "A"},
                                           {U'é', "\xC3\xA9"},
                                           {U'€', "\xE2\x82\xAC"},
                                           {U'\U0001F600', "\xF0\x9F\x98\x80"},
                                           {0xD800, "\xEF\xBF\xBD"},  // surrogate
                                           {0x110000, "\xEF\xBF\xBD"}}) {
        // The cast makes a failure print the code point as a hex number.
        EXPECT_EQ(encodeCodePoint(c.cp), c.bytes) << std::hex << static_cast<uint32_t>(c.cp);
    }

    std::string built = "ni";
    appendCodePoint(built, U'ñ');
    appendCodePoint(built, U'o');
    EXPECT_EQ(built, "niño");
}

// Each byte that does not begin a valid sequence is one code point (U+FFFD).
TEST(Utf8Test, InvalidBytesCountOnceEachAndNeverOverrun) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t count;
    };
    // Some literals are split because a hex escape takes in every hex digit after it: "\x80b"
    // would be one escape, not a byte and a 'b'. In the surrogate row the first byte is rejected
    // once all three are decoded, then each remaining continuation byte counts alone, giving 3.
    const std::vector<Case> cases = {
        {"lone continuation",
         "a\x80"
         "b",
         3},
        {"truncated at end", "ab\xC3", 3},
        {"truncated three-byte", "\xE2\x82", 2},
        {"lead then ASCII",
         "\xC3"
         "A",
         2},
        {"overlong slash", "\xC0\xAF", 2},
        {"encoded surrogate", "\xED\xA0\x80", 3},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 4},
        {"invalid lead bytes", "\xFF\xFE", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codePointCount(c.text), c.count);
        const std::u32string cps = decodeUtf8(c.text);
        EXPECT_EQ(cps.size(), c.count);
        // A prefix copies the original bytes, so malformed ones survive where decoding would give
        // U+FFFD.
        EXPECT_EQ(codePointPrefix(c.text, c.count), c.text);
        EXPECT_EQ(codePointByteOffset(c.text, c.count), c.text.size());
    }
    EXPECT_EQ(codePointAt("a\x80"
                          "b",
                          1),
              kReplacementChar);
    // Index 2 is 'b', so the bad byte before it did not swallow it.
    EXPECT_EQ(codePointAt("a\x80"
                          "b",
                          2),
              U'b');
    EXPECT_EQ(codePointSubstr("\xC3"
                              "A",
                              1, 1),
              "A");
    // Offset 3 is the end of the text, where zero bytes are consumed.
    EXPECT_EQ(decodeCodePoint("abc", 3).bytes, 0u);
}

}  // namespace
}  // namespace engine
