#pragma once

#include <array>
#include <cstdint>

#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredCell.h"

class ItemCellView;
namespace host {
class GameObject;
}  // namespace host

// A material of a scripture level: the item without a count, its name and the count it needs, or
// "opened" once the level is; missing, the shortage mark, which opens the ways to obtain.
class NeedItem : public DeclaredCell<NeedItem> {
public:
    static constexpr const char* kType = "NeedItem";

    host::GameObject* m_CellRoot = nullptr;
    host::Text* m_Txt = nullptr;
    host::Image* m_NotEnough = nullptr;
    // Found or made below m_CellRoot.
    ItemCellView* m_Cell = nullptr;
    std::int32_t ITEMID = 0;
    std::int32_t COUNT = 0;

    static auto Widgets() {
        return std::array{
            ObjectAt<&NeedItem::m_CellRoot>("m_Cell"),
            Widget<&NeedItem::m_Txt>("m_Txt"),
            Widget<&NeedItem::m_NotEnough>("m_NotEnough"),
        };
    }

    // Shows the material; true when it is owned (always, once the level is opened).
    bool Fill(std::int32_t itemId, std::int32_t count, bool opened);

protected:
    void OnBound() override;
};
