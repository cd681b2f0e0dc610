/*
 * Sets the HUD hooks that need the asset loader or the scene: sprite loading for the mini map, and
 * the hero's status for the chat bar. The hero is looked up at each call, since it can be absent.
 */
#include "hud/HudStartup.h"

#include "assets/ResourcesMgr.h"
#include "hud/chat/ChatBarSeams.h"
#include "hud/minimap/MiniMapSeams.h"
#include "world/SceneSeams.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

Hero* CurrentHero() {
    SceneController* controller = SceneController::instance();
    return controller ? controller->hero() : nullptr;
}

// The chat bar reads and sets the hero's status.
void FillChatBar() {
    ChatBarSeams& bar = ChatBarSeams::Instance();
    bar.heroStatus = []() -> std::optional<std::int32_t> {
        Hero* hero = CurrentHero();
        // nullopt keeps "no hero to ask" apart from every status number.
        if (!hero || !hero->fms) return std::nullopt;
        return hero->fms->currentStatus();
    };
    bar.setHeroStatus = [](std::int32_t status) {
        Hero* hero = CurrentHero();
        // Without a hero or its fms the request is dropped, and the caller isn't told.
        if (hero && hero->fms) hero->fms->changeStatus(status, false);
    };
}

}  // namespace

void InstallHudNeighbours() {
    MiniMapSeams::Instance().loadSpriteSync = [](const std::string& folder, const std::string& name) {
        return ResourcesMgr::getInstance().loadSpriteSync(folder, name);
    };
    FillChatBar();
}
