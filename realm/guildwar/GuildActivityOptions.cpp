#include "realm/guildwar/GuildActivityOptions.h"

#include "realm/Realm.h"
#include "realm/script/OptionText.h"

namespace realm {

bool GuildActivityOptions::Take(int& i, int, char** argv, std::string&) {
    return TakeFlag(argv[i], {{"--guild-activities", &activities},
                              {"--guild-boss-preview-first", &previewFirst},
                              {"--guild-boss-lost", &fightLost}});
}

void GuildActivityOptions::AttachTo(GameServer& server, GuildActivityDesk& desk) const {
    if (!activities) return;
    desk.SetPrintRequests(true);
    desk.SetPreviewFirst(previewFirst);
    desk.SetFightLost(fightLost);
    desk.AttachTo(server);
}

bool GuildActivityOptions::AttachTo(Realm& realm) {
    GuildActivityDesk& desk = realm.Make<GuildActivityDesk>();
    AttachTo(realm.Server(), desk);
    realm.Steps(desk);
    return true;
}

}  // namespace realm
