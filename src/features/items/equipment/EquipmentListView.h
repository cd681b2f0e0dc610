#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
namespace host {
class Button;
class RectTransform;
class Text;
}  // namespace host

// The panel beside the role model that lists one slot's pieces: the worn one, then the bag's
// pieces the player's clan may wear. Its child "TipPosPreset" anchors the tips it opens.
class EquipmentListView : public DeclaredView<EquipmentListView> {
public:
    static constexpr const char* kAssetName = "EquipmentListPrefab";
    static constexpr const char* kPath = "UI/EquipmentList/EquipmentListPrefab";
    static constexpr const char* kCellPath = "UI/EquipmentList/EquipListItem";
    static constexpr const char* kTipAnchor = "TipPosPreset";

    DynamicInfinityListRenderer* m_dynList = nullptr;
    host::Button* m_CloseBtn = nullptr;
    host::Button* m_Mask = nullptr;
    host::Button* m_EquipMakeBtn = nullptr;
    host::Text* m_EquipMakeLabel = nullptr;
    host::Text* m_TileTxt = nullptr;
    // Found or made by BindParts.
    host::RectTransform* m_TipPosPreset = nullptr;

    static auto Widgets() {
        using V = EquipmentListView;
        return std::array{
            Widget<&V::m_Mask>("m_Mask"),
            Widget<&V::m_CloseBtn>("m_CloseBtn"),
            Widget<&V::m_EquipMakeBtn>("m_EquipMakeBtn"),
            Widget<&V::m_EquipMakeLabel>("m_EquipMakeLabel"),
            Widget<&V::m_TileTxt>("m_TileTxt"),
        };
    }

    // Finds or builds the parts, the recycling list among them; once per view.
    void BindParts();
    // The title from the localised "EquipList".
    void InitPanel();
};
