#pragma once

#include <cstdint>
#include <string>

#include "core/records/NewMonsterPo.h"
#include "host/scene/Object.h"
#include "world/characters/Character.h"

namespace host {
class WaypointMover;
}

// Everything of the world that a monster-table row describes but that is not a monster: talking
// NPCs, chests, collectables, air walls, scene effects, robot followers and the treasure drops that
// fly to the hero. Patrols and the parade's cars derive from it.
class NPC : public Character {
public:
    // The monster table's row the NPC was built from.
    NewMonsterPo monsterPo;
    // The hero, for robot followers.
    host::Handle<Character> master;
    // The hero has just come within the talk radius (cleared at the next check).
    bool isInRect = false;
    // The collection marker was asked for (never cleared).
    bool isLoadCollectionEffect = false;
    // A treasure drop landed and now flies to the hero.
    bool treasureFly = false;
    // Horizontal distance to the hero at the last talk check.
    float lastDist = 100;
    host::Handle<host::WaypointMover> navMove;
    std::string wayPath;
    // Visibility of the scripted event objects.
    bool m_show = false;
    bool m_airShow = true;
    bool m_hasShow = false;

    // The quality-1 members of the treasure effect ranges.
    static constexpr std::int32_t EffectDrop = 150105;
    static constexpr std::int32_t EffectFly = 150110;
    static constexpr std::int32_t EffectIn = 150115;

    void addModelObj(host::GameObject& model, const glm::vec3& pos, const glm::vec3& rotation,
                     bool isCamera) override;
    void dispose() override;

    // Walks round the scene's path object of that name, for good; nothing when the scene lacks it.
    void doWayPath(const std::string& pathsWay);
    // The idle variation, again 6 to 10 s later while the NPC stays idle.
    void playIdle2();
    // A chest of the hero's own camp is not for the hero.
    bool checkChestHide() const;
    // The operation box's finish: 0.1 s later the hero walks to the NPC and collects it.
    void clickEventCollect(std::int32_t targetUid, std::int32_t taskId);

    // The talk radius and the horizontal distance to the hero it is measured by.
    static constexpr float TalkDistance = 5;

protected:
    void Start() override;
    void Update() override;

    // The hero in the scene, none without one.
    static Character* localPlayer();
    // Horizontal distance to the hero; none without one.
    float distanceToHero() const;

private:
    void startTreasureDrop();
    void updateEventObjects(float distance);
    void updateTreasureFly();
    void updateTalk(float distance);
    void updateEventCollection(float distance);
    void updateCollectionMarker(float distance);
    // The collect marker effect (a dust effect of its own).
    host::Handle<host::GameObject> collectionEffect_;
};
