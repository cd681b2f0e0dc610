/*
 * Gives names to plain int32 codes, so fields of world records compare with them directly, without
 * casts. The three groups reuse the same numbers: 7 is AIRWALL as a kind, STATE_DIE as a motion
 * state and PARKOUR_AUTOBUFF as a monster sub-kind. A bare value therefore means nothing until it
 * is known which field it came from.
 */
#pragma once

#include <cstdint>

// Entity kinds, motion states and monster sub-kinds of world records.
struct RoleType {
    // Kinds (CharacterVo::type). 4 and 8 have no name: the server sends them and nothing builds them.
    static constexpr std::int32_t STORY_ROLE = 0;
    static constexpr std::int32_t MONSTER = 1;
    static constexpr std::int32_t NPC = 2;
    static constexpr std::int32_t PLAYER = 3;
    static constexpr std::int32_t CHEST = 5;
    static constexpr std::int32_t COLLECTION = 6;
    static constexpr std::int32_t AIRWALL = 7;
    static constexpr std::int32_t AIRWALL_FAKE = 9;
    static constexpr std::int32_t TRAJECTORY = 10;
    static constexpr std::int32_t KNIGHT = 11;
    static constexpr std::int32_t MIRROR = 12;
    static constexpr std::int32_t ROBOT = 13;
    static constexpr std::int32_t PET = 14;
    static constexpr std::int32_t CASHCARRIER = 15;
    // Far outside the run of the other kinds, so a kind cannot serve as an index into a small
    // dense array.
    static constexpr std::int32_t TREASURE = 900;

    // Motion states (CharacterVo::state).
    static constexpr std::int32_t STATE_STAND = 0;
    // WeddingCar::Start resumes the walk to targetPos when a record arrives already in this state.
    static constexpr std::int32_t STATE_MOVE = 1;
    static constexpr std::int32_t STATE_JUMP1 = 2;
    static constexpr std::int32_t STATE_JUMP2 = 3;
    static constexpr std::int32_t STATE_JUMP3 = 4;
    static constexpr std::int32_t STATE_JUMP4 = 5;
    static constexpr std::int32_t STATE_JUMP_DOWN = 6;
    // HeroTest::addModelObj checks this state to put a freshly attached model straight into its
    // death status.
    static constexpr std::int32_t STATE_DIE = 7;

    // Monster sub-kinds (the monster table's subType).
    static constexpr std::int32_t MONSTER_ORDINARY = 1;
    static constexpr std::int32_t MONSTER_ELITE = 2;
    static constexpr std::int32_t MONSTER_BOSS = 3;
    static constexpr std::int32_t FLAG_MONSTER = 4;
    static constexpr std::int32_t RANDOOM_BOX_MONSTER = 5;
    static constexpr std::int32_t PARKOUR_EFFECT = 6;
    static constexpr std::int32_t PARKOUR_AUTOBUFF = 7;
    static constexpr std::int32_t BOX_ZIYUAN = 8;
    static constexpr std::int32_t SCENE_EFFECT = 9;
    static constexpr std::int32_t MONSTER_CLAN_BOSS = 10;
    static constexpr std::int32_t DEFEND_TARGET = 11;
    static constexpr std::int32_t GEAR = 12;
    static constexpr std::int32_t ATMOSPHERE_NPC = 13;
    static constexpr std::int32_t EVENT_COLLECTION = 14;
};
