#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "features/circle/photo/items/IIpItemData.h"
#include "features/circle/photo/template/PtPhotoDecorateTemplateList.h"

struct DecoratePo;

// A packaged example template as an item of the bar: its row id and its bytes, shown by the name
// and picture stored in the template itself.
class STDecorateData : public SelectableItemData {
public:
    explicit STDecorateData(std::int32_t id) : mID(id) {}

    // Keeps the bytes and parses them at once. Bytes that do not parse leave the item without a
    // template (logged): it shows no name and no picture, and importing it places nothing, so
    // one damaged example never closes the photo mode.
    void SetBytes(std::vector<std::uint8_t> aa);
    const std::vector<std::uint8_t>& GetBytes() const { return mBytes; }
    // The parsed template; none for bytes that did not parse.
    const std::optional<PtPhotoDecorateTemplateList>& Template() const { return mList; }

    std::string GetItemName() const override { return mList ? mList->TemplateName() : std::string(); }
    std::string GetItemPicName() const override { return mList ? mList->TemplatePic() : std::string(); }
    std::int32_t GetItemType() const override { return 30; }
    std::int32_t GetID() const override { return mID; }
    bool GetCloseEnable() const override { return false; }

    // The bytes of a row's example from the packaged resources (DecoratePo::ExampleResource);
    // none, logged, for a refused name or a missing resource.
    static std::optional<std::vector<std::uint8_t>> ReadExample(const DecoratePo& row);

private:
    std::int32_t mID;
    std::vector<std::uint8_t> mBytes;
    std::optional<PtPhotoDecorateTemplateList> mList;
};
