/*
 * Closes the ways-to-obtain window when a touch ends outside it. Update looks at the first touch,
 * and PointerPressedOverTip tests its point against the header and then the list before it runs
 * closeOnClick. The accessors call DeclareWidgets first, because the widget pointers start null,
 * and add the component they return if the object has none.
 */
#include "features/items/getway/GetWayView.h"

#include "host/input/Input.h"
#include "host/scene/GameObject.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RectTransformUtility.h"
#include "ui/screen/UIManager.h"

host::RectTransform& GetWayView::rectTransGetWayBg() {
    DeclareWidgets();
    return getWayBg->GetGameObject().GetOrAddComponent<host::RectTransform>();
}

host::RectTransform& GetWayView::rectTransPropTipBg() {
    DeclareWidgets();
    return propTipBg->GetGameObject().GetOrAddComponent<host::RectTransform>();
}

host::VerticalLayoutGroup& GetWayView::descLayout() {
    DeclareWidgets();
    return descLayoutObject->GetGameObject().GetOrAddComponent<host::VerticalLayoutGroup>();
}

void GetWayView::PointerPressedOverTip(const glm::vec2& screenPoint) {
    const host::Camera* camera = UIManager::uiCamera();
    if (host::RectTransformUtility::RectangleContainsScreenPoint(rectTransPropTipBg(), screenPoint, camera))
        return;
    if (host::RectTransformUtility::RectangleContainsScreenPoint(rectTransGetWayBg(), screenPoint, camera))
        return;
    // Copied first: closing destroys this view and its action with it.
    if (const auto close = closeOnClick) close();
}

void GetWayView::Update() {
    // Touches after the first are ignored, so a second finger cannot close the window.
    if (host::Input::touchCount() <= 0) return;
    const host::Touch first = host::Input::GetTouch(0);
    if (first.phase == host::TouchPhase::Ended) PointerPressedOverTip(first.position);
}
