#pragma once

// Whether the player is in a guild, from the role record's guild id: the least of the guild model
// that the chat screens and the envelopes ask for until the guild's own record joins.
struct GuildMembership {
    static bool haveGuild();
};
