#include "hud/TouchAreaController.h"

void TouchAreaController::init(host::Camera*, host::RectTransform&, host::RectTransform&,
                               host::RectTransform&, host::RectTransform&) {}

bool TouchAreaController::isInBG(const glm::vec2&) const { return false; }
