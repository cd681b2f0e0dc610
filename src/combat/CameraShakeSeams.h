#pragma once

#include "core/seam/Seam.h"

// The camera controller leaves the camera alone for the seconds of a combat shake; absent: nothing
// places the camera, so the shake needs no pause.
struct CameraShakeSeams : SeamOwner<CameraShakeSeams> {
    Seam<void(float seconds)> holdCameraForShake{this, "holdCameraForShake", Provider::OrbitCamera};
};
