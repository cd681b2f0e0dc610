#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Frames.h"

namespace realm {

class GameServer;

// The realm's chat and quiz traffic for the HUD: once the client's HUD is ready (its first server
// level request, 19525) the server asks the scripted quiz question (10000: the question and four
// answers) and sends the scripted chat lines (30000), one of every channel by default, one of them
// from a sender whose name holds link and colour markup. The client's quiz answers (10000) and role
// queries from player links (1102) are recorded with everything else the server receives, and not
// answered.
class ChatDesk {
public:
    static constexpr std::int32_t kReady = ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV;
    static constexpr std::int32_t kAnswer = ProtocolIn::CMD_ANSWER_MSG;
    static constexpr std::int32_t kRoleQuery = ProtocolIn::CMD_ROLE_MINI_INFO_QUERY;

    struct Line {
        std::int32_t channel = 0;
        std::string senderName;
        std::int64_t senderId = 0;
        std::string text;
    };
    struct Script {
        // The question and its four answers, the first the right one; an empty question asks none.
        std::vector<std::string> quiz;
        std::vector<Line> lines;
    };

    // A question and a line of each channel the bar shows, the forged name among them.
    static Script Demo();

    explicit ChatDesk(Script script) : script_(std::move(script)) {}

    // Sends the script after every ready request from now on; the responder keeps this object,
    // which must outlive the server's connection.
    void AttachTo(GameServer& server);

    // The payloads, command id first.
    static Bytes Quiz(const std::vector<std::string>& texts);
    static Bytes ChatLine(const Line& line);

private:
    std::mutex mutex_;
    Script script_;
};

}  // namespace realm
