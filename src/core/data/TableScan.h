#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// One pass over a table document of the plain shape the exported tables have: an optional UTF-8
// BOM, blanks, declarations and processing instructions, then the root element holding only
// empty elements with attributes (one per record) and blanks between them, and nothing after the
// root. It splits names and values where RapidXml does (the same character classes) and decodes
// the same named entities, but builds no document: building one costs more than reading the
// records out of it. Records cannot nest in this shape, so the scan needs no guard against deep
// nesting.
//
// Anything outside that shape (a comment, text or nested elements inside the root, a numeric
// character reference, another element before the root, text the library would refuse) makes
// Scan return false, and the caller reads the document through the library, which gives the
// library's records or error. The handler may have been given records by then; the caller
// discards them.
//
// The handler has BeginRecord(), Attribute(std::string_view name, std::string_view value) and
// EndRecord(). Names point into `text`; a value with an entity is decoded into a scratch text
// and is valid only during the call. A handler that knows the name the next attribute most
// likely has tells it with ExpectedName() (empty for none), and is given an attribute of that
// name with ExpectedAttribute(value): the name is then compared once, in the text.
class TableScan {
public:
    template <class Handler>
    static bool Scan(const std::string& text, std::string_view rootNodeName, Handler& handler);

private:
    enum Class : unsigned char { kBlank = 1, kElementName = 2, kAttributeName = 4 };

    // The library's classes: blanks are space, tab, CR and LF; an element name runs to a blank,
    // '/', '>', '?' or the end; an attribute name also stops at '<', '=' and '!'.
    static constexpr std::array<unsigned char, 256> Classes() {
        std::array<unsigned char, 256> classes{};
        for (int c = 1; c < 256; ++c) {
            const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
            if (blank) {
                classes[c] = kBlank;
                continue;
            }
            if (c != '/' && c != '>' && c != '?') classes[c] |= kElementName;
            if (c != '/' && c != '>' && c != '?' && c != '<' && c != '=' && c != '!')
                classes[c] |= kAttributeName;
        }
        return classes;
    }
    static const std::array<unsigned char, 256> kClasses;

    static bool Is(char c, Class what) { return kClasses[static_cast<unsigned char>(c)] & what; }
    static void Skip(const char*& at, Class what) {
        while (Is(*at, what)) ++at;
    }

    // Past the next "?>", false at the end of the text.
    static bool SkipPastQuestionClose(const char*& at) {
        for (; at[0] != '?' || at[1] != '>'; ++at) {
            if (*at == '\0') return false;
        }
        at += 2;
        return true;
    }

    // The attributes of one element, up to its '/' or '>'. False when the library would refuse
    // them or a value holds a numeric character reference.
    template <class Handler>
    static bool ReadAttributes(const char*& position, const char* end, std::string& scratch,
                               Handler& handler);

    // The root's attributes: read, and dropped.
    struct Ignore {
        void Attribute(std::string_view, std::string_view) {}
    };

    // The first quote, '&' or zero from `at` on (`end` is the text's terminating zero). Values
    // are most of a table, so they are crossed a word at a time.
    static const char* FindValueStop(const char* at, const char* end, char quote) {
        if constexpr (std::endian::native == std::endian::little) {
            constexpr std::uint64_t kOnes = 0x0101010101010101ull;
            constexpr std::uint64_t kHighs = 0x8080808080808080ull;
            const std::uint64_t quotes = kOnes * static_cast<unsigned char>(quote);
            const std::uint64_t amps = kOnes * static_cast<unsigned char>('&');
            // The lowest flagged byte of a word is exactly the first zero byte.
            const auto zeros = [](std::uint64_t word) { return (word - kOnes) & ~word & kHighs; };
            while (end - at >= 8) {
                std::uint64_t word;
                std::memcpy(&word, at, 8);
                const std::uint64_t stops = zeros(word) | zeros(word ^ quotes) | zeros(word ^ amps);
                if (stops) return at + std::countr_zero(stops) / 8;
                at += 8;
            }
        }
        while (*at != quote && *at != '\0' && *at != '&') ++at;
        return at;
    }
};

inline constexpr std::array<unsigned char, 256> TableScan::kClasses = TableScan::Classes();

