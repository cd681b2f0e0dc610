#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "realm/login/LoginDesk.h"
#include "realm/net/Frames.h"

namespace realm {

class GameServer;

// The demo account's role (fixtures/realm/DemoRoles.txt): what the game server tells a client on
// the role login (1002) and the role creation (1007) before its answer, in this order: 19001 the
// record, 19000 the first attribute list, 1022 and 1023 the battle powers, 20001 the balances, 6110
// the titles, 17508 the open day. Told which role enters, the record carries that role's id, user,
// name, gender, clan and level (and no experience for a role made on the realm), the rest the
// fixture's. The record, the powers and the balances are the client's own wire records; the
// realm's tests pin their bytes, so that a mistake both sides share still shows.
class RoleFixture {
public:
    struct Role {
        std::int64_t id = 0;
        std::int32_t user = 0;
        std::string name;
        std::uint8_t gender = 0, clan = 0, camp = 0;
        std::int32_t grade = 0, level = 0, title = 0, hp = 0;
        std::int64_t exp = 0;
        std::int32_t scene = 0, x = 0, y = 0, z = 0, guildId = 0;
        std::string guild;
        std::int64_t created = 0;
    };
    struct Balance {
        std::int32_t id = 0, value = 0;
        std::int64_t total = 0;
    };
    struct Title {
        std::int32_t id = 0, titleId = 0, quality = 0, checkNew = 0;
        std::int64_t created = 0;
        std::string name;  // optional in the fixture: then empty, with power 0
        std::int64_t power = 0;
    };
    struct ServerLevel {
        std::int32_t days = 0, level = 0, rate = 0;
    };

    Role role;
    std::int64_t power = 0;
    std::int64_t totalPower = 0;
    std::vector<std::pair<std::uint8_t, std::int32_t>> attributes;
    std::vector<Balance> balances;
    std::vector<Title> titles;
    std::int32_t openDay = 0;
    std::int32_t vipExp = 0;
    ServerLevel serverLevel;
    // The level every role that enters is told, whatever its own record says; none: its own.
    std::optional<std::int32_t> enteringLevel;

    // Reads a fixture text; none, with the line at fault in `error`, when it is not one.
    static std::optional<RoleFixture> Parse(const std::string& text, std::string& error);
    // The demo account's fixture from the source tree.
    static std::optional<RoleFixture> LoadDemo(std::string& error);
    static std::string DemoPath();

    // The payloads (command id first) of the role entry, in the order they are sent: the fixture's
    // own role, or the one that enters.
    std::vector<Bytes> EntryMessages() const;
    std::vector<Bytes> EntryMessages(const LoginDesk::EnteringRole& entering) const;

    // The role a login or creation request enters (LoginDesk::Entering), none for one the desk
    // refuses; without a source every request enters the fixture's own role.
    using RoleSource =
        std::function<std::optional<LoginDesk::EnteringRole>(const GameServer& server, const Bytes& request)>;
    // Speaks the entry on every 1002 and 1007 the server receives that enters a role, before the
    // answer.
    void AttachTo(GameServer& server, RoleSource source = {}) const;
};

}  // namespace realm
