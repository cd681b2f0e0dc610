/*
 * Fills ChatBarNeighbours' callbacks with lambdas that look up the scene, the hero and the
 * operation box at each call, so they hold no pointer that a scene change could outdate.
 */
#include "ChatBarStartup.h"

#include "hud/chat/ChatBarNeighbours.h"
#include "ui/operation/GeneralOperationBox.h"
#include "world/CharacterFms.h"
#include "world/Hero.h"
#include "world/SceneController.h"

namespace {

Hero* CurrentHero() {
    SceneController* controller = SceneController::instance();
    return controller ? controller->hero() : nullptr;
}

}  // namespace

void InstallChatBarStartup() {
    ChatBarNeighbours::currentScene = []() -> const ScenePo* {
        return SceneController::curScenePo ? &*SceneController::curScenePo : nullptr;
    };
    ChatBarNeighbours::heroStatus = []() -> std::optional<std::int32_t> {
        Hero* hero = CurrentHero();
        // An empty optional means there is no hero or no fms, which a plain status number such as
        // 0 could not tell apart.
        if (!hero || !hero->fms) return std::nullopt;
        return hero->fms->currentStatus();
    };
    ChatBarNeighbours::setHeroStatus = [](std::int32_t status) {
        Hero* hero = CurrentHero();
        if (hero && hero->fms) hero->fms->changeStatus(status, false);
    };
    ChatBarNeighbours::hideOperationBox = [] { GeneralOperationBox::Hide(); };
}
