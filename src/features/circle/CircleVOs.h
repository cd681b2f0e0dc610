#pragma once

#include <cstdint>
#include <string>

// What the circle's pages are opened with: whose posts, asked as whom.
struct SendGetSomeOneSaysRequestVO {
    std::string myRoleId;
    std::string myServerId;
    std::string roleId;
    std::string serverId;
    std::string roleName;
    std::string begin = "0";
    std::string type = "1";
    std::string myClan;
    std::string myLevel;
};

// A player's signature: its text, the object key of its voice and the voice's length, and when it
// was written (server seconds).
struct SignInfoVO {
    std::string id;
    std::int64_t roleId = 0;
    std::string serverId;
    std::string words;
    std::string sighAddr;
    std::int32_t time = 0;
    std::int64_t dateTime = 0;
};

// Whose latest post is asked for.
struct SendGetNewestSayByIDRequestVO {
    std::int64_t roleId = 0;
    std::string serverId;
};

// One post: its text, voice key and length, photos ("guid|...,key|..."), and when it was written.
struct SayInfoVO {
    std::string words;
    std::string voice;
    std::int32_t voiceSecond = 0;
    std::string photos;
    std::int64_t time = 0;
};

struct CircleContentVO {
    SayInfoVO sayInfoVo;
};