template <class Handler>
bool TableScan::ReadAttributes(const char*& position, const char* end, std::string& scratch,
                               Handler& handler) {
    // A local cursor stays in a register across the handler's calls.
    const char* at = position;
    while (Is(*at, kAttributeName)) {
        const char* name = at;
        // The name the handler expects here is compared in place, which also finds where it ends.
        bool expected = false;
        if constexpr (requires { handler.ExpectedName(); }) {
            const std::string_view expectedName = handler.ExpectedName();
            std::size_t i = 0;
            while (i < expectedName.size() && at[i] == expectedName[i]) ++i;
            if (i == expectedName.size() && i > 0 && !Is(at[i], kAttributeName)) {
                at += i;
                expected = true;
            }
        }
        if (!expected) Skip(at, kAttributeName);
        const std::string_view attributeName(name, static_cast<std::size_t>(at - name));
        Skip(at, kBlank);
        if (*at != '=') return false;
        ++at;
        Skip(at, kBlank);
        const char quote = *at;
        if (quote != '"' && quote != '\'') return false;
        const char* value = ++at;
        at = FindValueStop(at, end, quote);
        std::string_view attributeValue(value, static_cast<std::size_t>(at - value));
        if (*at == '&') {
            // The library's named entities; any other '&' stays as it is.
            scratch.assign(attributeValue);
            while (*at != quote && *at != '\0') {
                if (*at == '&') {
                    char decoded = 0;
                    int length = 0;
                    if (at[1] == 'a' && at[2] == 'm' && at[3] == 'p' && at[4] == ';') {
                        decoded = '&', length = 5;
                    } else if (at[1] == 'a' && at[2] == 'p' && at[3] == 'o' && at[4] == 's' && at[5] == ';') {
                        decoded = '\'', length = 6;
                    } else if (at[1] == 'q' && at[2] == 'u' && at[3] == 'o' && at[4] == 't' && at[5] == ';') {
                        decoded = '"', length = 6;
                    } else if (at[1] == 'g' && at[2] == 't' && at[3] == ';') {
                        decoded = '>', length = 4;
                    } else if (at[1] == 'l' && at[2] == 't' && at[3] == ';') {
                        decoded = '<', length = 4;
                    } else if (at[1] == '#') {
                        return false;
                    }
                    if (length > 0) {
                        scratch.push_back(decoded);
                        at += length;
                        continue;
                    }
                }
                scratch.push_back(*at++);
            }
            attributeValue = scratch;
        }
        if (*at != quote) return false;
        ++at;
        if constexpr (requires { handler.ExpectedName(); }) {
            if (expected) {
                handler.ExpectedAttribute(attributeValue);
            } else {
                handler.Attribute(attributeName, attributeValue);
            }
        } else {
            handler.Attribute(attributeName, attributeValue);
        }
        Skip(at, kBlank);
    }
    position = at;
    return true;
}

template <class Handler>
bool TableScan::Scan(const std::string& text, std::string_view rootNodeName, Handler& handler) {
    // The library reads up to the terminating zero, which every std::string has.
    const char* at = text.c_str();
    const char* const end = at + text.size();
    if (static_cast<unsigned char>(at[0]) == 0xEF && static_cast<unsigned char>(at[1]) == 0xBB &&
        static_cast<unsigned char>(at[2]) == 0xBF)
        at += 3;
    std::string scratch;
    Ignore ignore;

    // Declarations and processing instructions before the root.
    while (true) {
        Skip(at, kBlank);
        if (at[0] != '<') return false;
        if (at[1] != '?') break;
        at += 2;
        if (!SkipPastQuestionClose(at)) return false;
    }
    ++at;
    if (*at == '!') return false;
    const char* name = at;
    Skip(at, kElementName);
    if (at == name || std::string_view(name, static_cast<std::size_t>(at - name)) != rootNodeName)
        return false;
    Skip(at, kBlank);
    if (!ReadAttributes(at, end, scratch, ignore)) return false;
    if (at[0] == '/') {
        if (at[1] != '>') return false;
        at += 2;
    } else {
        if (at[0] != '>') return false;
        ++at;
        while (true) {
            Skip(at, kBlank);
            if (at[0] != '<') return false;
            if (at[1] == '/') {
                // The library does not compare the closing name with the opening one.
                at += 2;
                Skip(at, kElementName);
                Skip(at, kBlank);
                if (*at != '>') return false;
                ++at;
                break;
            }
            if (at[1] == '!' || at[1] == '?') return false;
            ++at;
            name = at;
            Skip(at, kElementName);
            if (at == name) return false;
            Skip(at, kBlank);
            handler.BeginRecord();
            if (!ReadAttributes(at, end, scratch, handler)) return false;
            if (at[0] != '/' || at[1] != '>') return false;
            at += 2;
            handler.EndRecord();
        }
    }
    Skip(at, kBlank);
    return *at == '\0';
}
