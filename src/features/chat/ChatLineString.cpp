/*
 * Writes one chat line as text and reads it back into a ChatVO. Build escapes the text fields and
 * joins everything; on receipt Lines cuts the string at '|', FromLine cuts a line at '^', and only
 * then are the text fields unescaped. That order matters, since unescaping first would bring back
 * marks that split the line. Build and FromLine share the field order by position alone, so a
 * change to one needs the same change in the other.
 */
#include "features/chat/ChatLineString.h"

#include <charconv>
#include <optional>

#include "features/chat/ChatVO.h"
#include "util/string/StringUtil.h"

namespace {

std::string Decimal(std::int64_t value) { return std::to_string(value); }

// The whole text must be the number: "12a", an empty field, a leading space or '+', and a value
// too large for T all give nothing. A leading '-' is accepted for signed types.
template <class T>
std::optional<T> Whole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

namespace {

// A digit's position is its value, which serves both directions. Lower-case digits are not found,
// so "%5e" is left undecoded.
constexpr std::string_view kHex = "0123456789ABCDEF";

}  // namespace

std::string ChatLineString::PercentEscape(std::string_view text, std::string_view marks) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '%' || marks.find(c) != std::string_view::npos) {
            // Unsigned first, because a negative char would shift to a negative index. For '^',
            // 0x5E, the two lookups give '5' and 'E'.
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

// Must be given the same marks as the escaping call. Output is not scanned again, so "%255E" gives
// "%5E" and not '^', which is what a sender who typed "%5E" needs.
std::string ChatLineString::PercentUnescape(std::string_view text, std::string_view marks) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 2 < text.size()) {
            const std::size_t high = kHex.find(text[at + 1]);
            const std::size_t low = kHex.find(text[at + 2]);
            if (high != std::string_view::npos && low != std::string_view::npos) {
                const char plain = static_cast<char>(high * 16 + low);
                // Codes for other characters stay as they are: "%41" is not turned into 'A', since
                // PercentEscape would not have written it for these marks.
                if (plain == '%' || marks.find(plain) != std::string_view::npos) {
                    out += plain;
                    at += 2;
                    continue;
                }
            }
        }
        out += text[at];
    }
    return out;
}

std::string ChatLineString::Escape(std::string_view text) { return PercentEscape(text, "^|"); }

std::string ChatLineString::Unescape(std::string_view text) { return PercentUnescape(text, "^|"); }

// The fixed 0 and 1 fill the places that FromLine reads as par1 and vip.
std::string ChatLineString::Build(const Fields& f) {
    return "3||" + Decimal(f.channel) + "^0^" + Escape(f.body) + "^" + Decimal(f.sender) + "^" +
           Escape(f.senderName) + "^" + Decimal(f.senderLv) + "^1^" + Escape(f.voiceKey) + "^" +
           Decimal(f.senderClan) + "^" + Decimal(f.senderGender) + "^" + Decimal(f.showType) + "^" +
           Decimal(f.voiceSec) + "^" + Decimal(f.faction);
}

// "3||a|b" splits into "3", "", "a" and "b", and gives a and b. The results are views, so the text
// behind commands must outlive them.
std::vector<std::string_view> ChatLineString::Lines(std::string_view commands) {
    std::vector<std::string_view> parts = StringUtil::SplitViews(commands, '|');
    if (parts.size() < 2) return {};
    return {parts.begin() + 2, parts.end()};
}

std::optional<ChatVO> ChatVO::FromLine(std::string_view line) {
    const std::vector<std::string_view> f = StringUtil::SplitViews(line, '^');
    // Fields past the thirteenth are ignored, while a shorter line is dropped.
    if (f.size() < 13) return std::nullopt;
    const auto channel = Whole<std::int32_t>(f[0]);
    const auto par1 = Whole<std::int32_t>(f[1]);
    const auto sender = Whole<std::int64_t>(f[3]);
    const auto lv = Whole<std::int32_t>(f[5]);
    const auto vip = Whole<std::int32_t>(f[6]);
    const auto clan = Whole<std::int32_t>(f[8]);
    const auto gender = Whole<std::int32_t>(f[9]);
    const auto showType = Whole<std::int32_t>(f[10]);
    const auto voiceSec = Whole<std::int32_t>(f[11]);
    const auto faction = Whole<std::int32_t>(f[12]);
    // One unreadable number drops the whole line; the text fields may be empty.
    if (!channel || !par1 || !sender || !lv || !vip || !clan || !gender || !showType || !voiceSec || !faction)
        return std::nullopt;
    ChatVO vo;
    vo.channelId = *channel;
    vo.par1 = *par1;
    vo.SetMessage(ChatLineString::Unescape(f[2]));
    vo.senderId = *sender;
    vo.senderName = ChatLineString::Unescape(f[4]);
    vo.lv = *lv;
    vo.vip = *vip;
    vo.voiceID = ChatLineString::Unescape(f[7]);
    vo.clan = *clan;
    vo.gender = *gender;
    vo.chatShowType = *showType;
    vo.voiceSec = *voiceSec;
    vo.faction = *faction;
    return vo;
}

// All three variants are made from the text as passed in, so none of them works on a text whose
// colours another has already replaced.
void ChatVO::SetMessage(const std::string& text) {
    message = StringUtil::replaceQualityColor0(text);
    messageColor1 = StringUtil::replaceQualityColor1(text);
    messageColor2 = StringUtil::replaceQualityColor2(text);
}
