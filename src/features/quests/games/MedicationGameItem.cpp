/*
 * Lets the finger carry one ingredient and reports touches to the game through its callbacks. The
 * state field decides everything: while it is kFree, pointer events move the item and a release
 * resets it; once the game sets kTaken, they no longer move or reset it.
 */
#include "features/quests/games/MedicationGameItem.h"

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/ScreenPoints.h"
#include "ui/screen/UIManager.h"

void MedicationGameItem::Start() {
    // Recorded before Reset, which moves the item to this place.
    initPos = GetTransform().LocalPosition();
    page = GetGameObject().GetComponent<host::Image>();
    if (host::GameObject* icon = GetGameObject().FindChild("Icon")) img = icon->GetComponent<host::Image>();
    uiCamera = UIManager::uiCamera();
    started_ = true;
    Reset();
}

void MedicationGameItem::Reset() {
    state = kFree;
    GetTransform().SetLocalPosition(initPos);
    GetTransform().SetLocalScale(glm::vec3(1, 1, 1));
    if (host::Image* wrapper = page.Get()) wrapper->SetEnabled(true);
}

void MedicationGameItem::OnPointerDown(host::PointerEventData& data) {
    // Called ahead of the state test, so touching a taken ingredient also hides the hint.
    if (onPointerDown) onPointerDown();
    isPointerDown = true;
    if (state != kFree) return;
    MoveUnderFinger(data);
    GetTransform().SetLocalScale(glm::vec3(kPressedScale, kPressedScale, kPressedScale));
    // The icon alone goes with the finger.
    if (host::Image* wrapper = page.Get()) wrapper->SetEnabled(false);
}

void MedicationGameItem::OnPointerUp(host::PointerEventData&) {
    isPointerDown = false;
    // An item taken during the drag must not be reset on release: that would make it free again
    // and undo its shrinking.
    if (state == kFree) Reset();
}

void MedicationGameItem::OnDrag(host::PointerEventData& data) {
    if (isPointerDown && state == kFree) MoveUnderFinger(data);
}

void MedicationGameItem::MoveUnderFinger(const host::PointerEventData& data) {
    const glm::vec2 screen = host::ScreenPoints::PointerScreenPosition(data);
    std::optional<glm::vec3> world =
        host::ScreenPoints::ScreenToWorldPoint(uiCamera.Get(), glm::vec3(screen, 0));
    // With no world point for the finger, the item stays where it was.
    if (!world) return;
    world->z = 0;
    GetTransform().SetPosition(*world);
}

// An unknown item, or one without a sprite, leaves the present icon in place.
void MedicationGameItem::setIcon(std::int32_t itemId) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    host::Image* icon = img.Get();
    if (!row || !icon) return;
    if (std::optional<host::Sprite> sprite = row->GetItemIcon()) icon->sprite = *sprite;
}
