/*
 * Turns command-line options into settings for the envelope desk and the role fixture. Take parses
 * one option per call into the fields or the script; the AttachTo overloads then hand these to a
 * desk and a server, and Apply writes the guild into the fixture. All options must be taken before
 * AttachTo or Apply runs, as both work from the values held at that moment.
 */
#include "realm/chat/EnvelopeOptions.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "core/net/ProtocolIn.h"
#include "realm/Realm.h"
#include "realm/chat/EnvelopeDesk.h"
#include "realm/login/LoginDesk.h"
#include "realm/login/LoginRealm.h"
#include "realm/login/RoleAnswers.h"
#include "realm/login/RoleFixture.h"

namespace realm {

namespace {

constexpr std::int32_t kIngots = 100004;
constexpr std::int64_t kPlayerId = 300021;

// Accepts the text only if from_chars consumes all of it: "12x" stops early, an empty text has no
// digits, a number too large for 32 bits reports an error, and "-1" parses but falls below a low
// of 0.
std::optional<std::int32_t> Whole(const std::string& text, std::int32_t low) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, rc] = std::from_chars(text.data(), end, value);
    if (text.empty() || rc != std::errc() || stop != end || value < low) return std::nullopt;
    return value;
}

// "A:B" as two whole numbers from low.
std::optional<std::pair<std::int32_t, std::int32_t>> Pair(const std::string& text, std::int32_t low) {
    // Splits at the first colon and leaves the rest to Whole: "5:2" gives 5 and 2, while ":2" and
    // "5:2:1" are refused because one half is not a plain number.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const auto first = Whole(text.substr(0, colon), low);
    const auto second = Whole(text.substr(colon + 1), low);
    if (!first || !second) return std::nullopt;
    return std::make_pair(*first, *second);
}

}  // namespace

bool EnvelopeOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    // Takes no value, so it is matched before the check for a following argument; otherwise it
    // would be turned down at the end of the line.
    if (arg == "--envelope-player") {
        player = true;
        return true;
    }
    if (i + 1 >= argc) return false;
    const std::string text = argv[i + 1];
    if (arg == "--ingots") {
        ingots = Whole(text, 0);
        if (!ingots) error = "--ingots needs an amount from 0, not '" + text + "'";
    } else if (arg == "--guild-member") {
        const auto guild = Pair(text, 0);
        if (guild) {
            guildId = guild->first;
            position = guild->second;
        } else {
            error = "--guild-member needs ID:POSITION, not '" + text + "'";
        }
    } else if (arg == "--welfare") {
        const auto welfare = Pair(text, 1);
        // The packet's idx is the script length plus one, which keeps it distinct. Removals share
        // the script, so a welfare, a removal and another welfare give the two welfares idx 1 and
        // 3.
        if (welfare)
            script.push_back(EnvelopeDesk::Welfare(static_cast<std::int64_t>(script.size()) + 1,
                                                   welfare->first, 0, 4'102'444'800, welfare->second));
        else
            error = "--welfare needs ITEM:NUM, not '" + text + "'";
    } else if (arg == "--envelope-gone") {
        const auto id = Whole(text, 1);
        if (id)
            script.push_back(EnvelopeDesk::Removed(*id));
        else
            error = "--envelope-gone needs an envelope id, not '" + text + "'";
    } else {
        return false;
    }
    // Steps onto the value even when it was malformed; the caller learns of that from error, since
    // the result is still true.
    ++i;
    return true;
}

void EnvelopeOptions::AttachTo(GameServer& server, EnvelopeDesk& desk, const LoginDesk& login) const {
    // Holds login by reference and consults it on each request, so the login desk must outlive the
    // envelope desk's use of it.
    desk.SetWho([&login](GameServer::PeerId peer) -> std::optional<EnvelopeDesk::Who> {
        const std::optional<LoginDesk::EnteringRole> role = login.RoleEnteredOn(peer);
        if (!role) return std::nullopt;
        return EnvelopeDesk::Who{role->role.roleId, role->role.roleName};
    });
    desk.AddScript(script);
    if (player) desk.SetPlayer(EnvelopeDesk::Who{kPlayerId, "剑客"});
    desk.SetPrintRequests(true);
    desk.AttachTo(server);
    if (ingots) {
        // The amount is copied into the handler, so these options need not outlive the server.
        server.AddRoleEntry([amount = *ingots](GameServer& to, const Bytes&) {
            to.Send(RoleAnswers::ResourcePoint(kIngots, amount, amount));
        });
    }
}

// Leaves the fixture's guild alone unless the option was given; an explicit 0 counts as given.
void EnvelopeOptions::Apply(RoleFixture& roles) const {
    if (guildId) roles.role.guildId = *guildId;
}

bool EnvelopeOptions::AttachTo(Realm& realm) {
    AttachTo(realm.Server(), realm.Make<EnvelopeDesk>(), realm.Logins());
    return true;
}

}  // namespace realm
