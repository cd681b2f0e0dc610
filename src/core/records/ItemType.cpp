#include "core/records/ItemType.h"

#include <map>

#include "base/text/LocalizationText.h"

std::string ItemType::ItemCategoryName(int id) {
    static const std::map<int, const char*> keys = {
        {1, "Helmet"},
        {2, "Clothes"},
        {3, "Wrist"},
        {4, "Belt"},
        {5, "Ring"},
        {6, "Necklace"},
        {7, "Accessory"},
        {8, "Pants"},
        {9, "Weapon"},
        {10, "SuperWeapon"},
        {11, "SuperArmor"},
        {12, "Gem"},
        {13, "StrengthenStone"},
        {14, "PurifyingStone"},
        {25, "Tovan"},
        {100001, "Exp"},
        {100002, "Silver"},
        {100004, "Ingot"},
        {100005, "BindIngot"},
        {100007, "AchievePoint"},
        {100008, "Prestige"},
        {100009, "Merits"},
        {100010, "PartnerSoul"},
        {100011, "LifeSoul"},
        {100012, "BookPoint"},
    };
    auto it = keys.find(id);
    return it == keys.end() ? std::string() : LocalizationText::GetText(it->second);
}

bool ItemType::CheckItemIsPushResult(int itemId) {
    return itemId == 100001 || itemId == 100002 || (itemId >= 100004 && itemId <= 100013);
}
