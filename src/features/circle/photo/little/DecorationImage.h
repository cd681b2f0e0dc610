#pragma once

#include <array>

#include <glm/glm.hpp>

#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Image;
struct PointerEventData;
}  // namespace host

// One free sticker of the little interface: dragged by its picture, turned and resized by its
// corner handle, flipped, deleted, and selected while pressed.
class DecorationImage : public DeclaredCell<DecorationImage> {
public:
    static constexpr const char* kType = "DecorationImage";

    host::Button* m_mainImgBtn = nullptr;
    host::Image* m_itemImage = nullptr;
    host::Button* m_delBtn = nullptr;
    host::GameObject* m_transformBtn = nullptr;
    host::Button* m_overturnBtn = nullptr;
    host::Image* m_overturnImage = nullptr;
    host::Image* m_bgImage = nullptr;
    bool m_isOverturn = false;

    static auto Widgets() {
        using V = DecorationImage;
        return std::array{
            Widget<&V::m_mainImgBtn>("MainImageBtn"),
            Widget<&V::m_itemImage>("MainImageBtn"),
            Widget<&V::m_delBtn>("DeleteBtn"),
            ObjectAt<&V::m_transformBtn>("TransformBtn"),
            Widget<&V::m_overturnBtn>("OverturnBtn"),
            Widget<&V::m_overturnImage>("OverTurnImage"),
            Widget<&V::m_bgImage>("BG"),
        };
    }

    // Hides the selection frame and the three handles.
    void Deselect();

    // The gestures, as the drag surfaces and buttons call them.
    void OnPress();
    void OnRelease();
    void OnDragPicture(const host::PointerEventData& data);
    void OnDragHandle(const host::PointerEventData& data);
    void OnDelete();
    void OnOverturn();

protected:
    void OnBound() override;
    // The selection frame takes the picture's size and the handles go to its corners.
    void Start() override;

private:
    glm::vec2 PictureSize();
    glm::vec2 ScreenCentre() const;
};
