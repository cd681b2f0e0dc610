#pragma once

// The dungeon model, so far only the question other subsystems ask of it: whether the player is
// in the novice dungeon.
class MainDungeonProxy {
public:
    // The current scene is the one named by the first "|" field of system parameter 373.
    static bool isInNewBieDungeon();
};
