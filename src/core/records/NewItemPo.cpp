/*
 * Turns the raw columns of an item row into what the interface shows: sprites, coloured names and
 * sub-type labels. Load parses three text columns into optionals and needs those columns filled
 * first; the getters work from the columns themselves on each call. For the quality icon and the
 * two backgrounds, one getter builds the sprite name and its partner loads that name from the
 * common atlas.
 */
#include "core/records/NewItemPo.h"

#include <charconv>
#include <stdexcept>

#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "core/records/AttributePairText.h"
#include "core/records/CommonEnum.h"

namespace {

constexpr const char* kIconAtlas = "SpriteSheet/icon";
constexpr const char* kCommonAtlas = "SpriteSheet/common_ui";

std::string withNumber(const char* prefix, std::int32_t value) { return prefix + std::to_string(value); }

// "id|name": a broken text fails the table's load, as a broken attribute pair does.
IdValueVO<int, std::string> parseIdName(const std::string& text) {
    const auto bar = text.find('|');
    int id = 0;
    // Without a bar the range is empty, so from_chars reports an error and the check below rejects
    // the text.
    const char* end = text.data() + (bar == std::string::npos ? 0 : bar);
    auto [stop, ec] = std::from_chars(text.data(), end, id);
    // Comparing stop with end refuses trailing characters: "12x|Gems" parses 12 but stops at the
    // x.
    if (bar == std::string::npos || bar == 0 || ec != std::errc() || stop != end)
        throw std::invalid_argument("NewItemPo.auctionSubType: '" + text + "' is not id|name");
    // The name ends at a second bar if there is one: "12|Gems|x" gives 12 and "Gems". With no
    // second bar, npos as the length takes the rest, which may be empty.
    const auto next = text.find('|', bar + 1);
    return {id, text.substr(bar + 1, next == std::string::npos ? next : next - bar - 1)};
}

}  // namespace

void NewItemPo::Load() {
    // Clearing first keeps a repeated Load from leaving an old value behind when its text is now
    // empty.
    gemAtb1List.reset();
    gemAtb2List.reset();
    auctionSubTypeNameById.reset();
    if (!gemAtb1.empty()) gemAtb1List = ParseAttributePair(gemAtb1, "NewItemPo.gemAtb1");
    if (!gemAtb2.empty()) gemAtb2List = ParseAttributePair(gemAtb2, "NewItemPo.gemAtb2");
    if (!auctionSubType.empty()) auctionSubTypeNameById = parseIdName(auctionSubType);
}

std::string NewItemPo::GetQualityHexColor(std::int32_t quality) {
    static const char* const colors[5] = {"6e7b83", "01be01", "399ef4", "c042dc", "ffba00"};
    return quality >= 1 && quality <= 5 ? colors[quality - 1] : "";
}

std::optional<host::Sprite> NewItemPo::GetItemIcon() const {
    return SpriteLoader::LoadSprite(kIconAtlas, icon);
}

std::string NewItemPo::GetQualityIconImgName() const { return withNumber("quality_icon_", quality); }

std::optional<host::Sprite> NewItemPo::GetQualityIconSprite() const {
    return SpriteLoader::LoadSprite(kCommonAtlas, GetQualityIconImgName());
}

std::string NewItemPo::GetQualityDefaultIconImgName() const { return withNumber("quality_icon_", 1); }

std::optional<host::Sprite> NewItemPo::GetQualityDefaultImg() const {
    return SpriteLoader::LoadSprite(kCommonAtlas, "quality_icon_0");
}

std::string NewItemPo::GetQualityBgImgName() const { return withNumber("quality_bg_", quality); }

std::optional<host::Sprite> NewItemPo::GetQualityBgSprite() const {
    return SpriteLoader::LoadSprite(kCommonAtlas, GetQualityBgImgName());
}

std::string NewItemPo::GetCircularQualityBgImgName() const {
    return withNumber("circular_qualitybg", quality);
}

std::optional<host::Sprite> NewItemPo::GetCircularQualityIconSprite() const {
    return SpriteLoader::LoadSprite(kCommonAtlas, GetCircularQualityBgImgName());
}

std::string NewItemPo::GetQualityHexColor() const { return GetQualityHexColor(quality); }

std::string NewItemPo::GetQualityHexColorName(const std::string& addvalue) const {
    // A separate palette from GetQualityHexColor: quality 2 is 009a10 here and 01be01 there. With
    // the name "Ring" and addvalue "+3" it yields "<color=#009a10>Ring+3</color>".
    static const char* const colors[5] = {"6e7b83", "009a10", "1f64f6", "712bca", "e09b01"};
    if (quality < 1 || quality > 5) return {};
    // The row's own name: no owned record, so no refine title.
    return std::string("<color=#") + colors[quality - 1] + ">" + name + addvalue + "</color>";
}

std::string NewItemPo::GetLegendLevel() const { return std::to_string(lv); }

std::string NewItemPo::GetItemSubTypeInfo() const {
    // Stays empty for a type that is neither Prop nor Equipment and for a prop sub type such as
    // 46, so the single test at the end covers these cases.
    std::string_view key;
    if (type == static_cast<std::int32_t>(CommonEnum::ItemType::Prop)) {
        // Sub types from 46 on have no line, the catch-all 99 has one.
        if ((subType >= 1 && subType <= 45) ||
            subType == static_cast<std::int32_t>(CommonEnum::PropSubType::Other))
            key = CommonEnum::PropSubTypeName(subType);
    } else if (type == static_cast<std::int32_t>(CommonEnum::ItemType::Equipment)) {
        key = CommonEnum::EquipmentSubTypeName(subType);
    }
    if (key.empty()) return {};
    return LocalizationText::GetText(std::string(key));
}
