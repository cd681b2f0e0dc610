#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <version>
#if defined(__cpp_lib_format)
#include <format>
#endif

namespace host {

// A text that must not be seen: a password, a token, a credential. It never prints its value:
// operator<<, std::format (where the library has it), a log line built with + and Masked() all give
// the mask, and there is no conversion to std::string. The one place
// that must send the value (a request body, a login message) asks for it with Reveal().
//
// While at least one Secret holds a value, that value is "live": every line written to the host's
// log (Log) or to the user's lines (UserLines) has each live value, and its form-encoded spelling,
// replaced by the mask before any subscriber, file or stream sees it. So a value that slipped into a
// log text by mistake still does not reach the log file or standard error.
//
// Copies share one value; it stops being live when the last copy goes, and its memory is wiped.
// Any thread.
class Secret {
public:
    static constexpr std::string_view kMask = "******";

    Secret() = default;
    explicit Secret(std::string value);

    // The value itself, for the one place that must send it.
    const std::string& Reveal() const;
    bool empty() const { return !value_ || value_->text.empty(); }
    // The mask, whatever the value (also for an empty one: the log shows that a secret was there).
    static std::string Masked() { return std::string(kMask); }

    friend bool operator==(const Secret& a, const Secret& b) { return a.Reveal() == b.Reveal(); }
    friend std::ostream& operator<<(std::ostream& out, const Secret& secret);
    // So that "token=" + secret, written into a log line, shows the mask.
    friend std::string operator+(const std::string& text, const Secret&) { return text + std::string(kMask); }
    friend std::string operator+(const Secret&, const std::string& text) { return std::string(kMask) + text; }

    // The text with every live value (and its form-encoded spelling) replaced by the mask, the
    // longest values first. What Log and UserLines do to each line.
    static std::string MaskLive(std::string text);
    // The form-encoded spelling of a text (RFC 3986 unreserved characters kept, every other byte as
    // %XX), as request bodies and queries carry it; the spelling MaskLive also masks.
    static std::string FormEncode(std::string_view text);
    // How many distinct values are live (tests).
    static std::size_t LiveCount();

private:
    struct Value {
        explicit Value(std::string text);
        ~Value();
        Value(const Value&) = delete;
        Value& operator=(const Value&) = delete;
        std::string text;
    };
    std::shared_ptr<const Value> value_;
};

}  // namespace host

#if defined(__cpp_lib_format)
template <>
struct std::formatter<host::Secret> : std::formatter<std::string_view> {
    auto format(const host::Secret&, std::format_context& context) const {
        return std::formatter<std::string_view>::format(host::Secret::kMask, context);
    }
};
#endif
