#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

// A buff on an entity as the server reports it.
struct ServerBuffVo {
    std::int64_t buffUid = 0;
    std::int32_t bufftid = 0;
    std::int32_t stack = 0;
    std::int32_t param = 0;
    std::int32_t leftTime = 0;
};

// The client's record of one entity of the current world. The scene protocol fills it and keeps it
// current in place; its character holds it for its lifetime. Positions in metres, speeds in metres
// a second, facings in degrees of yaw.
class CharacterVo {
public:
    std::int32_t id = 0;
    std::int32_t lv = 0;
    std::int32_t gendar = 0;
    std::int32_t type = 0;
    std::int32_t modelAvatar = 0;
    std::int32_t weaponAvatar = 0;
    std::int32_t wingAvatar = 0;
    std::int32_t bodyDressId = 0;
    std::int32_t horseDressId = 0;
    std::int32_t wingDressId = 0;
    std::int32_t weaponDressId = 0;
    std::int32_t faceDressId = 0;
    std::int32_t lastBodyDressId = 0;
    std::int32_t lastHorseDressId = 0;
    std::int32_t lastWingDressId = 0;
    std::int32_t lastWeaponDressId = 0;
    std::int32_t clanId = 0;
    std::int32_t anger = 0;
    std::int32_t batHp = 0;
    std::int32_t batHpMax = 0;
    std::string guildName;
    std::int64_t roleId = 0;
    std::int32_t title = 0;
    std::string titleName;
    std::int32_t titleNo = 0;
    std::int32_t horseResourceId = 0;
    glm::vec3 origPos{0, 0, 0};
    glm::vec3 pos{0, 0, 0};
    glm::vec3 targetPos{0, 0, 0};
    bool isHide = false;
    float moveSpeed = 0;
    std::int32_t state = 0;
    std::int32_t camp = 0;
    std::int32_t grade = 0;
    std::int32_t pkMode = 0;
    std::int32_t joinCamp = 0;
    std::int32_t isLeader = 0;
    std::int32_t zjLv = 0;
    std::int32_t monsterTemplateId = 0;
    std::int32_t battleStatus = 0;
    std::int32_t heroId = 0;
    std::int32_t leaderId = 0;
    std::int32_t interval = 0;
    std::int32_t robotId = 0;
    std::int32_t petId = 0;
    bool isCanSelect = false;
    bool isDebutShow = false;
    // Absent until a reader makes them (the spawn reader always makes buffs, gatherDic for players).
    std::optional<std::vector<ServerBuffVo>> buffs;
    std::optional<std::map<std::int32_t, std::int32_t>> gatherDic;
    std::string otherValue;
    float damageHeight = 0;
    std::int32_t treasureIndex = 0;
    std::int32_t treasureCount = 0;
    std::int32_t treasureQuality = 0;

    // A stored name with "_" anywhere reads as the localized "Default_Name" (server placeholder
    // names); the stored value is kept as it came.
    std::string name() const;
    void name(std::string value) { _name = std::move(value); }
    const std::string& storedName() const { return _name; }

    float direct() const { return _direct; }
    // A facing that is not a number (or infinite) would travel to the server and back: kept out.
    void direct(float value) {
        if (std::isfinite(value)) _direct = value;
    }

    // Keeps the current body, mount, wing and weapon fashions as the last ones, then takes these.
    void setCurrentDress(std::int32_t body, std::int32_t horse, std::int32_t wing, std::int32_t weapon);
    void setLast();

private:
    std::string _name;
    float _direct = 0;
};
