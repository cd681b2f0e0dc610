/*
 * Tests item rows against the market's search conditions and turns condition values into level
 * limits and localized names. AnyItemPasses runs Passes over the item table until one row fits,
 * while the static helpers work from a bare number and need no record. For every condition but the
 * notice, 0 means no restriction.
 */
#include "features/shops/market/FilterconditionVO.h"

#include <array>

#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"

namespace {

// Indexed by quality, so the order is the mapping: 0 gives the text for all, 3 gives Blue.
// QualityName checks the range 0 to 5 before it indexes.
constexpr std::array<const char*, 6> kQualityKeys{
    "Filter_AllQuality", "White", "Green", "Blue", "Yellow", "Violet"};

}  // namespace

bool FilterconditionVO::IsDefault() const {
    return condition1 == 0 && condition2 == 0 && condition3 == 0 && condition4 == 0 && condition5 == 0 &&
           condition6 == -1;
}

bool FilterconditionVO::Passes(const NewItemPo& row) const {
    // Must come first, because the sub-type test below reads through this pointer. condition6 is
    // not looked at here, so the notice never decides whether a row passes.
    if (!row.auctionSubTypeNameById) return false;
    if (condition1 != 0 && row.auctionType != condition1) return false;
    if (condition2 != 0 && row.auctionSubTypeNameById->id != condition2) return false;
    if (condition3 != 0 && row.career != condition3) return false;
    if (condition4 != 0 && row.quality != condition4) return false;
    // Band 3 asks for level 50, band 8 for level 100.
    if (condition5 != 0 && row.lv != 10 * condition5 + 20) return false;
    return true;
}

bool FilterconditionVO::AnyItemPasses() const {
    for (const NewItemPo& row : StaticDataManager::Instance().GetStaticData<NewItemPo>())
        if (Passes(row)) return true;
    return false;
}

std::int32_t FilterconditionVO::MinLv(std::int32_t band) {
    if (band == 0) return 0;
    return band >= 1 && band <= 8 ? 10 * band + 20 : 0;
}

std::int32_t FilterconditionVO::MaxLv(std::int32_t band) {
    // The last band shares its upper limit with the unrestricted value. Band 3 ends at 59, one
    // below the start of band 4.
    if (band == 0 || band == 8) return 101;
    return band >= 1 && band < 8 ? 10 * band + 29 : 0;
}

std::string FilterconditionVO::TypeName(std::int32_t type) {
    if (type == 0) return LocalizationText::GetText("Filter_AllType");
    return type >= 1 && type <= 25 ? LocalizationText::GetText("FilterType" + std::to_string(type))
                                   : std::string();
}

std::string FilterconditionVO::CareerName(std::int32_t career) {
    if (career == 0) return LocalizationText::GetText("Filter_AllClan");
    return career >= 1 && career <= 6 ? LocalizationText::GetText("Clan" + std::to_string(career))
                                      : std::string();
}

std::string FilterconditionVO::QualityName(std::int32_t quality) {
    return quality >= 0 && quality <= 5
               ? LocalizationText::GetText(kQualityKeys[static_cast<std::size_t>(quality)])
               : std::string();
}

std::string FilterconditionVO::LevelName(std::int32_t band) {
    if (band == 0) return LocalizationText::GetText("Filter_AllLevel");
    return band >= 1 && band <= 8 ? std::to_string(10 * band + 20) + LocalizationText::GetText("Parcel_Level")
                                  : std::string();
}

std::string FilterconditionVO::PublicityName(std::int32_t notice) {
    switch (notice) {
        // The unrestricted value is -1 here because 0 is a state of its own.
        case -1:
            return LocalizationText::GetText("Filter_AllProp");
        case 0:
            return LocalizationText::GetText("Filter_Publcity_Now");
        case 1:
            return LocalizationText::GetText("Filter_Publcity_Over");
        default:
            return {};
    }
}
