#include "world/WorldSeamFills.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "assets/ResourcesMgr.h"
#include "host/scene/Transform.h"
#include "session/reconnect/ClientReconnect.h"
#include "ui/previewbuilders/PreviewSeams.h"
#include "ui/tips/TipsMsgBoxSeams.h"
#include "ui/util/Util_ZADSeams.h"
#include "util/kit/KitLiteSeams.h"
#include "util/sound/SoundSeams.h"
#include "world/SceneSeams.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/Player.h"
#include "world/gather/GatherSeams.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneItemRootController.h"
#include "world/scene/SelfRoleCopy.h"

namespace {

Hero* FillsHero() {
    SceneController* controller = SceneController::instance();
    return controller ? controller->hero() : nullptr;
}

// Scene sounds play under the scene's sound root, NPC speech under its NPC-speaker root, and the
// scene's music is its row's.
void FillSoundSeams() {
    SoundSeams& sound = SoundSeams::Instance();
    sound.soundRoot = [] { return SceneItemRootController::getRootByType(SceneItemRootType::Sound); };
    sound.npcSpeakerRoot = [] {
        return SceneItemRootController::getRootByType(SceneItemRootType::NpcSpeeker);
    };
    sound.sceneMusic = [] {
        return SceneController::curScenePo ? SceneController::curScenePo->music : std::string();
    };
}

}  // namespace

void FillWorldSeams() {
    FillSoundSeams();
    KitLiteSeams::Instance().currentSceneId = []() -> std::optional<std::int32_t> {
        const auto& scene = SceneController::curScenePo;
        return scene ? std::optional<std::int32_t>(scene->id) : std::nullopt;
    };
    // Previews of the role screens stand where the hero stands.
    PreviewSeams::Instance().heroLocalPosition = []() -> std::optional<glm::vec3> {
        Hero* hero = FillsHero();
        if (!hero) return std::nullopt;
        return hero->GetTransform().LocalPosition();
    };
    // The role screens show a copy of the hero as it stands.
    PreviewSeams::Instance().copySelfRole = []() -> host::GameObject* {
        Hero* hero = FillsHero();
        return hero ? &SelfRoleCopy::Make(hero->GetGameObject()) : nullptr;
    };
    // Screens dress the player character of a model in a role's parts.
    Util_ZADSeams::Instance().updateAvatar = [](host::GameObject& model, std::int32_t body,
                                                std::int32_t weapon, std::int32_t wing, std::int32_t horse,
                                                bool camouflaged, std::int32_t face, std::int32_t eyeSocket,
                                                std::int32_t eyeBall, std::int32_t mouth) {
        if (Player* player = model.GetComponent<Player>())
            player->updateAvatar(body, weapon, wing, horse, camouflaged, face, eyeSocket, eyeBall, mouth);
    };
    // A lost connection outside a world scene offers the way back to the login.
    ReconnectSeams::Instance().worldSceneLoaded = [] { return SceneController::instance() != nullptr; };
    // The notice box reads the current scene every frame.
    TipsMsgBoxSeams::Instance().currentSceneId = []() -> std::optional<std::int32_t> {
        if (!SceneController::curScenePo) return std::nullopt;
        return SceneController::curScenePo->id;
    };
}
