#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

class Character;
class CharacterVo;

// The scene's table of characters by world id, as the registry and the spawn messages reach it.
// The scene controller holds the table and installs itself (CharacterMgr::setScene) while it lives;
// with none installed there is no scene and the registry and the spawn messages do nothing.
class SceneCharacters {
public:
    virtual ~SceneCharacters() = default;

    // The hero's world id (0 before the server named it).
    virtual std::int32_t heroUid() const = 0;
    // The hero when the id is the hero's, else the table's entry; nullptr when absent or destroyed.
    virtual Character* getCharacter(std::int32_t id) = 0;
    // Registers the character under its record's id; an id already present keeps its first entry,
    // but an entry whose character is gone counts as absent (it is replaced).
    virtual void addCharacter(Character& character) = 0;
    // Disposes the character of that id and drops its entry.
    virtual void delCharacter(std::int32_t id) = 0;
    // The number of entries of the table.
    virtual std::size_t characterCount() const = 0;
    // The living characters of the table in table order.
    virtual std::vector<Character*> characters() = 0;
    // The hero's own spawn record: creates the hero or moves it.
    virtual void onHeroEnter(std::shared_ptr<CharacterVo> characterVo, const glm::vec3& position,
                             const glm::vec3& rotation) = 0;
};
