/*
 * Builds the rich text of a chat-bar line from one message. Build escapes the sender's name, runs
 * the message through SanitizeMessage and joins badge, name and body as the channel and show type
 * ask. SanitizeMessage walks the text once from left to right, copies the tags that the matchers
 * above it accept, and hands what is left to the escaping helper one char at a time.
 */
#include "hud/chat/ChatBarText.h"

#include <cctype>

#include "core/records/ChatType.h"
#include "util/color/ColorUtil.h"
#include "util/string/StringUtil.h"

namespace {

// Empty text fails, so a tag with a blank field, such as " x=" with no digits after it, is
// refused.
bool AllOf(std::string_view text, int (*is)(int)) {
    if (text.empty()) return false;
    for (char c : text) {
        // The <cctype> tests are undefined for negative values, which bytes of UTF-8 text can be
        // as plain char.
        if (!is(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

int IsNameChar(int c) { return std::isalnum(c) || c == '_' || c == '@'; }
int IsNumberChar(int c) { return std::isdigit(c) || c == '.'; }

bool IsColourOpen(std::string_view body) {
    if (body.substr(0, 7) != "color=#") return false;
    const std::string_view hex = body.substr(7);
    // An alpha other than opaque would let a line hide itself or what follows it.
    const bool opaque =
        hex.size() == 6 || (hex.size() == 8 && (hex.substr(6) == "ff" || hex.substr(6) == "FF"));
    return opaque && AllOf(hex, [](int c) { return std::isxdigit(c); });
}

bool Signed(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return AllOf(text, [](int c) { return std::isdigit(c); });
}

// "quad name=N x=X y=Y width=W/" exactly, as the emotion builder writes it.
bool IsQuad(std::string_view body) {
    if (body.substr(0, 10) != "quad name=" || body.empty() || body.back() != '/') return false;
    // The length cannot wrap below zero: a body of just the ten prefix characters ends in '=', so
    // the test above has already refused it.
    body = body.substr(10, body.size() - 11);
    const std::size_t x = body.find(" x=");
    const std::size_t y = body.find(" y=");
    const std::size_t width = body.find(" width=");
    if (x == std::string_view::npos || y == std::string_view::npos || width == std::string_view::npos ||
        !(x < y && y < width))
        return false;
    std::string_view w = body.substr(width + 7);
    if (!w.empty() && w.back() == '%') w.remove_suffix(1);
    // Each key starts with a space, so two found in order cannot overlap and the lengths between
    // them stay at zero or more.
    return AllOf(body.substr(0, x), IsNameChar) && Signed(body.substr(x + 3, y - x - 3)) &&
           Signed(body.substr(y + 3, width - y - 3)) && AllOf(w, IsNumberChar);
}

}  // namespace

std::string ChatBarText::EscapeName(std::string_view name) { return StringUtil::EscapeRichText(name); }

std::string ChatBarText::SanitizeMessage(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    int openColours = 0;
    std::size_t at = 0;
    while (at < message.size()) {
        if (message[at] == '<') {
            // Stopping at a second '<' lets "<<color=#00ccff>" lose its first bracket and still
            // keep the tag that starts at the second.
            const std::size_t close = message.find_first_of("<>", at + 1);
            if (close != std::string_view::npos && message[close] == '>') {
                const std::string_view body = message.substr(at + 1, close - at - 1);
                bool keep = false;
                if (IsColourOpen(body)) {
                    ++openColours;
                    keep = true;
                } else if (body == "/color" && openColours > 0) {
                    --openColours;
                    keep = true;
                } else if (IsQuad(body)) {
                    keep = true;
                }
                if (keep) {
                    out.append(message.substr(at, close - at + 1));
                    at = close + 1;
                    continue;
                }
            }
        }
        StringUtil::AppendRichTextEscaped(out, message.substr(at, 1));
        ++at;
    }
    // Colours still open at the end are closed here, so they cannot run on into text joined after
    // the message.
    for (; openColours > 0; --openColours) out += "</color>";
    return out;
}

std::string ChatBarText::Build(const ChatVO& po) {
    const std::string badge =
        StringUtil::buildEmotionString("@" + StringUtil::getChatPicByChannel(po.channelId), 49, 22, 2.6f);
    const std::string name = ColorUtil::buildColor("[" + EscapeName(po.senderName) + "]", "00ccff");
    const std::string text = SanitizeMessage(po.messageColor1);
    const std::string message = ColorUtil::buildMsgInColor(text, po.channelId).value_or(std::string());
    if (po.channelId == ChatType::CHAT_TYPE_CHANNEL_SYSTEM) return badge + message;
    // Uses the sanitized text without the channel colour, unlike the other branches.
    if (po.channelId == ChatType::CHAT_TYPE_CHANNEL_GET_ITEM) return badge + text;
    if (po.chatShowType == ChatType::CHAT_SHOW_TYPE_PRUE_TEXT) return badge + message;
    if (po.channelId == ChatType::CHAT_TYPE_CHANNEL_GM) return name + message;
    return badge + StringUtil::buildChatName(host::Markup::Own(name), po.senderId) + message;
}
