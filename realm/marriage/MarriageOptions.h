#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "realm/marriage/MarriageDesk.h"
#include "realm/marriage/ParadeScript.h"

namespace realm {

class LoginDesk;
class PartnerPlayer;
class Realm;

// The marriage options, read from the command line beside the others. The desk always relays the
// wedding confirmation between the two heroes of a team of two.
struct MarriageOptions {
    static constexpr const char* kUsage =
        "  --married ACCOUNT:LOVER:STEP\n"
        "                           the roles of ACCOUNT hear at login (23100) that they are married to\n"
        "                           role LOVER, the wedding confirmed up to STEP (0 to 6)\n"
        "  --roses-short N          a marriage application (23102 of step 0) hears that N roses are still\n"
        "                           needed (23116) instead of being relayed\n"
        "  --identity N             the part the wedding ceremony gives the players who enter it (23106):\n"
        "                           1 the couple's candy, 2 a guest's fireworks and red packets (2)\n"
        "  --packet-seconds S       a red-packet wave (23104) every S seconds of the ceremony (30)\n"
        "  --wedding-seconds S      the ceremony ends (23107) S seconds after it starts (605)\n"
        "  --parade-seconds S       a couple's parade ends (23214) S seconds after it starts (600)\n";
    // The partner's looks for the application's checks: a bride of a level above the limit.
    static constexpr std::int32_t kPartnerGender = 2;
    static constexpr std::int32_t kPartnerLevel = 60;

    std::optional<MarriageDesk::Married> married;
    std::int32_t rosesShort = 0;
    ParadeScript::Options parade;
    WeddingCeremony::Options ceremony;

    // Takes the option at argv[i] (advancing i); false when it is none of these.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // Before the partner is attached: her looks.
    void Prepare(PartnerPlayer& partner) const;
    // The desk on the server, with the connections' accounts and roles; the wedding that follows the
    // sixth step: the couple's new record (23100), then the ceremony.
    void AttachTo(GameServer& server, MarriageDesk& desk, const LoginDesk& login,
                  WeddingCeremony& wedding) const;
    // The wedding list, the parade, the divorce and the couple task on the server.
    void AttachTo(GameServer& server, ParadeScript& script) const;
    // The wedding confirmation relayed between the two heroes of a team of two, the wedding that
    // follows the sixth step, and the wedding list, the parade, the divorce and the couple task.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
