#include "realm/guildwar/GuildWarOptions.h"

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

}  // namespace realm
