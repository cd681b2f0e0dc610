#pragma once

#include <string>
#include <string_view>

#include "features/chat/ChatVO.h"

// The rich text of one chat-bar line. Names and messages come from other players and from the
// server, and the line markup has no escape of its own: a name is shown with its angle brackets
// turned into their full-width forms, which look alike and start no tag; a message keeps only its
// well-formed colour and emotion tags (colours balanced), every other bracket is turned the same
// way. So no outside text closes a tag of the line or forges a link.
class ChatBarText {
public:
    static std::string Build(const ChatVO& po);

    static std::string EscapeName(std::string_view name);
    static std::string SanitizeMessage(std::string_view message);
};
