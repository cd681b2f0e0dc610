#pragma once

#include <cstdint>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

// The realm's side of the HUD's scene arrival and panel buttons: a member's follow switch (5009:
// a byte, 1 follow and 0 stop, and the int team id), the own guild's query (22000: the int guild
// id), the camp battlefield's player list (19479) and the guild-war final waiting view (19555),
// both without fields. Each is kept; only the waiting view is answered, with its own fields under its
// own id, which the client takes as the acknowledgement: the team desk answers the follow switch, the
// battle desk the player list, and the guild's record is not held here.
class CenterDesk : public Desk {
public:
    static constexpr std::int32_t kFollow = ProtocolIn::CMD_ORGANIZE_FOLLOW;
    static constexpr std::int32_t kQueryGuild = ProtocolIn::CMD_GUILD;

    struct Follow {
        std::uint8_t state = 0;
        std::int32_t teamId = 0;
        bool operator==(const Follow&) const = default;
    };

    // Answers the requests the server receives from now on; the answers keep this object, which
    // must outlive the server's connection.
    void AttachTo(GameServer& server);
    // Off: the guild-war finals' waiting view is the guild-war desk's to answer; still counted.
    void AnswerWaitView(bool on) { answerWaitView_ = on; }

    std::vector<Follow> Follows() const;
    std::vector<std::int32_t> GuildQueries() const;
    int ListRequests() const;
    int WaitViewRequests() const;

private:
    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);

    std::vector<Follow> follows_;
    std::vector<std::int32_t> guildQueries_;
    int listRequests_ = 0;
    int waitViewRequests_ = 0;
    bool answerWaitView_ = true;
};

}  // namespace realm
