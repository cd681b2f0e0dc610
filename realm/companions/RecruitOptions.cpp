/*
 * Wires the recruit desk to the server, the login roles and the item desk, and on request adds a
 * gift of items at each role entry. The realm overload of AttachTo creates the desk and hands over
 * to the other one.
 */
#include "realm/companions/RecruitOptions.h"

#include <optional>
#include <utility>

#include "realm/Realm.h"
#include "realm/companions/RecruitDesk.h"
#include "realm/items/ItemDesk.h"
#include "realm/items/ItemOptions.h"
#include "realm/login/LoginDesk.h"

namespace realm {

bool RecruitOptions::Take(int& i, int, char** argv, std::string&) {
    // The option has no value, so i is not advanced.
    if (std::string(argv[i]) != "--recruit-items") return false;
    recruitItems = true;
    return true;
}

void RecruitOptions::AttachTo(GameServer& server, RecruitDesk& recruit, ItemDesk& items) const {
    // The bag is set before the handlers are attached, so no recruit can arrive while the desk
    // still treats each one as paid.
    recruit.PayFrom(items);
    recruit.SetPrintRequests(true);
    recruit.AttachTo(server);
    if (!recruitItems) return;
    server.AddRoleEntry([&items](GameServer& to, const Bytes&) {
        for (const auto& [itemId, count] :
             {std::pair{RecruitDesk::kCommonItem, 1}, {RecruitDesk::kSuperItem, 10}, {106401, 2}})
            if (std::optional<Bytes> gained = items.Gain(itemId, count)) to.Send(*gained);
    });
}

bool RecruitOptions::AttachTo(Realm& realm) {
    GameServer& server = realm.Server();
    // The desk counts in seconds, so its clock divides the server's milliseconds by 1000. The
    // lambda holds the server by reference, which must therefore outlive the desk.
    RecruitDesk& recruit =
        realm.Make<RecruitDesk>(realm.Logins().Roles(), [&server] { return server.ServerTimeMs() / 1000; });
    AttachTo(server, recruit, realm.Of<ItemOptions>().Items(realm));
    return true;
}

}  // namespace realm
