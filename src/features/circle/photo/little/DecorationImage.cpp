/*
 * Lets a sticker be dragged, turned, resized, flipped and deleted by pointer. OnBound connects the
 * picture, the corner handle and the two buttons to the gesture methods, and Start lays the frame
 * and handles around the picture. Both drags convert the pointer from canvas to screen points
 * first, so that it can be compared with positions seen through the interface camera.
 */
#include "features/circle/photo/little/DecorationImage.h"

#include <cmath>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RectTransformUtility.h"
#include "host/widgets/Selectable.h"
#include "ui/effects/DragEvents.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"

namespace {

host::RectTransform& RectOf(host::GameObject& object) {
    return object.GetOrAddComponent<host::RectTransform>();
}

glm::vec2 FingerOnScreen(glm::vec2 canvasPoint) { return host::EventSystem::CanvasToScreen(canvasPoint); }

}  // namespace

void DecorationImage::OnBound() {
    RectOf(GetGameObject());
    host::GameObject& picture = m_mainImgBtn->GetGameObject();
    auto& surface = picture.GetOrAddComponent<DragImage>();
    surface.pointerDown = [this](host::PointerEventData&) { OnPress(); };
    surface.pointerUp = [this](host::PointerEventData&) { OnRelease(); };
    surface.drag = [this](host::PointerEventData& d) { OnDragPicture(d); };
    // The handle gets only a drag callback, so pressing it does not hide the controls as pressing
    // the picture does.
    auto& handle = m_transformBtn->GetOrAddComponent<DragImage>();
    handle.drag = [this](host::PointerEventData& d) { OnDragHandle(d); };
    const host::Handle<DecorationImage> self(this);
    BindClick(m_delBtn, self, &DecorationImage::OnDelete);
    BindClick(m_overturnBtn, self, &DecorationImage::OnOverturn);
}

glm::vec2 DecorationImage::PictureSize() { return RectOf(m_mainImgBtn->GetGameObject()).SizeDelta(); }

void DecorationImage::Start() {
    Bind();
    const glm::vec2 size = PictureSize();
    RectOf(m_bgImage->GetGameObject()).SetSizeDelta(size);
    // Offsets from the centre: a 200 by 100 picture puts delete at (100, 50), the turning handle
    // at (100, -50) and flip at (-100, 50).
    const float w = size.x / 2;
    const float h = size.y / 2;
    RectOf(m_delBtn->GetGameObject()).SetAnchoredPosition({w, h});
    RectOf(*m_transformBtn).SetAnchoredPosition({w, -h});
    RectOf(m_overturnBtn->GetGameObject()).SetAnchoredPosition({-w, h});
}

void DecorationImage::Deselect() {
    Bind();
    SetShown(m_bgImage, false);
    SetShown(m_delBtn, false);
    SetShown(m_overturnBtn, false);
    SetShown(m_transformBtn, false);
}

// The frame marks the selection at once, while the handles stay hidden until OnRelease so that
// they are out of the way during a drag.
void DecorationImage::OnPress() {
    SetShown(m_bgImage, true);
    SetShown(m_delBtn, false);
    SetShown(m_overturnBtn, false);
    SetShown(m_transformBtn, false);
}

void DecorationImage::OnRelease() {
    SetShown(m_delBtn, true);
    SetShown(m_overturnBtn, true);
    SetShown(m_transformBtn, true);
}

glm::vec2 DecorationImage::ScreenCentre() const {
    return host::RectTransformUtility::WorldToScreenPoint(UIManager::uiCamera(), GetTransform().Position());
}

void DecorationImage::OnDragPicture(const host::PointerEventData& data) {
    glm::vec3 world;
    // When the screen point cannot be projected onto the rectangle's plane, world holds no usable
    // result and the sticker stays where it is.
    if (!host::RectTransformUtility::ScreenPointToWorldPointInRectangle(
            RectOf(GetGameObject()), FingerOnScreen(data.position), UIManager::uiCamera(), world))
        return;
    GetTransform().SetPosition(world);
}

void DecorationImage::OnDragHandle(const host::PointerEventData& data) {
    // The object's position serves as the centre for both the angle and the distances, so the
    // finger and the press point are taken relative to it.
    const glm::vec2 centre = ScreenCentre();
    const glm::vec2 finger = FingerOnScreen(data.position) - centre;
    const glm::vec2 pressed = FingerOnScreen(data.pressPosition) - centre;
    const glm::vec2 size = PictureSize();
    const float a = glm::degrees(std::atan2(finger.y, finger.x));
    const float d = glm::degrees(std::atan2(size.y / 2, size.x / 2));
    GetTransform().SetLocalEulerAngles({0, 0, a + d / 2});
    // The distance at the press is the unit of scale: pressing 100 from the centre and dragging to
    // 150 gives 1.5. The turn has already been applied, so the return below skips only the
    // resizing.
    const float from = glm::length(pressed);
    // A press on the very centre gives no scale to measure against.
    if (from < 1e-3f) return;
    const float scale = glm::length(finger) / from;
    GetTransform().SetLocalScale({scale, scale, GetTransform().LocalScale().z});
}

void DecorationImage::OnDelete() { host::Engine::Destroy(GetGameObject()); }

void DecorationImage::OnOverturn() {
    // The image sits on the same object as the main button, which also takes the drags. Clearing
    // its alpha hides the picture and leaves that object active to receive them.
    m_itemImage->color.a = m_isOverturn ? 1.0f : 0.0f;
    SetShown(m_overturnImage, !m_isOverturn);
    // Changed last, because both lines above read the old state: the first flip sees false, clears
    // the alpha and shows the overturned image.
    m_isOverturn = !m_isOverturn;
}
