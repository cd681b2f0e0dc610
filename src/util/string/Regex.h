#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A compiled PCRE2 pattern over UTF-8 text. Matching is bounded: every search runs under a match
// limit and a depth limit, so no subject (chat text typed by other players included) can make a
// search take long; a search that hits a limit counts as no match from that point on.
//
// Immutable after construction; any thread may search with it.
class Regex {
public:
    enum Options : unsigned {
        Default = 0,
        // A dot also matches a line break.
        Singleline = 1u << 0,
    };

    // Spans are byte offsets into the subject; a group that did not take part has begin == npos.
    struct Span {
        std::size_t begin = std::string_view::npos;
        std::size_t end = std::string_view::npos;
        bool Matched() const { return begin != std::string_view::npos; }
    };

    class Match {
    public:
        // Group 0 is the whole match.
        std::size_t GroupCount() const { return groups_.size(); }
        const Span& Group(std::size_t i) const { return groups_.at(i); }
        // The group's text, empty when it did not take part.
        std::string_view Text(std::size_t i) const;

    private:
        friend class Regex;
        std::string_view subject_;
        std::vector<Span> groups_;
    };

    // Throws std::invalid_argument naming the pattern and the offset of a syntax error.
    explicit Regex(std::string_view pattern, unsigned options = Default);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    const std::string& Pattern() const { return pattern_; }
    unsigned GetOptions() const { return options_; }

    bool IsMatch(std::string_view subject) const;
    // Calls visit for each non-overlapping match, left to right; visit returns false to stop.
    void ForEachMatch(std::string_view subject, const std::function<bool(const Match&)>& visit) const;
    // Every match replaced by the literal replacement (no group references).
    std::string Replace(std::string_view subject, std::string_view replacement) const;
    // The pieces between matches, with the text of each capturing group of a match placed between
    // the pieces it separates; empty pieces are kept.
    std::vector<std::string> Split(std::string_view subject) const;

    // Per search: backtracking steps and nesting depth allowed before the search gives up.
    static constexpr unsigned kMatchLimit = 200000;
    static constexpr unsigned kDepthLimit = 5000;

private:
    struct Compiled;
    std::string pattern_;
    unsigned options_;
    std::unique_ptr<Compiled> compiled_;
};
