/*
 * Treats a missing role record like a guild id of 0: no guild.
 */
#include "features/guild/GuildMembership.h"

#include "role/RoleInfoProxy.h"

bool GuildMembership::haveGuild() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role && role->roleBaseInfo().guildId > 0;
}
