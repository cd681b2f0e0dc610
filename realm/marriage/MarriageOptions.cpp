/*
 * Turns marriage switches from the command line into settings and wires up the objects that act on
 * them. Take fills the fields first, handing a word it does not know to the parade's options and
 * then to the ceremony's. Attaching to a realm then makes the desk, the ceremony and the parade
 * script, passes the settings on and registers the last two for the realm's steps. The desk's
 * wedding-start callback links desk and ceremony.
 */
#include "realm/marriage/MarriageOptions.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "realm/Realm.h"
#include "realm/login/LoginDesk.h"
#include "realm/marriage/MarriageDesk.h"
#include "realm/marriage/ParadeScript.h"
#include "realm/marriage/WeddingCeremony.h"
#include "realm/script/OptionText.h"
#include "realm/team/PartnerPlayer.h"
#include "realm/team/TeamOptions.h"
#include "realm/world/WorldOptions.h"

namespace realm {

namespace {

std::optional<MarriageDesk::Married> ParseMarried(const std::string& text) {
    const std::vector<std::string> parts = Split(text, ':', 3);
    // An empty account is refused here; "hero:5001:6" gives account hero, lover 5001 and step 6,
    // while "hero:5001:7" fails the step's range below.
    if (parts.size() != 3 || parts[0].empty()) return std::nullopt;
    long long lover = 0;
    long long step = 0;
    if (!Number(parts[1], 1, std::numeric_limits<std::int64_t>::max(), lover) ||
        !Number(parts[2], 0, 6, step))
        return std::nullopt;
    return MarriageDesk::Married{parts[0], lover, static_cast<std::int32_t>(step)};
}

}  // namespace

bool MarriageOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--married") {
        // A missing value and a malformed one both end as nullopt, so the one check below reports
        // either.
        married = i + 1 < argc ? ParseMarried(argv[++i]) : std::nullopt;
        if (!married) error = "--married needs ACCOUNT:LOVER:STEP with a role id and a step from 0 to 6";
        return true;
    }
    if (arg == "--roses-short") {
        long long count = 0;
        // The upper bound keeps the narrowing cast below lossless.
        if (i + 1 >= argc || !Number(argv[++i], 1, std::numeric_limits<std::int32_t>::max(), count))
            error = "--roses-short needs a count from 1";
        rosesShort = static_cast<std::int32_t>(count);
        return true;
    }
    // The parade's Take also returns true for its own switch with a bad value, so the ceremony
    // never sees that word.
    if (parade.Take(i, argc, argv, error)) return true;
    return ceremony.Take(i, argc, argv, error);
}

void MarriageOptions::Prepare(PartnerPlayer& partner) const {
    partner.SetLook(kPartnerGender, kPartnerLevel);
}

void MarriageOptions::AttachTo(GameServer& server, MarriageDesk& desk, const LoginDesk& login,
                               WeddingCeremony& wedding) const {
    desk.SetMarried(married);
    desk.SetRosesShort(rosesShort);
    // Only the partner has a name here; another role id gives an empty string.
    desk.SetLoverName([](std::int64_t roleId) {
        return roleId == PartnerPlayer::kRoleId ? std::string(PartnerPlayer::kName) : std::string();
    });
    desk.SetPrintRequests(true);
    desk.AttachTo(server);
    wedding.SetOptions(ceremony);
    wedding.SetPrintRequests(true);
    wedding.AttachTo(server);
    // Both objects are captured by reference, so they must outlive the desk's use of this
    // callback.
    desk.OnWeddingStart([&wedding, &login](GameServer& on, const MarriageDesk::Couple& couple) {
        // Each connected spouse hears the record of a marriage confirmed to the last step.
        for (const auto& [peer, role] : RolesOfPeers(on, login.Roles())) {
            if (role != couple.husband.roleId && role != couple.wife.roleId) continue;
            const WeddingCeremony::Spouse& lover = role == couple.husband.roleId ? couple.wife : couple.husband;
            // Married now, by the clock the heartbeats give the client.
            on.SendTo(peer, MarriageDesk::Record(MarriageDesk::Married{"", lover.roleId, 6}, lover.name,
                                                 on.ServerTimeMs() / 1000));
        }
        // Started after the loop, so a spouse is sent the marriage record before the message that
        // enters the ceremony.
        wedding.Start(on, couple.husband, couple.wife, couple.guests);
    });
}

}  // namespace realm

namespace realm {

void MarriageOptions::AttachTo(GameServer& server, ParadeScript& script) const {
    script.SetOptions(parade);
    script.SetPrintRequests(true);
    script.AttachTo(server);
}

bool MarriageOptions::AttachTo(Realm& realm) {
    GameServer& server = realm.Server();
    TeamOptions& team = realm.Of<TeamOptions>();
    LoginDesk& logins = realm.Logins();
    MarriageDesk& desk = realm.Make<MarriageDesk>(team.Teams(realm), team.Partner(realm), logins.Roles(),
                                                  [&logins](GameServer::PeerId peer) { return logins.AccountOn(peer); });
    WeddingCeremony& wedding = realm.Make<WeddingCeremony>(logins.Roles());
    AttachTo(server, desk, logins, wedding);
    ParadeScript& parade = realm.Make<ParadeScript>(team.Teams(realm), team.Partner(realm), logins.Roles(),
                                                    realm.Of<WorldOptions>().SceneOf());
    AttachTo(server, parade);
    // Without these steps a parade would not end by its seconds, and the ceremony would send no
    // waves and never finish.
    realm.Steps(parade);
    realm.Steps(wedding);
    return true;
}

}  // namespace realm
