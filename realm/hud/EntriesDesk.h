#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

// The realm's side of the HUD's entry buttons: the battlefield task list (19486), the camp's basic
// information (19301), the activity-point query (20111) and the guild's application list (22005).
// Each request is kept as it arrived, with its first int field when it has one, and answered with
// the same command and no rows; the camp's information is answered by the camp desk and the task
// list by the battle desk instead. The world-boss data the same binding asks for is the lords desk's.
class EntriesDesk : public Desk {
public:
    static constexpr std::int32_t kBattlefieldTasks = ProtocolIn::CMD_MINGGUANG_TASKLIST;
    static constexpr std::int32_t kCampBasicInfo = ProtocolIn::CMD_CAMP_GETCOUNT;
    static constexpr std::int32_t kGuildApplications = ProtocolIn::CMD_GUILD_APPLICATIONS;

    struct Request {
        std::int32_t command = 0;
        std::optional<std::int32_t> first;
    };

    void AttachTo(GameServer& server);
    std::vector<Request> Requests() const;

    // The answer to one of the desk's requests.
    static Bytes Answer(std::int32_t command);

private:
    std::vector<Request> requests_;
};

}  // namespace realm
