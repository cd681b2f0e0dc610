#pragma once

#include <cstdint>
#include <string>

#include "host/scene/GameObject.h"
#include "host/scene/Object.h"

// What a screen asks the model viewer to show of a player: the body model, the dresses, the weapon
// and the career's animator set. The caller fills a copy per request; the factory puts the model
// instance it built into Model.
struct ModelVariable {
    // Names the requesting screen; read by nobody.
    std::string Source;
    std::int32_t ModelAvatar = -1;
    std::int32_t WeaponAvatar = -1;
    std::int32_t CareerId = -1;
    std::int32_t bodyDressId = 0;
    std::int32_t faceDressId = 0;
    std::int64_t id = 0;
    bool ShowShadows = false;
    // Shows the picture only 40 frames after the model was placed.
    bool ShowMirror = false;
    host::Handle<host::GameObject> Model;
    // The model's yaw on the stage, in degrees.
    float rotation = 0;
    // Turns the stage to face the current camera.
    bool setParentRotation = true;
};
