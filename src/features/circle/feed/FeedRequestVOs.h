#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What the callers of the feed's requests fill: every value travels as text, the role ids in
// decimal, the texts as the caller wrote them.

// A person mentioned in the say being written.
struct AtPeopleVO {
    std::int32_t serverId = 0;
    std::int64_t roleId = 0;
    std::string name;
};

// The say being composed: its text fields, the optional voice clip, video and video picture, and
// the photos and their small versions by slot.
struct SendShareWordsRequesetVO {
    using Bytes = std::vector<std::uint8_t>;
    std::int64_t roleId = 0;
    std::string name;
    std::string level;
    std::string clan;
    std::string serverId;
    std::string type;
    std::string words;
    std::string at;
    std::string topic;
    std::string city;
    std::optional<Bytes> voice;
    std::optional<Bytes> video;
    std::optional<Bytes> videoPic;
    std::string voiceSecond;
    std::map<std::int32_t, Bytes> photoDic;
    std::map<std::int32_t, Bytes> smallPhotoDic;
};

// The circle feed of a role, from `begin` on.
struct GetCircleDataRequestVO {
    std::int64_t roleid = 0;
    std::string serverid;
    std::string begin;
    std::string type;
};

// One role's says as another (or the same) role sees them.
struct SendGetSomeOneSaysRequestVO {
    std::int64_t myRoleId = 0;
    std::string myServerId;
    std::int64_t roleId = 0;
    std::string serverId;
    std::string roleName;
    std::string begin;
    std::string type;
    std::string myClan;
    std::string myLevel;
};

// A page of the public square.
struct SendGetWorldsSaysRequestVO {
    std::string site;
    std::string serverId;
    std::string type;
    std::string beginId;
    std::string city;
    std::string topic;
};

struct SendZanRequestVO {
    std::string sayId;
    std::int64_t roleid = 0;
    std::string serverId;
    std::string name;
    std::string guildname;
    std::string clan;
    std::string level;
};

struct SendCommentRequestVO {
    std::string sayId;
    std::int64_t roleId = 0;
    std::string serverId;
    std::string name;
    std::string guildname;
    std::string comments;
    std::string toCommentId;
    std::string toRoleName;
    std::string toRoleServerId;
    std::string clan;
    std::string level;
};

struct SenddeleteShareVO {
    std::int64_t roleId = 0;
    std::string serverId;
    std::string sayId;
};

// Whose last say (and whose visitors) are asked for.
struct SendGetNewestSayByIDRequestVO {
    std::int64_t roleId = 0;
    std::string serverId;
};
