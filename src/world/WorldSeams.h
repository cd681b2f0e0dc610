#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}
class Character;

// What the world's characters and its tween controller use of subsystems built elsewhere (scene
// statics, cutscenes, combat, the item cells, the notifications). Each provider
// fills its entries when it registers; an empty entry means the neighbour is absent, and each
// caller then does what the world does without it (named at each entry).
struct WorldSeams : SeamOwner<WorldSeams> {
    // The running cutscene controller plays the camera path of that name (it logs a name it does
    // not have); absent: no cutscene controller runs.
    Seam<void(const std::string& name)> playCameraPath{this, "playCameraPath", Provider::Cutscenes};
    // The character's battle controller takes a move to the point (false refuses it); absent: every
    // move goes ahead.
    Seam<bool(Character&, const glm::vec3&)> battleMoveToPoint{this, "battleMoveToPoint", Provider::Combat,
                                                               true};
    // The joystick steers the hero (it then sends its own move reports); absent: it does not.
    Seam<bool()> isJoyStick{this, "isJoyStick", Provider::Combat};

    // The marriage model's name of a parade car (monster table id); absent: the table name stays.
    Seam<std::string(std::int32_t monsterTemplateId)> weddingCarName{this, "weddingCarName",
                                                                     Provider::Marriage};

    // An item cell with the item's frame and icon under the canvas of the "Game" layer (none when
    // it cannot be made), and its frame-and-icon fade; absent: no icon flies.
    Seam<host::GameObject*(std::int32_t itemId)> createItemCell{this, "createItemCell", Provider::ItemCells};
    Seam<void(host::GameObject& cell, float alpha, float seconds)> fadeItemCell{this, "fadeItemCell",
                                                                                Provider::ItemCells};
};
