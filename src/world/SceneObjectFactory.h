#pragma once

#include <cstdint>
#include <memory>

class Character;
class CharacterVo;

// The builder of world objects. What is here: the wedding ids and the model load every character
// gets; the builders of each kind come with the character registry.
class SceneObjectFactory {
public:
    // Monster table ids of the wedding parade's cars, and of all its NPCs (cars included).
    static bool isWeddingCar(std::int32_t id) { return id >= 201003911 && id <= 201003916; }
    static bool isWeddingNPC(std::int32_t id) { return id >= 201003911 && id <= 201003922; }

    // Loads the model template of the record's body avatar and hands a copy, at the origin, to the
    // character's addModelObj, unless the character is gone or disposed by then. A template that
    // does not load, or does not read as a template, leaves the character without a model.
    static void loadModel(const CharacterVo& characterVo, Character& character);
};
