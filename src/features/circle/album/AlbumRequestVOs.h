#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the callers of the album, signature and ranking requests fill: every value travels as
// text, the role ids in decimal.

// A photo for an album slot.
struct SenduploadPhotosVO {
    std::int64_t roleId = 0;
    std::string serverId;
    std::string site;
    std::vector<std::uint8_t> photo1;
};

// A like of another role's album photo.
struct ZanPhotoVO {
    std::int64_t myRoleId = 0;
    std::string myServerId;
    std::string name;
    std::string level;
    std::string clan;
    std::string avator;
    std::int64_t oppositeRoleId = 0;
    std::string oppositeServerId;
    std::string site;
};

// A text or voice signature; the voice as float samples, four bytes each.
struct SendSignRequestVO {
    std::int64_t roleId = 0;
    std::string serverId;
    std::string words;
    std::vector<std::uint8_t> voice;
    std::string voiceSeconds;
};

struct SendGetRankVO {
    std::string id;
    std::int64_t roleId = 0;
    std::string serverId;
};
