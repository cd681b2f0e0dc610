#pragma once

// The sworn NPC's three entries: each checks the team and the group in order, tips the first
// refusal, and otherwise opens its screen, answering whether it did (the dialog then closes).
struct SwornNpcEntries {
    static constexpr int kMinCopper = 50000;
    static constexpr int kMaxMembers = 10;

    static bool FormSworn();
    static bool AddSwornMember();
    static bool ManageSworn();
};
