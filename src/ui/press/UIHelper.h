#pragma once

#include <vector>

#include "host/scene/Object.h"

namespace host {
class GameObject;
class GraphicRaycaster;
}  // namespace host

// Whether the current touch lies on a screen element, asked before a touch turns the camera or
// walks the hero. The raycasters are found once and kept until reSet.
class UIHelper {
public:
    // The pointer is the first finger, else the mouse (screen pixels). Only the first raycaster
    // that hits anything counts. With a filterTarget, hits inside its
    // hierarchy (itself or below) do not count.
    static bool CheckRaycastGuiElements(host::GameObject* filterTarget = nullptr);
    static void reSet();

    // The raycasters in test order; empty before the first check (tests).
    static std::vector<host::GraphicRaycaster*> graphicRaycasterList();
};
