#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One chat line as the store keeps it. Lines travel inside the client as the line string (see
// ChatLineString): "3||" and one line whose thirteen fields are joined by '^'.
struct ChatVO {
    std::int32_t uIndex = 0;
    std::int32_t channelId = 0;
    std::int32_t par1 = 0;
    // The text with its quality colour placeholders from palettes 0, 1 and 2.
    std::string message;
    std::string messageColor1;
    std::string messageColor2;
    std::int64_t senderId = 0;
    std::string senderName;
    std::int32_t lv = 0;
    std::int32_t vip = 0;
    // "0" for a line without voice.
    std::string voiceID = "0";
    std::int32_t clan = 0;
    std::int32_t gender = 0;
    std::int32_t chatShowType = 0;
    std::int32_t voiceSec = 0;
    // The server time when the record was built, in milliseconds.
    std::int64_t sendTime = 0;
    std::int32_t faction = 0;
    // Set by the chat window before drawing: the sender is not the local role.
    bool left = false;
    bool hide = false;

    // The record of one line of a line string, its text fields unescaped; none when it has fewer
    // than thirteen fields or a number does not parse. Fields past the thirteenth are ignored.
    static std::optional<ChatVO> FromLine(std::string_view line);
    // Sets message and its two palette twins from a text with quality placeholders.
    void SetMessage(const std::string& text);
};

// A voice recording order: false to start recording, true to stop and send.
struct ChatRecordVo {
    ChatRecordVo() = default;
    ChatRecordVo(bool stop, std::int64_t receiver_, std::int32_t channel_)
        : isStop(stop), receiver(receiver_), channel(channel_) {}
    bool isStop = false;
    std::int64_t receiver = 0;
    std::int32_t channel = 0;
};
