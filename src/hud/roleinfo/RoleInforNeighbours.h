#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/companions/model/TovanVO.h"

#include "core/seam/Seam.h"

// What the role widget asks of the subsystems beside it that it may not include: the companion
// model, the dungeon model's novice figures, the wedding parade and spectator checks and the
// hero's battle wrapper. Each subsystem installs its
// answer when its classes are registered; one nobody installed answers as if there were nothing
// there: no companion, no novice dungeon, no parade.
struct RoleInforNeighbours : SeamOwner<RoleInforNeighbours> {
    // The companion now in battle.
    Seam<std::optional<TovanVO>()> curFightingTovan{this, "curFightingTovan", Provider::Companions};
    Seam<int(const TovanVO&)> getTovanLevel{this, "getTovanLevel", Provider::Companions};
    // Seconds until a companion revives while its revive record runs; none otherwise.
    Seam<std::optional<float>(std::int64_t tovanId)> tovanReviveSeconds{this, "tovanReviveSeconds",
                                                                        Provider::Companions};
    Seam<bool()> tovanRedPoint{this, "tovanRedPoint", Provider::Companions};
    // The three companion requests the widget makes once bound (19102, 19121, 19124).
    Seam<void()> requestTovanState{this, "requestTovanState", Provider::Companions};
    Seam<bool()> isInNewBieDungeon{this, "isInNewBieDungeon", Provider::Dungeons};
    Seam<int()> newBieFakeLv{this, "newBieFakeLv", Provider::Dungeons};
    Seam<std::int64_t()> newBieFakePower{this, "newBieFakePower", Provider::Dungeons};
    Seam<bool()> isWitnessABattle{this, "isWitnessABattle", Provider::Dungeons};
    // True when the player parades at a wedding; the model shows its own tip.
    Seam<bool()> weddingParadeCheckWithTip{this, "weddingParadeCheckWithTip", Provider::Marriage};
    // Clears the hero's friend target and selects the hero; false when there is no battle wrapper.
    Seam<bool()> selectHeroAsFriend{this, "selectHeroAsFriend", Provider::Combat};

    static std::optional<TovanVO> FightingTovan() {
        return Instance().curFightingTovan ? Instance().curFightingTovan() : std::nullopt;
    }
    static int TovanLevel(const TovanVO& vo) {
        return Instance().getTovanLevel ? Instance().getTovanLevel(vo) : 1;
    }
    static std::optional<float> TovanReviveSeconds(std::int64_t id) {
        return Instance().tovanReviveSeconds ? Instance().tovanReviveSeconds(id) : std::nullopt;
    }
    static bool TovanRedPoint() { return Instance().tovanRedPoint && Instance().tovanRedPoint(); }
    static bool InNewBieDungeon() { return Instance().isInNewBieDungeon && Instance().isInNewBieDungeon(); }
    static bool WitnessABattle() { return Instance().isWitnessABattle && Instance().isWitnessABattle(); }
    static bool WeddingParade() {
        return Instance().weddingParadeCheckWithTip && Instance().weddingParadeCheckWithTip();
    }
};
