#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Transform;
}  // namespace host

// The button bar that the equipment list puts into an equipment tip: the left buttons (fold out,
// lock or unlock) under "BtnGridLayout" and the share button.
class EquipBtnExpansionView : public DeclaredView<EquipBtnExpansionView> {
public:
    static constexpr const char* kPath = "UI/EquipmentList/EquipBtnExpansion";
    static constexpr const char* kLeftBtnPath = "UI/EquipmentList/EquipTips_LeftBtn";

    host::Transform* LeftList = nullptr;
    host::Button* m_ShareBtn = nullptr;

    static auto Widgets() {
        using V = EquipBtnExpansionView;
        return std::array{
            Widget<&V::m_ShareBtn>("share"),
        };
    }

    // The bar from its template, or built bare when the resources lack it; never none.
    static EquipBtnExpansionView& Create();
    // A left button from its template (or bare) with its "Text" and "Arrow", under LeftList.
    host::Button& AddLeftButton();
    // Finds the parts; once.
    void BindParts();
};
