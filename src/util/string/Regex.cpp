#include "util/string/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>

struct Regex::Compiled {
    pcre2_code* code = nullptr;
    pcre2_match_context* context = nullptr;
    bool jit = false;

    ~Compiled() {
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }
};

namespace {

// Searches from start; fills match and returns true on a match. A search that runs into a limit
// or meets any other matching error ends the matching: it reports no match.
bool SearchAt(const pcre2_code* code, pcre2_match_context* context, bool jit, std::string_view subject,
              std::size_t start, pcre2_match_data* data) {
    const auto* text = reinterpret_cast<PCRE2_SPTR>(subject.data());
    int rc = jit ? pcre2_jit_match(code, text, subject.size(), start, 0, data, context)
                 : pcre2_match(code, text, subject.size(), start, 0, data, context);
    return rc > 0;
}

// The offset just past the character at pos (a lone invalid byte counts as one character).
std::size_t NextCharacter(std::string_view s, std::size_t pos) {
    ++pos;
    while (pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80) ++pos;
    return pos;
}

}  // namespace

std::string_view Regex::Match::Text(std::size_t i) const {
    const Span& span = Group(i);
    if (!span.Matched()) return {};
    return subject_.substr(span.begin, span.end - span.begin);
}

Regex::Regex(std::string_view pattern, unsigned options)
    : pattern_(pattern), options_(options), compiled_(std::make_unique<Compiled>()) {
    uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
    if (options & Singleline) flags |= PCRE2_DOTALL;
    int error = 0;
    PCRE2_SIZE offset = 0;
    compiled_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern_.data()), pattern_.size(), flags,
                                    &error, &offset, nullptr);
    if (!compiled_->code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        throw std::invalid_argument("bad pattern \"" + pattern_ + "\" at " + std::to_string(offset) + ": " +
                                    reinterpret_cast<const char*>(message));
    }
    compiled_->context = pcre2_match_context_create(nullptr);
    if (!compiled_->context) throw std::bad_alloc();
    pcre2_set_match_limit(compiled_->context, kMatchLimit);
    pcre2_set_depth_limit(compiled_->context, kDepthLimit);
    compiled_->jit = pcre2_jit_compile(compiled_->code, PCRE2_JIT_COMPLETE) == 0;
}

Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

void Regex::ForEachMatch(std::string_view subject, const std::function<bool(const Match&)>& visit) const {
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(compiled_->code, nullptr);
    if (!data) throw std::bad_alloc();
    std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> owner(data, pcre2_match_data_free);

    Match match;
    match.subject_ = subject;
    const uint32_t pairs = pcre2_get_ovector_count(data);
    std::size_t start = 0;
    while (start <= subject.size() &&
           SearchAt(compiled_->code, compiled_->context, compiled_->jit, subject, start, data)) {
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
        match.groups_.assign(pairs, Span{});
        for (uint32_t i = 0; i < pairs; ++i) {
            if (ovector[2 * i] != PCRE2_UNSET) match.groups_[i] = Span{ovector[2 * i], ovector[2 * i + 1]};
        }
        if (!visit(match)) return;
        const Span whole = match.groups_[0];
        // An empty match must not be found again at the same place.
        start = whole.end > whole.begin ? whole.end : NextCharacter(subject, whole.end);
    }
}

bool Regex::IsMatch(std::string_view subject) const {
    bool found = false;
    ForEachMatch(subject, [&](const Match&) {
        found = true;
        return false;
    });
    return found;
}

std::string Regex::Replace(std::string_view subject, std::string_view replacement) const {
    std::string out;
    out.reserve(subject.size());
    std::size_t copied = 0;
    ForEachMatch(subject, [&](const Match& m) {
        out.append(subject.substr(copied, m.Group(0).begin - copied));
        out.append(replacement);
        copied = m.Group(0).end;
        return true;
    });
    out.append(subject.substr(copied));
    return out;
}

std::vector<std::string> Regex::Split(std::string_view subject) const {
    std::vector<std::string> pieces;
    std::size_t copied = 0;
    ForEachMatch(subject, [&](const Match& m) {
        pieces.emplace_back(subject.substr(copied, m.Group(0).begin - copied));
        for (std::size_t g = 1; g < m.GroupCount(); ++g) {
            if (m.Group(g).Matched()) pieces.emplace_back(m.Text(g));
        }
        copied = m.Group(0).end;
        return true;
    });
    pieces.emplace_back(subject.substr(copied));
    return pieces;
}
