#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/companions/model/TovanVO.h"

#include "core/seam/Seam.h"

// What the role widget asks of the subsystems beside it that it may not include: the wedding
// parade check, which the marriage installs when its classes are registered; without it nobody
// parades. The companion model is one the HUD links: the widget's questions to it are below.
struct RoleInforSeams : SeamOwner<RoleInforSeams> {
    // True when the player parades at a wedding; the model shows its own tip.
    Seam<bool()> weddingParadeCheckWithTip{this, "weddingParadeCheckWithTip", Provider::Marriage};

    // The companion now in battle; none without one or without the companion model.
    static std::optional<TovanVO> FightingTovan();
    static int TovanLevel(const TovanVO& vo);
    // Seconds until a companion revives while its revive record runs; none otherwise.
    static std::optional<float> TovanReviveSeconds(std::int64_t id);
    static bool TovanRedPoint();
    // The three companion requests the widget makes once bound (19102, 19121, 19124).
    static void RequestTovanState();
    static bool WeddingParade() { return Instance().weddingParadeCheckWithTip(); }
};
