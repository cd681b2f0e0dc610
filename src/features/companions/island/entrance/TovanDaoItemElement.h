#pragma once

#include <array>

#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

// One chamber of the island entrance list: its name, the selected look and the practice red
// point; a locked chamber is grey and shows no red point. A tap hands the cell to the list.
class TovanDaoItemElement : public DeclaredCell<TovanDaoItemElement, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "TovanDaoItemElement";
    static constexpr const char* kPath = "UI/TovanDao/TovanDaoItemElement";

    host::Image* m_ImageHighLight = nullptr;
    host::Image* m_ImageNormal = nullptr;
    host::GameObject* m_GoRedPoint = nullptr;
    host::Text* m_Txt = nullptr;

    static auto Widgets() {
        using T = TovanDaoItemElement;
        return std::array{
            Widget<&T::m_ImageNormal>("ImageNormal"),
            Widget<&T::m_ImageHighLight>("ImageHighLight"),
            Widget<&T::m_Txt>("Txt"),
            ObjectAt<&T::m_GoRedPoint>("redPoint"),
        };
    }

protected:
    void Start() override;
    void OnRenderer() override;
};
