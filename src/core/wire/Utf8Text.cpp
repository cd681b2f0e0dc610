#include "core/wire/Utf8Text.h"

#include <bit>
#include <cstddef>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define WIRE_UTF8_SSSE3 1
#endif

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// The length of the well-formed sequence starting at i, or 0 with `consumed` set to the length of
// its longest ill-formed prefix (at least 1).
std::size_t sequenceAt(std::span<const std::uint8_t> bytes, std::size_t i, std::size_t& consumed) {
    const std::uint8_t lead = bytes[i];
    std::size_t trailing = 0;
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        consumed = 1;
        return 0;
    }
    std::size_t j = 1;
    for (; j <= trailing; ++j) {
        if (i + j >= bytes.size() || bytes[i + j] < low || bytes[i + j] > high) {
            consumed = j;
            return 0;
        }
        low = 0x80;
        high = 0xBF;
    }
    return j;
}

// The low three bytes of word, a lead of the form 1110xxxx and two continuation bytes, make a
// character: not an overlong form (below U+0800), not a surrogate (U+D800 to U+DFFF).
inline bool plainThreeByte(std::uint32_t word) {
    const std::uint32_t point = ((word & 0x0Fu) << 12) | ((word & 0x3F00u) >> 2) | ((word >> 16) & 0x3Fu);
    return point >= 0x800 && (point & 0xF800u) != 0xD800u;
}

// The length of the longest well-formed prefix. Server texts are nearly always valid, so this
// scan decides alone in the common case: ASCII eight bytes at a time, then a run of multi-byte
// characters checked in place (the three-byte sequences of Chinese text by one load and their code
// point), anything rarer handed to sequenceAt.
std::size_t wellFormedPrefix(std::span<const std::uint8_t> bytes) {
    const std::uint8_t* const p = bytes.data();
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    for (;;) {
        while (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            if ((word & 0x8080808080808080ULL) != 0) break;
            i += 8;
        }
        while (i < n && p[i] < 0x80) ++i;
        if (i >= n) return n;
        // Two three-byte characters per step while both are plainly well-formed; the single steps
        // below find the exact place of anything else.
        while (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
            if ((word & 0xC0C0F0C0C0F0ULL) != 0x8080E08080E0ULL) break;
            const auto first = static_cast<std::uint32_t>(word),
                       second = static_cast<std::uint32_t>(word >> 24);
            if (!plainThreeByte(first) || !plainThreeByte(second)) break;
            i += 6;
        }
        while (i + 4 <= n) {
            std::uint32_t word;
            std::memcpy(&word, p + i, 4);
            if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap32(word);
            if ((word & 0xC0C0F0u) != 0x8080E0u) break;
            if (!plainThreeByte(word)) return i;
            i += 3;
        }
        if (i >= n) return n;
        if (p[i] < 0x80) continue;
        std::size_t consumed = 0;
        const std::size_t length = sequenceAt(bytes, i, consumed);
        if (length == 0) return i;
        i += length;
    }
}

#if WIRE_UTF8_SSSE3

// Sixteen bytes at a time, by table lookups on the nibbles of each byte and of the one before it:
// every ill-formed pair of neighbours sets a bit, and the second and third bytes after a three- or
// four-byte lead must be continuations. This decides a whole text in a few instructions per block;
// the byte-wise scan then only runs on the rare text that is not well-formed.
constexpr std::uint8_t kTooShort = 1 << 0;      // a lead followed by no continuation
constexpr std::uint8_t kTooLong = 1 << 1;       // ASCII followed by a continuation
constexpr std::uint8_t kOverlong3 = 1 << 2;     // E0 80..9F
constexpr std::uint8_t kTooLarge = 1 << 3;      // F4 90..BF, F5..FF followed by a continuation
constexpr std::uint8_t kSurrogate = 1 << 4;     // ED A0..BF
constexpr std::uint8_t kOverlong2 = 1 << 5;     // C0, C1 followed by a continuation
constexpr std::uint8_t kTooLarge1000 = 1 << 6;  // F5..FF 80..8F
constexpr std::uint8_t kOverlong4 = 1 << 6;     // F0 80..8F
constexpr std::uint8_t kTwoConts = 1 << 7;      // a continuation after a continuation
constexpr std::uint8_t kCarry = kTooShort | kTooLong | kTwoConts;

