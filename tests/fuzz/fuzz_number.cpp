// Numbers: the fixed and grouped texts equal the double's exact decimal
// value rounded half away from zero, and the invariant float reader
// accepts exactly the documented form and reads the nearest float.
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/text/number_format.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// A big unsigned integer in base 1e9 limbs, least significant first.
struct Big {
    std::vector<uint64_t> limbs{0};

    void multiply(uint64_t factor) {  // factor < 2^30
        uint64_t carry = 0;
        for (uint64_t& l : limbs) {
            const uint64_t v = l * factor + carry;
            l = v % 1000000000;
            carry = v / 1000000000;
        }
        while (carry) {
            limbs.push_back(carry % 1000000000);
            carry /= 1000000000;
        }
    }
    std::string decimal() const {
        std::string out = std::to_string(limbs.back());
        for (size_t i = limbs.size() - 1; i-- > 0;) {
            const std::string part = std::to_string(limbs[i]);
            out += std::string(9 - part.size(), '0') + part;
        }
        return out;
    }
};

// Multiplies by base^count, in chunks that keep the limbs within 64 bits.
void multiplyPower(Big& b, uint64_t base, int count, uint64_t chunk, int chunkCount) {
    for (; count >= chunkCount; count -= chunkCount) b.multiply(chunk);
    for (; count > 0; --count) b.multiply(base);
}

// The exact decimal digits of |v| (finite): integer part and fraction part.
void exactDecimal(double v, std::string& integer, std::string& fraction) {
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    const int biased = static_cast<int>(bits >> 52 & 0x7ff);
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    int exponent = biased == 0 ? -1074 : biased - 1075;
    if (biased != 0) mantissa |= uint64_t{1} << 52;
    Big b;
    b.limbs = {mantissa % 1000000000, mantissa / 1000000000 % 1000000000, mantissa / 1000000000000000000};
    while (b.limbs.size() > 1 && b.limbs.back() == 0) b.limbs.pop_back();
    if (exponent >= 0) {
        multiplyPower(b, 2, exponent, uint64_t{1} << 29, 29);
        integer = b.decimal();
        fraction.clear();
        return;
    }
    // m * 2^-k = m * 5^k / 10^k: the last k digits are the fraction.
    const int k = -exponent;
    multiplyPower(b, 5, k, 244140625, 12);
    std::string digits = b.decimal();
    if (digits.size() <= static_cast<size_t>(k)) digits.insert(0, static_cast<size_t>(k) + 1 - digits.size(), '0');
    integer = digits.substr(0, digits.size() - static_cast<size_t>(k));
    fraction = digits.substr(digits.size() - static_cast<size_t>(k));
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
}

// The reference "F" text: exact digits, rounded half away from zero.
std::string referenceFixed(double v, int decimals) {
    std::string integer, fraction;
    exactDecimal(v, integer, fraction);
    fraction.resize(std::max(fraction.size(), static_cast<size_t>(decimals) + 1), '0');
    std::string digits = integer + fraction.substr(0, static_cast<size_t>(decimals));
    if (fraction[static_cast<size_t>(decimals)] >= '5') {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(0, 1, '1');
        else
            ++digits[i - 1];
    }
    const size_t integerDigits = digits.size() - static_cast<size_t>(decimals);
    std::string out = std::signbit(v) && digits.find_first_not_of('0') != std::string::npos ? "-" : "";
    out += digits.substr(0, integerDigits);
    if (decimals > 0) out += "." + digits.substr(integerDigits);
    return out;
}

// Groups of three digits left of the point, and the same text without the commas.
bool groupedAs(const std::string& grouped, const std::string& plain) {
    std::string stripped;
    for (char c : grouped)
        if (c != ',') stripped += c;
    if (stripped != plain) return false;
    const size_t begin = grouped.starts_with('-') ? 1 : 0;
    const size_t end = std::min(grouped.find('.'), grouped.size());
    size_t run = 0;
    bool first = true;
    for (size_t i = begin; i < end; ++i) {
        if (grouped[i] != ',') {
            ++run;
            continue;
        }
        if (run == 0 || run > 3 || (!first && run != 3)) return false;
        first = false;
        run = 0;
    }
    return run >= 1 && run <= 3 && (first || run == 3);
}

void checkFormat(double v, int decimals) {
    if (!std::isfinite(v)) {
        engine::formatN(v, decimals);
        return;
    }
    const std::string expected = referenceFixed(v, decimals);
    const std::string fixed = engine::formatF(v, decimals, engine::Culture::Invariant);
    fuzz::check(fixed == expected, "formatF differs from the exact decimal", fixed + " vs " + expected);
    fuzz::check(engine::formatF(v, decimals) == fixed, "the cultures disagree", fixed);
    const std::string grouped = engine::formatN(v, decimals);
    fuzz::check(groupedAs(grouped, fixed), "formatN is not formatF in groups", grouped);
}

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// [blanks] [sign] digits [. digits] [(e|E) [sign] digits] [blanks], with a mantissa digit.
bool isInvariantFloat(std::string_view s) {
    size_t i = 0;
    auto digits = [&] {
        const size_t start = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        return i - start;
    };
    while (i < s.size() && isBlank(s[i])) ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    while (i < s.size() && isBlank(s[i])) ++i;
    return i == s.size();
}

void checkParse(std::string_view text) {
    const std::optional<float> got = engine::parseFloatInvariant(text);
    if (!isInvariantFloat(text)) {
        fuzz::check(!got, "parseFloatInvariant accepted a malformed number", text);
        return;
    }
    // glibc's reader rounds the exact decimal value correctly (C locale).
    const std::string copy(text);
    errno = 0;
    const float nearest = std::strtof(copy.c_str(), nullptr);
    if (std::isinf(nearest)) {
        fuzz::check(!got, "parseFloatInvariant accepted a number beyond the float range", text);
        return;
    }
    fuzz::check(got.has_value(), "parseFloatInvariant refused a well-formed number", text);
    fuzz::check(std::bit_cast<uint32_t>(*got) == std::bit_cast<uint32_t>(nearest),
                "parseFloatInvariant is not the nearest float", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    checkParse(fuzz::text(data, size));
    if (size >= 9) {
        double v;
        std::memcpy(&v, data, sizeof v);
        checkFormat(v, data[8] % 100);
    }
    return 0;
}
