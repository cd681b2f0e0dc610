/*
 * Tests each primary press against the background rectangle, using the interface camera, and hands
 * the result to the callback; until a callback and a background are set, presses are ignored.
 */
#include "features/companions/window/TovanSkillTips.h"

#include "host/input/Input.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RectTransformUtility.h"
#include "ui/screen/UIManager.h"

void TovanSkillTips::Update() {
    DeclaredView::Update();
    if (!host::Input::GetMouseButtonDown(0) || !callback || !image_bg) return;
    const auto* rect = image_bg->GetGameObject().GetComponent<host::RectTransform>();
    const bool inside = rect && host::RectTransformUtility::RectangleContainsScreenPoint(
                                    *rect, host::Input::mousePosition(), UIManager::uiCamera());
    // The callback may close and destroy the tip.
    const std::function<void(bool)> report = callback;
    // Nothing may touch the tip's members after this call.
    report(inside);
}
