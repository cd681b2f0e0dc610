#pragma once

#include <cstdint>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

class Character;
class CharacterVo;
class Hero;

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
    // Builds the hero (hidden) and loads its model; once the model is there it is placed, shown,
    // takes the after-entry road when the main HUD is open and announces the world entry. A model
    // that does not load is logged and the hero stays hidden.
    static Hero& createHero(std::shared_ptr<CharacterVo> characterVo, const glm::vec3& position,
                            const glm::quat& rotation, bool setCameraTarget);

    static void loadModel(const CharacterVo& characterVo, Character& character);
};
