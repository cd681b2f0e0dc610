/*
 * Reads the guild activities' three switches and, when the main one is set, builds their desk,
 * configures it and puts it on the realm.
 */
#include "realm/guildwar/GuildActivityOptions.h"

#include "realm/Realm.h"
#include "realm/script/OptionText.h"

namespace realm {

bool GuildActivityOptions::Take(int& i, int, char** argv, std::string&) {
    return TakeFlag(argv[i], {{"--guild-activities", &activities},
                              {"--guild-boss-preview-first", &previewFirst},
                              {"--guild-boss-lost", &fightLost}});
}

bool GuildActivityOptions::AttachTo(Realm& realm) {
    // Without the main switch no desk is made, so the preview and lost switches do nothing alone.
    if (!activities) return true;
    GuildActivityDesk& desk = realm.Make<GuildActivityDesk>();
    desk.SetPrintRequests(true);
    desk.SetPreviewFirst(previewFirst);
    desk.SetFightLost(fightLost);
    desk.AttachTo(realm.Server());
    realm.Steps(desk);
    return true;
}

}  // namespace realm
