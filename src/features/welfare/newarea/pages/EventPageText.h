#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The texts the new-server event pages share: the colours of a reached and a needed amount, and
// table or server numbers read without trusting them.
namespace event_page_text {

inline constexpr std::string_view kGreen = "#49F676FF";
inline constexpr std::string_view kGrey = "#8D99C3FF";

std::string Colored(std::string_view colour, const std::string& text);
inline std::string Green(const std::string& text) { return Colored(kGreen, text); }
// The current value against its threshold: green "/" grey.
std::string Progress(const std::string& current, const std::string& threshold);
// A whole decimal int32; anything else reads 0 and is logged with what it was meant to be.
std::int32_t Number(std::string_view text, std::string_view what);

}  // namespace event_page_text
