#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "features/circle/photo/items/IIpItemData.h"
#include "features/circle/photo/template/PtPhotoDecorateTemplateList.h"

// One of the player's six template slots as an item of the bar: empty (`id` -1) or holding a
// template (`id` 0), shown by that template's name and picture.
class TemplateDecorateData : public SelectableItemData {
public:
    explicit TemplateDecorateData(std::int32_t index) : Index(index) {}

    // Bytes fill the slot, parsed at once; none empties it. Bytes that do not parse leave the
    // slot empty (logged), as a stored value that is no template must not fill a slot with
    // nothing to show or import.
    void SetBytes(std::optional<std::vector<std::uint8_t>> value);
    const std::optional<std::vector<std::uint8_t>>& GetBytes() const { return bytes; }
    const std::optional<PtPhotoDecorateTemplateList>& Template() const { return ptList; }
    bool HoldsTemplate() const { return id == 0; }

    std::string GetItemName() const override { return ptList ? ptList->TemplateName() : std::string(); }
    std::string GetItemPicName() const override { return ptList ? ptList->TemplatePic() : std::string(); }
    std::int32_t GetItemType() const override { return 36; }
    std::int32_t GetID() const override { return id; }
    bool GetCloseEnable() const override { return m_CloseEnable && HoldsTemplate(); }

    // The slot number, 1 to 6, for life.
    const std::int32_t Index;
    // -1 empty, 0 holding a template.
    std::int32_t id = -1;
    // Set by the template edit mode.
    bool m_CloseEnable = false;

private:
    std::optional<std::vector<std::uint8_t>> bytes;
    std::optional<PtPhotoDecorateTemplateList> ptList;
};
