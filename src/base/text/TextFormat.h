#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/widgets/Markup.h"

// The positional formatter of every screen: "{n}" of a format becomes its n-th value.
class TextFormat {
public:
    // A placeholder without a value, or a brace that opens none, is left as it is (the tables'
    // fault, shown rather than dropped).
    static std::string FormatPositional(std::string_view format, const std::vector<std::string>& values);

    // One value of Markup: text is escaped, Markup goes in as it is, a number in decimal.
    class Arg {
    public:
        Arg(std::string_view plain) : markup_(host::Markup::Escape(plain)) {}
        Arg(const std::string& plain) : markup_(host::Markup::Escape(plain)) {}
        Arg(const char* plain) : markup_(host::Markup::Escape(plain)) {}
        Arg(host::Markup markup) : markup_(std::move(markup)) {}
        template <typename Number>
        requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool> && !std::same_as<Number, char>)
            Arg(Number value)
            : markup_(host::Markup::Own(Decimal(value))) {}

        const host::Markup& Get() const { return markup_; }

    private:
        template <typename Number>
        static std::string Decimal(Number value) {
            if constexpr (std::is_integral_v<Number>)
                return std::to_string(value);
            else
                return DecimalOf(static_cast<double>(value));
        }
        static std::string DecimalOf(double value);

        host::Markup markup_;
    };

    // The builder of marked-up text from the program's own format: every argument that is not
    // itself Markup is escaped, so a name in a coloured line shows its brackets.
    static host::Markup Fill(const host::Markup& format, const std::vector<Arg>& values);
    template <typename... Values>
    static host::Markup Build(const host::Markup& format, const Values&... values) {
        return Fill(format, std::vector<Arg>{Arg(values)...});
    }
};
