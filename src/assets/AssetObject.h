#pragma once

#include <memory>
#include <string>

#include "host/bundle/Bundle.h"

// The kind of asset a caller expects; passed through every load, consulted by none.
enum class AssetType {
    AnimationClip = 0,
    AudioClip,
    AudioMixer,
    Font,
    GUISkin,
    Material,
    Mesh,
    Model,
    PhysicMaterial,
    Prefab,
    Scene,
    Script,
    TextAsset,
    Shader,
    Sprite,
    Texture,
    AnimatorController,
    AnimatorOverrideController,
};

// An asset taken out of a bundle. It stays valid after its bundle is freed.
using AssetObject = std::shared_ptr<host::TextAsset>;
