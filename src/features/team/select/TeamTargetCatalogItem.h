#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}  // namespace host

// A catalog row of the target screen's left list.
class TeamTargetCatalogItem : public DeclaredCell<TeamTargetCatalogItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "TeamTargetCatalogItem";

    host::GameObject* m_GoSelect = nullptr;
    host::Text* m_TxtName = nullptr;
    // The whole row, which a tap selects.
    host::Button* m_BtnRow = nullptr;

    static auto Widgets() {
        return std::array{
            ObjectAt<&TeamTargetCatalogItem::m_GoSelect>("m_GoSelect"),
            Widget<&TeamTargetCatalogItem::m_TxtName>("m_TxtName"),
            Widget<&TeamTargetCatalogItem::m_BtnRow>(""),
        };
    }

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
