#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Rules of the markup inside lines written by other players: only the markup this client's own
// builders put there renders. The link kinds item 1, equipment 2, team 3, player 4 and guild
// shout 16 stay tappable; a picture may only name an emotion key or a still sprite "@atlas@sprite"
// of letters, digits and '_' (never a path); a colour only in the client's own forms. Sizes, bold
// and the like show as typed. Lines the client or the server writes keep every kind.
class ChatMarkup {
public:
    // The fields of a link name "kind.a.b.c.d[.e]".
    static std::vector<std::string_view> LinkFields(std::string_view hrefName);
    static bool IsPlayerLinkKind(std::string_view hrefName);
    static bool IsSafeQuadName(std::string_view name);
    // The opening tags of links of other kinds are removed, so their labels draw as text; pictures
    // with unsafe names are removed; every other tag the client does not write shows as typed.
    static std::string SanitizePlayerLine(std::string_view text);
    // A typed text made unable to open a tag, with '&' sent as the fullwidth '＆' so that it never
    // starts an attachment.
    static std::string EscapeTyped(std::string_view text);
    // A typed text as it goes, its tags whole, with only '&' sent as the fullwidth '＆': a '&' of
    // the body would start an attachment on receipt and cut the rest of the line away.
    static std::string ShieldAttachmentMarks(std::string_view text);
    // The text with every byte that is no part of UTF-8 replaced by U+FFFD.
    static std::string ValidUtf8(std::string_view text);
    // The first `count` code points of a UTF-8 text.
    static std::string CutToCodePoints(std::string_view text, std::size_t count);
    static std::size_t CodePoints(std::string_view text);
};
