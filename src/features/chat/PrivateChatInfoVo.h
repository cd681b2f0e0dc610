#pragma once

#include <cstdint>
#include <string>

// One private message, filled from 30002 and kept on the device per partner.
struct PrivateChatInfoVo {
    std::int32_t id = 0;
    std::int64_t senderRoleId = 0;
    std::string senderRoleName;
    std::int32_t senderLv = 0;
    std::int32_t senderClan = 0;
    std::int32_t senderGuildId = 0;
    std::string senderSignature;
    std::int32_t senderGendar = 0;
    std::int32_t senderFaction = 0;
    std::int64_t receiverRoleId = 0;
    std::string receiverRoleName;
    std::int32_t receiverLv = 0;
    std::int32_t receiverClan = 0;
    std::int32_t receiverGuildId = 0;
    std::string receiverSignature;
    std::int32_t receiverGendar = 0;
    std::int32_t receiverFaction = 0;
    // The body, attachments already separated.
    std::string content;
    std::int64_t sendTime = 0;
    std::int32_t voiceSec = 0;
    std::string voiceKey;
};
