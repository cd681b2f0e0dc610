// Automatic path-finding: the hero walks by itself to a target in this scene or another one.
#include "world/Character.h"
#include "world/SceneController.h"

void SceneController::autoFindRoad(int, std::int32_t, std::int32_t, glm::vec3, std::int32_t, std::int32_t,
                                   std::any, std::string, bool, std::int32_t, std::int32_t) {}
void SceneController::doEnterScene(std::int32_t, std::int32_t, std::int32_t) {}
void SceneController::findFoadFinished() {}
void SceneController::resetHeroMove() {}
void SceneController::heroRunStop() {}
void SceneController::cancelHeroAllAction() {}
std::optional<std::vector<glm::vec3>> SceneController::getHeroFindPath() const { return std::nullopt; }
bool SceneController::getfollowState() const { return false; }
