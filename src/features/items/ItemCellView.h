#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "host/scene/Component.h"
#include "ui/press/IDefaultCellScale.h"

struct ItemVO;

// An item cell of the bag and the item lists: the item it shows (quality frame and icon by item
// id) and, when asked, its count in the child "Num".
class ItemCellView : public host::Component, public IDefaultCellScale {
public:
    glm::vec2 defaultCellScale{1, 1};

    glm::vec2 DefaultCellScale() const override { return defaultCellScale; }

    // The item shown, 0 for none; its quality from the item table (0 without a row).
    std::int32_t itemId = 0;
    std::int32_t quality = 0;
    // The count shown, none when the cell shows no count.
    std::optional<std::int32_t> count;

    // Frame and icon of an item id, no count and no marks.
    void UpdateItemCellView(std::int32_t id);
    // Frame, icon and count of an item record.
    void UpdateItemCellView(const ItemVO& item);
    // Frame, icon and count of an item id; a locked cell would show its lock, which no cell has yet.
    void UpdateItemCellView2(std::int32_t id, std::int32_t num, bool cellLock);

    // Lets the role screens draw item cells.
    static void InstallSeams();
};
