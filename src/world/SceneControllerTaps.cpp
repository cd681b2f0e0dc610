// Taps on the world, the battle target's markers and the scene's transmit points.
#include "world/Character.h"
#include "world/SceneController.h"

void SceneController::setSelectTarger(Character*, bool) {}
void SceneController::ClearSelectEffect(bool) {}
void SceneController::HideOrShowSceneTransmit(bool) {}
std::optional<TransmitPo> SceneController::GetNearestTransmitPo() const { return std::nullopt; }
void SceneController::checkHerTransmitPos() {}
std::optional<TransmitPo> SceneController::toTransmitPoBySceneId(std::int32_t) { return std::nullopt; }
