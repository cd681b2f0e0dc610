#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/companions/model/TovanVO.h"

#include "core/seam/Seam.h"

// What the role widget asks of the subsystems beside it that it may not include: the companion
// model, and the wedding parade check. Each subsystem installs its
// answer when its classes are registered; one nobody installed answers as if there were nothing
// there: no companion, no parade.
struct RoleInforSeams : SeamOwner<RoleInforSeams> {
    // The companion now in battle.
    Seam<std::optional<TovanVO>()> curFightingTovan{this, "curFightingTovan", Provider::Companions};
    Seam<int(const TovanVO&)> getTovanLevel{this, "getTovanLevel", Provider::Companions, 1};
    // Seconds until a companion revives while its revive record runs; none otherwise.
    Seam<std::optional<float>(std::int64_t tovanId)> tovanReviveSeconds{this, "tovanReviveSeconds",
                                                                        Provider::Companions};
    Seam<bool()> tovanRedPoint{this, "tovanRedPoint", Provider::Companions};
    // The three companion requests the widget makes once bound (19102, 19121, 19124).
    Seam<void()> requestTovanState{this, "requestTovanState", Provider::Companions};
    // True when the player parades at a wedding; the model shows its own tip.
    Seam<bool()> weddingParadeCheckWithTip{this, "weddingParadeCheckWithTip", Provider::Marriage};

    static std::optional<TovanVO> FightingTovan() { return Instance().curFightingTovan(); }
    static int TovanLevel(const TovanVO& vo) { return Instance().getTovanLevel(vo); }
    static std::optional<float> TovanReviveSeconds(std::int64_t id) {
        return Instance().tovanReviveSeconds(id);
    }
    static bool TovanRedPoint() { return Instance().tovanRedPoint(); }
    static bool WeddingParade() { return Instance().weddingParadeCheckWithTip(); }
};
