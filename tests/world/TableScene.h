/*
 * Stands in for the scene's character registry with a map from id to handle and a vector of the
 * same ids, which gives iteration its order. Adding and removing change both together, while
 * lookups and listings skip a character that is destroyed or marked so. A hero's entry is
 * recorded, then moves the hero already there or builds one and registers it.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "host/scene/Transform.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/Player.h"
#include "world/scene/SceneCharacters.h"

// A character table as the scene controller keeps one: insertion order, an entry whose character
// is gone counts as absent. The hero's record entering builds a Hero at the position.
class TableScene : public SceneCharacters {
public:
    std::int32_t hero = 0;
    // Ids in insertion order, and the entries by id.
    std::vector<std::int32_t> order;
    std::unordered_map<std::int32_t, host::Handle<Character>> entries;
    std::vector<std::shared_ptr<CharacterVo>> heroRecords;

    std::int32_t heroUid() const override { return hero; }
    // A disposed character is flagged before its object goes, so both the handle and the flag are
    // tested.
    Character* getCharacter(std::int32_t id) override {
        const auto found = entries.find(id);
        if (found == entries.end()) return nullptr;
        const host::Handle<Character>& character = found->second;
        return character && !character->hasDestroyed ? &*character : nullptr;
    }
    // The record must be set beforehand, since the id comes from it. A living holder of the id
    // stays and the newcomer is ignored; a dead one is replaced in its old place, so no id enters
    // the order twice.
    void addCharacter(Character& character) override {
        const std::int32_t id = character.characterVo->id;
        const auto [at, added] = entries.try_emplace(id, host::Handle<Character>(character));
        if (added) {
            order.push_back(id);
        } else if (!at->second || at->second->hasDestroyed) {
            at->second = host::Handle<Character>(character);
        }
    }
    // Erasing from the order relies on the id being there, which holds while ids enter both
    // containers through addCharacter.
    void delCharacter(std::int32_t id) override {
        const auto found = entries.find(id);
        if (found == entries.end()) return;
        if (found->second && !found->second->hasDestroyed) found->second->dispose();
        entries.erase(found);
        order.erase(std::find(order.begin(), order.end(), id));
    }
    void clear() {
        order.clear();
        entries.clear();
    }
    // Counts dead entries too, so it can exceed the size of characters().
    std::size_t characterCount() const override { return entries.size(); }
    std::vector<Character*> characters() override {
        std::vector<Character*> living;
        for (const std::int32_t id : order) {
            if (Character* character = getCharacter(id)) living.push_back(character);
        }
        return living;
    }
    void onHeroEnter(std::shared_ptr<CharacterVo> characterVo, const glm::vec3& position,
                     const glm::vec3&) override {
        heroRecords.push_back(characterVo);
        if (Character* existing = getCharacter(characterVo->id)) {
            existing->Trans().SetPosition(position);
            return;
        }
        auto& object = host::GameObject::Create("hero");
        object.GetTransform().SetPosition(position);
        Hero& made = object.AddComponent<Hero>();
        // The record goes in before registration, which reads the id from it.
        made.characterVo = std::move(characterVo);
        addCharacter(made);
    }
};
