#pragma once

#include <memory>
#include <optional>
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
using AssetObject = std::shared_ptr<host::Asset>;

// The bundle kind an asynchronous load asks for: the kinds a bundle keeps apart from its texts
// (a texture and a template of one name may share a bundle); any other type takes the first asset
// of the name.
inline std::optional<host::AssetKind> BundleKindOf(AssetType type) {
    switch (type) {
        case AssetType::Texture:
            return host::AssetKind::Texture;
        case AssetType::Material:
            return host::AssetKind::Material;
        case AssetType::AudioClip:
            return host::AssetKind::AudioClip;
        case AssetType::AnimatorController:
            return host::AssetKind::AnimatorController;
        case AssetType::AnimatorOverrideController:
            return host::AssetKind::AnimatorOverrideController;
        default:
            return std::nullopt;
    }
}
