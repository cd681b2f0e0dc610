#include "realm/guildwar/GuildActivityOptions.h"

#include "realm/script/OptionText.h"

namespace realm {

bool GuildActivityOptions::Take(int& i, int, char** argv, std::string&) {
    return TakeFlag(argv[i], {{"--guild-activities", &activities}});
}

void GuildActivityOptions::AttachTo(GameServer& server, GuildActivityDesk& desk) const {
    if (!activities) return;
    desk.SetPrintRequests(true);
    desk.AttachTo(server);
}

}  // namespace realm
