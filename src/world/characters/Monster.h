#pragma once

#include <cstdint>
#include <string>

#include "core/records/NewMonsterPo.h"
#include "host/scene/Object.h"
#include "world/characters/Character.h"

namespace host {
class NavMeshAgent;
}

// Every spawned monster record: ordinary, elite and boss monsters, flags, gears, defend targets
// and escort carts. It greets, chatters in battle, makes its entrance, rages and dies by its row.
class Monster : public Character {
public:
    // The monster table's row the monster was built from.
    NewMonsterPo monsterPo;
    // Game time of the last line or chatter roll.
    float talkTime = 0;
    // An escort cart's own agent.
    host::Handle<host::NavMeshAgent> cashCarrierAgent;

    // Kinds of the row's talk groups.
    static constexpr int Init = 1;
    static constexpr int HpUnder = 2;
    static constexpr int LockHero = 3;
    static constexpr int BattleRandom = 4;

    void addModelObj(host::GameObject& model, const glm::vec3& pos, const glm::vec3& rotation,
                     bool isCamera) override;
    void die() override;
    void dispose() override;
    void violent(bool bol) override;

    // A line of the talk group of that kind, for 3 s.
    void showChatMsg(int type);
    // Kind 2 speaks while the hp percentage is below the value; kinds 1, 3 and 4 at once.
    void checkConditions(int type, const std::string& value);
    void changeMat(const std::string& matName);
    void addMonsterDustEffect();
    // Bosses and clan bosses.
    bool isBoss() const;

    // The red of the rage and the size it grows to over a second.
    static constexpr float ViolentRed = 114.0f / 255.0f;
    static constexpr float ViolentScale = 2;
    static constexpr float ChatterSeconds = 5;
    // At or under this hp percentage a monster no longer chatters.
    static constexpr std::int64_t ChatterHpFloor = 30;

protected:
    void Start() override;
    void Update() override;

private:
    void startDebut(const std::string& effect);
};