__attribute__((target("ssse3"))) inline __m128i lookup(__m128i table, __m128i nibbles) {
    return _mm_shuffle_epi8(table, nibbles);
}

__attribute__((target("ssse3"))) inline __m128i blockErrors(__m128i input, __m128i previous) {
    const __m128i low = _mm_set1_epi8(0x0F);
    const auto c = [](std::uint8_t v) { return static_cast<char>(v); };
    const __m128i firstHigh =
        _mm_setr_epi8(c(kTooLong), c(kTooLong), c(kTooLong), c(kTooLong), c(kTooLong), c(kTooLong),
                      c(kTooLong), c(kTooLong), c(kTwoConts), c(kTwoConts), c(kTwoConts), c(kTwoConts),
                      c(kTooShort | kOverlong2), c(kTooShort), c(kTooShort | kOverlong3 | kSurrogate),
                      c(kTooShort | kTooLarge | kTooLarge1000 | kOverlong4));
    const __m128i firstLow = _mm_setr_epi8(
        c(kCarry | kOverlong3 | kOverlong2 | kOverlong4), c(kCarry | kOverlong2), c(kCarry), c(kCarry),
        c(kCarry | kTooLarge), c(kCarry | kTooLarge | kTooLarge1000), c(kCarry | kTooLarge | kTooLarge1000),
        c(kCarry | kTooLarge | kTooLarge1000), c(kCarry | kTooLarge | kTooLarge1000),
        c(kCarry | kTooLarge | kTooLarge1000), c(kCarry | kTooLarge | kTooLarge1000),
        c(kCarry | kTooLarge | kTooLarge1000), c(kCarry | kTooLarge | kTooLarge1000),
        c(kCarry | kTooLarge | kTooLarge1000 | kSurrogate), c(kCarry | kTooLarge | kTooLarge1000),
        c(kCarry | kTooLarge | kTooLarge1000));
    const __m128i secondHigh = _mm_setr_epi8(
        c(kTooShort), c(kTooShort), c(kTooShort), c(kTooShort), c(kTooShort), c(kTooShort), c(kTooShort),
        c(kTooShort), c(kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge1000 | kOverlong4),
        c(kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge),
        c(kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge),
        c(kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge), c(kTooShort), c(kTooShort),
        c(kTooShort), c(kTooShort));

    const __m128i before1 = _mm_alignr_epi8(input, previous, 15);
    const __m128i pairs =
        _mm_and_si128(_mm_and_si128(lookup(firstHigh, _mm_and_si128(_mm_srli_epi16(before1, 4), low)),
                                    lookup(firstLow, _mm_and_si128(before1, low))),
                      lookup(secondHigh, _mm_and_si128(_mm_srli_epi16(input, 4), low)));
    // Continuations that a lead two or three bytes back requires.
    const __m128i before2 = _mm_alignr_epi8(input, previous, 14);
    const __m128i before3 = _mm_alignr_epi8(input, previous, 13);
    const __m128i leads = _mm_or_si128(_mm_subs_epu8(before2, _mm_set1_epi8(c(0xE0 - 1))),
                                       _mm_subs_epu8(before3, _mm_set1_epi8(c(0xF0 - 1))));
    const __m128i required =
        _mm_andnot_si128(_mm_cmpeq_epi8(leads, _mm_setzero_si128()), _mm_set1_epi8(c(0x80)));
    return _mm_xor_si128(required, pairs);
}

