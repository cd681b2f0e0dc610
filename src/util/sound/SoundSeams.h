#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/seam/Seam.h"
#include "util/sound/SoundUtil.h"

namespace host {
class GameObject;
}

// What sound playback reads of the subsystems above it: the stored settings, the resource
// manager's clip loads, the world scene's two sound roots and its music, and combat's own effect
// sounds. An empty entry answers "none": no settings (so nothing that checks them plays), no clip,
// no root.
struct SoundSeams : SeamOwner<SoundSeams> {
    // The sound part of the stored settings record; absent: no settings.
    Seam<std::optional<SoundUtil::Settings>()> settings{this, "settings", Provider::Settings};
    // The resource manager's load of a named asset (folder, type, name, bundle prefix); the answer
    // (nullptr when it failed or is no clip) comes later on the main thread. Absent: nothing loads.
    Seam<void(const std::string& folder, SoundUtil::AssetType type, const std::string& name,
              const std::string& prefix, SoundUtil::ClipCallback done)>
        loadTemplateAsync{this, "loadTemplateAsync", Provider::Assets};
    // The resource manager's cached load by resource id, and the release of its bundle.
    Seam<void(std::int32_t resId, bool clear, SoundUtil::ClipCallback done)> getTemplateAsync{
        this, "getTemplateAsync", Provider::Assets};
    Seam<void(std::int32_t resId)> unloadAssetbundle{this, "unloadAssetbundle", Provider::Assets};
    // The world scene's sound root (type 3) and NPC-speaker root (type 5); absent or none: no
    // scene.
    Seam<host::GameObject*()> soundRoot{this, "soundRoot", Provider::World};
    Seam<host::GameObject*()> npcSpeakerRoot{this, "npcSpeakerRoot", Provider::World};
    // The music name of the current scene record; absent: none.
    Seam<std::string()> sceneMusic{this, "sceneMusic", Provider::World};
    // Combat's effect sounds on or off; absent: nothing to switch.
    Seam<void(bool on)> setCombatSounds{this, "setCombatSounds", Provider::Combat};
};
