#pragma once

#include "host/mvc/Command.h"

// Turns the dungeon notifications that need a request or a teardown into actions: entering and
// leaving, the party's ready check, a pass-layer dungeon at an NPC, and closing every dungeon screen
// when the player leaves a dungeon. Keeps nothing between notifications.
class MainDungeonCommand : public host::Command {
public:
    static constexpr const char* NAME = "MainDungeonCommand";

    void Execute(const host::Notification& notification) override;

    // Closes the item tip and every dungeon screen, in the order the screens expect.
    static void Teardown();
};