__attribute__((target("ssse3"))) bool wellFormedSsse3(const std::uint8_t* p, std::size_t n) {
    __m128i previous = _mm_setzero_si128();
    __m128i errors = _mm_setzero_si128();
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i input = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        errors = _mm_or_si128(errors, blockErrors(input, previous));
        previous = input;
    }
    if (i < n) {
        // The last bytes with zeros behind them: a zero is ASCII, so a character cut off by the
        // end shows as a lead without its continuations. They are the text's last sixteen bytes
        // shuffled down (a copy into a zeroed block would stall the load on the bytes just stored).
        alignas(16) static constexpr std::uint8_t kDown[32] = {
            0,    1,    2,    3,    4,    5,    6,    7,    8,    9,    10,   11,   12,   13,   14,   15,
            0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};
        const std::size_t left = n - i;
        const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16));
        const __m128i input =
            _mm_shuffle_epi8(last, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kDown + 16 - left)));
        errors = _mm_or_si128(errors, blockErrors(input, previous));
        previous = input;
    }
    // A text ending in a full block may still end inside a character.
    const __m128i lastLeads =
        _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, static_cast<char>(0xF0 - 1),
                      static_cast<char>(0xE0 - 1), static_cast<char>(0xC0 - 1));
    errors = _mm_or_si128(errors, _mm_subs_epu8(previous, lastLeads));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(errors, _mm_setzero_si128())) == 0xFFFF;
}

const bool kHaveSsse3 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0;
}();

#endif

bool wellFormed(std::span<const std::uint8_t> bytes) {
#if WIRE_UTF8_SSSE3
    // Below one block the byte-wise scan is as quick and reads nothing outside the text.
    if (kHaveSsse3 && bytes.size() >= 16) return wellFormedSsse3(bytes.data(), bytes.size());
#endif
    return wellFormedPrefix(bytes) == bytes.size();
}

}  // namespace

std::string DecodeUtf8(std::span<const std::uint8_t> bytes) {
    const char* const chars = reinterpret_cast<const char*>(bytes.data());
    if (bytes.empty() || wellFormed(bytes)) return std::string(chars, bytes.size());
    std::size_t i = wellFormedPrefix(bytes);
    std::string text;
    text.reserve(bytes.size() + 2);
    std::size_t runStart = 0;
    const auto flushRun = [&](std::size_t end) { text.append(chars + runStart, end - runStart); };
    while (i < bytes.size()) {
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        std::size_t consumed = 0;
        if (const std::size_t length = sequenceAt(bytes, i, consumed)) {
            i += length;
            continue;
        }
        flushRun(i);
        text += kReplacement;
        i += consumed;
        runStart = i;
    }
    flushRun(i);
    return text;
}

namespace {

// Bytes below the blank, DEL, or the lead byte of U+0080..U+00BF (C1 is C2 80..C2 9F); the
// exact test runs only where one of them is.
inline bool maybeControl(std::uint8_t byte) { return byte < 0x20 || byte == 0x7F || byte == 0xC2; }

inline bool wordMayHoldControl(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    // A byte below 0x20, one of 0x7F, or one of 0xC2, found by the zero-byte trick.
    const auto hasZero = [](std::uint64_t v) { return ((v - ones) & ~v & highs) != 0; };
    const bool below = ((word - ones * 0x20) & ~word & highs) != 0;
    return below || hasZero(word ^ (ones * 0x7F)) || hasZero(word ^ (ones * 0xC2));
}

inline std::size_t controlLength(const std::string& text, std::size_t i) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    if (byte == 0x09 || byte == 0x0A || byte == 0x0D) return 0;
    if (byte < 0x20 || byte == 0x7F) return 1;
    if (byte == 0xC2 && i + 1 < text.size()) {
        const auto next = static_cast<std::uint8_t>(text[i + 1]);
        if (next >= 0x80 && next <= 0x9F) return 2;
    }
    return 0;
}

}  // namespace

void DropControlCharacters(std::string& text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    // Received texts nearly never hold one: eight bytes at a time until a candidate shows.
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if (wordMayHoldControl(word)) break;
    }
    for (; i < n; ++i) {
        if (maybeControl(static_cast<std::uint8_t>(text[i])) && controlLength(text, i) != 0) break;
    }
    if (i >= n) return;
    std::size_t out = i;
    while (i < n) {
        if (const std::size_t length = controlLength(text, i)) {
            i += length;
            continue;
        }
        text[out++] = text[i++];
    }
    text.resize(out);
}

std::string DecodeReceivedText(std::span<const std::uint8_t> bytes) {
    std::string text = DecodeUtf8(bytes);
    DropControlCharacters(text);
    return text;
}
