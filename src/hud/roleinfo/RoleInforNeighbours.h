#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "features/companions/TovanVO.h"

// What the role widget asks of the subsystems that are not built beside it yet: the companion
// model, the dungeon model's novice figures, the
// wedding parade and spectator checks and the hero's battle wrapper. Each subsystem installs its
// answer when its classes are registered; one nobody installed answers as if there were nothing
// there: no companion, no novice dungeon, no parade.
struct RoleInforNeighbours {
    // The companion now in battle.
    static inline std::function<std::optional<TovanVO>()> curFightingTovan;
    static inline std::function<int(const TovanVO&)> getTovanLevel;
    // Seconds until a companion revives while its revive record runs; none otherwise.
    static inline std::function<std::optional<float>(std::int64_t tovanId)> tovanReviveSeconds;
    static inline std::function<bool()> tovanRedPoint;
    // The three companion requests the widget makes once bound (19102, 19121, 19124).
    static inline std::function<void()> requestTovanState;
    static inline std::function<bool()> isInNewBieDungeon;
    static inline std::function<int()> newBieFakeLv;
    static inline std::function<std::int64_t()> newBieFakePower;
    static inline std::function<bool()> isWitnessABattle;
    // True when the player parades at a wedding; the model shows its own tip.
    static inline std::function<bool()> weddingParadeCheckWithTip;
    // Clears the hero's friend target and selects the hero; false when there is no battle wrapper.
    static inline std::function<bool()> selectHeroAsFriend;

    static std::optional<TovanVO> FightingTovan() {
        return curFightingTovan ? curFightingTovan() : std::nullopt;
    }
    static int TovanLevel(const TovanVO& vo) { return getTovanLevel ? getTovanLevel(vo) : 1; }
    static std::optional<float> TovanReviveSeconds(std::int64_t id) {
        return tovanReviveSeconds ? tovanReviveSeconds(id) : std::nullopt;
    }
    static bool TovanRedPoint() { return tovanRedPoint && tovanRedPoint(); }
    static bool InNewBieDungeon() { return isInNewBieDungeon && isInNewBieDungeon(); }
    static bool WitnessABattle() { return isWitnessABattle && isWitnessABattle(); }
    static bool WeddingParade() { return weddingParadeCheckWithTip && weddingParadeCheckWithTip(); }
    static void ResetForTests() {
        curFightingTovan = {};
        getTovanLevel = {};
        tovanReviveSeconds = {};
        tovanRedPoint = {};
        requestTovanState = {};
        isInNewBieDungeon = {};
        newBieFakeLv = {};
        newBieFakePower = {};
        isWitnessABattle = {};
        weddingParadeCheckWithTip = {};
        selectHeroAsFriend = {};
    }
};
