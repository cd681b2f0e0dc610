/*
 * Reads the guild-war switch and decides by it whether the guild-war desk or the HUD's desks
 * answer the finals' waiting view and map.
 */
#include "realm/guildwar/GuildWarOptions.h"

#include "realm/Realm.h"
#include "realm/hud/CenterDesk.h"
#include "realm/hud/HudOptions.h"
#include "realm/hud/PanelDesk.h"
#include "realm/login/LoginRealm.h"
#include "realm/script/OptionText.h"

namespace realm {

bool GuildWarOptions::Take(int& i, int, char** argv, std::string&) {
    return TakeFlag(argv[i], {{"--guild-war", &war}});
}

void GuildWarOptions::AttachTo(GameServer& server, GuildWarDesk& desk, const LoginDesk& login) const {
    if (!war) return;
    desk.SetPrintRequests(true);
    desk.AttachTo(server, &login);
}

bool GuildWarOptions::AttachTo(Realm& realm) {
    // The guild war answers the finals' waiting view and map itself.
    HudOptions& hud = realm.Of<HudOptions>();
    // hud.center is dereferenced here, so it must be set before this runs.
    hud.center->AnswerWaitView(!war);
    hud.Panels(realm).AnswerFinalMap(!war);
    // Made and stepped even without the switch; the call below then returns early and registers no
    // handlers.
    GuildWarDesk& desk = realm.Make<GuildWarDesk>();
    AttachTo(realm.Server(), desk, realm.Logins());
    realm.Steps(desk);
    return true;
}

}  // namespace realm
