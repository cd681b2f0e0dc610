#pragma once

#include <string>

// Item categories and the item ids of resources.
struct ItemType {
    static constexpr int ITEM_TYPE_EHLMET = 1;
    static constexpr int ITEM_TYPE_CLOTHES = 2;
    static constexpr int ITEM_TYPE_WRIST = 3;
    static constexpr int ITEM_TYPE_BELT = 4;
    static constexpr int ITEM_TYPE_RING = 5;
    static constexpr int ITEM_TYPE_NECKLACE = 6;
    static constexpr int ITEM_TYPE_ACCESSORY = 7;
    static constexpr int ITEM_TYPE_PANTS = 8;
    static constexpr int ITEM_TYPE_WEAPON = 9;
    static constexpr int ITEM_TYPE_SUPERWEAPON = 10;
    static constexpr int ITEM_TYPE_SUPERARMOR = 11;
    static constexpr int ITEM_TYPE_GEM = 12;
    static constexpr int ITEM_TYPE_STRENGTHENSTONE = 13;
    static constexpr int ITEM_TYPE_PURIFYINGSTONE = 14;
    static constexpr int ITEM_TYPE_RESOURCE = 15;
    static constexpr int ITEM_TYPE_DEBRIS_BLADE_ARMOR = 16;
    static constexpr int ITEM_TYPE_DRUG = 17;
    static constexpr int ITEM_TYPE_GIFT_BOX = 18;
    static constexpr int ITEM_TYPE_DAN = 19;
    static constexpr int ITEM_TYPE_GAIN = 20;
    static constexpr int ITEM_TYPE_MATERIAL = 21;
    static constexpr int ITEM_TYPE_TASK = 22;
    static constexpr int ITEM_TYPE_OPEN_FUNCTION = 23;
    static constexpr int ITEM_TYPE_TRANSFER = 24;
    static constexpr int ITEM_TYPE_PARTNER_EQUIP = 25;
    static constexpr int ITEM_TYPE_WU_XUE = 26;
    static constexpr int ITEM_TYPE_CHART = 27;
    static constexpr int ITEM_TYPE_AUTHENTICATE_EQUIP = 28;
    static constexpr int ITEM_TYPE_SKILLITEM = 29;
    static constexpr int ITEM_TYPE_SECRET = 30;
    static constexpr int ITEM_STATICID_EXP = 100001;
    static constexpr int ITEM_STATICID_SILVER = 100002;
    static constexpr int ITEM_STATICID_INGOT = 100004;
    static constexpr int ITEM_STATICID_BINDINGOT = 100005;
    static constexpr int ITEM_STATICID_SKILLPOINT = 100006;
    static constexpr int ITEM_STATICID_ACHIEVEPOINT = 100007;
    static constexpr int ITEM_STATICID_PRESTIGE = 100008;
    static constexpr int ITEM_STATICID_MERITS = 100009;
    static constexpr int ITEM_STATICID_PARTNERSOUL = 100010;
    static constexpr int ITEM_STATICID_LIFESOUL = 100011;
    static constexpr int ITEM_STATICID_BOOKPOINT = 100012;
    static constexpr int ITEM_STATICID_CULTIVATION = 100013;

    // The localised category name; empty for an id without one.
    static std::string ItemCategoryName(int id);
    // Whether gaining the resource shows in the gain list: 100001, 100002 and 100004 to 100013.
    static bool CheckItemIsPushResult(int itemId);
};
