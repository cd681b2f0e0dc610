#pragma once

#include <array>

#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One tab of the new-server event window: its label and the selection marks; the luck-draw tab
// keeps its red point on whether a draw can be paid, every frame.
class NewAreaActivityItem : public DeclaredCell<NewAreaActivityItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "NewAreaActivityItem";

    host::Button* m_Btn = nullptr;
    host::Text* m_TxtName = nullptr;
    host::Image* m_ImgIcon = nullptr;
    host::GameObject* m_GoArrow = nullptr;
    host::GameObject* m_GoFrame = nullptr;
    host::GameObject* m_GoRedPoint = nullptr;

    static auto Widgets() {
        using C = NewAreaActivityItem;
        return std::array{
            Widget<&C::m_Btn>(""),
            Widget<&C::m_TxtName>("m_TxtName"),
            Widget<&C::m_ImgIcon>("m_ImgIcon"),
            ObjectAt<&C::m_GoArrow>("m_GoArrow"),
            ObjectAt<&C::m_GoFrame>("m_GoFrame"),
            ObjectAt<&C::m_GoRedPoint>("m_GoRedPoint"),
        };
    }

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
    void Update() override;
};
