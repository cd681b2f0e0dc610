#pragma once

class Character;

// The gathering rules a tap and the hero's standing place ask about.
class SceneControllerMgr {
public:
    SceneControllerMgr() = delete;

    // Whether the tap effect plays on a tapped gather object; the walk to it starts either way.
    static bool canCollet(Character& character);
    // Picks up the buff objects under the hero: each asks the server for its gathering.
    static void checkAutoBuff();

    static constexpr float kAutoBuffRadius = 1.0f;
};
