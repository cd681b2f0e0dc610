#pragma once

#include <cstdint>
#include <string>

#include "features/chat/ChatVO.h"
#include "host/scene/Component.h"

namespace host {
class GameObject;
}

// The line view of one chat line in the chat window: keeps the line it draws.
class ChatItemView : public host::Component {
public:
    ChatVO data;

    // What the line builders hand over: the line and the fields they draw.
    struct Line {
        ChatVO vo;
        std::string messageColor2;
        std::int32_t lv = 0;
        std::int32_t clan = 0;
        std::int32_t gender = 0;
        std::int64_t senderId = 0;
        std::string senderName;
        std::string voiceID;
        std::string voiceSec;
        std::int32_t faction = 0;
        std::int32_t channelId = 0;

        explicit Line(const ChatVO& line);
    };

    void setData(const Line& line) { data = line.vo; }

    // The line view of one line, built for its kind and side; the caller parents it.
    static host::GameObject& Build(const ChatVO& vo, bool own);

private:
    static host::GameObject& BuildKind(const ChatVO& vo, bool own);
};
