#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "realm/net/GameServer.h"
#include "realm/settings/UnlockDesk.h"

namespace realm {

class AssistantDesk;
class NoviceDesk;
class Realm;
class SettingRequestsDesk;

// The settings' options: the gift codes' answer and the systems the server opens later or closes.
struct SettingsOptions {
    static constexpr const char* kUsage =
        "  --coupon-result N        answer each gift code (29005) with result N (default 1, success)\n"
        "  --open-later ID:S        system ID opens (20501) S seconds after the role entered (repeatable)\n"
        "  --close-systems ID[,ID...]  the server closes these systems (20502) at every role entry\n";

    std::int32_t couponResult = 1;
    std::vector<UnlockDesk::Later> openLater;
    std::vector<std::int32_t> closeSystems;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The unlock desk over the fixture's unlock rows (none open when they cannot be read).
    UnlockDesk Unlocks() const;
    // The setting requests, the assistant, the unlocks and the novice guide on the server, each
    // request printed.
    void AttachTo(GameServer& server, SettingRequestsDesk& requests, AssistantDesk& assistant,
                  UnlockDesk& unlocks, NoviceDesk& novice) const;
    // Builds, attaches and steps the area's desks on the realm.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
