#pragma once

#include "core/seam/Seam.h"

// What the stored settings ask of the subsystems that apply them but sit above them or are not
// built yet; an empty entry means that neighbour is absent, and the setting is only stored.
struct SettingProxySeams : SeamOwner<SettingProxySeams> {
    // The orbit camera glides to this far distance (the far view switched on or off); absent: no
    // orbit camera.
    Seam<void(float distance)> setCameraDistance{this, "setCameraDistance", Provider::OrbitCamera};
    // Combat's effect count level, which scales how far away its effects thin out; absent: left as
    // it is.
    Seam<void(float level)> setEffectCountLevel{this, "setEffectCountLevel", Provider::Combat};
};
