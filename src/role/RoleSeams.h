#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

struct AdvanvedData;
struct GemVO;
struct ItemVO;

// What the role model asks of the subsystems built above it: the world, the login road, the item
// and enhancement models, chat, the growth guide, mentorship and combat. Each of them installs its
// part when its classes are registered, and a test installs what it plays. A part that nobody
// installed answers as if there were nothing there: no hero and no character, nothing worn or in
// the bag, no gems, no store channel, no chat line.
struct RoleSeams : SeamOwner<RoleSeams> {
    // A world record's title: the worn record id, the name shown and the title id.
    struct TitleFields {
        std::int32_t title = 0;
        std::string titleName;
        std::int32_t titleNo = 0;
    };

    // The world.
    // The hero's world id (the scene controller's curUid) while a scene controller has a hero.
    Seam<std::optional<std::int32_t>()> heroUid{this, "heroUid", Provider::World};
    // The hero's world id as the scene protocol last told it (the scene controller's curUid), also
    // while the hero's object is still to come; 0 before the first.
    Seam<std::int32_t()> curUid{this, "curUid", Provider::World};
    // Writes the hero's maximum HP into its world record; false without a hero.
    Seam<bool(std::int32_t batHpMax)> setHeroBatHpMax{this, "setHeroBatHpMax", Provider::World};
    // Gives the character of that role id in the scene its new name; false when there is none.
    Seam<bool(std::int64_t roleId, const std::string& name)> renameCharacter{this, "renameCharacter",
                                                                             Provider::World};
    // The level-up effect on the hero, unless one already plays in the scene.
    Seam<void()> playLevelUpEffect{this, "playLevelUpEffect", Provider::World};
    // Shows or hides the hero's jump trail; nothing without a hero.
    Seam<void(bool show)> showJumpTrail{this, "showJumpTrail", Provider::World};
    // The hero's head-bar title text, and, when given, the title fields of its world record;
    // false without a hero.
    Seam<bool(const std::string& headText, const std::optional<TitleFields>& record)> setHeroTitle{
        this, "setHeroTitle", Provider::World};
    // The title fields and head-bar text of the character of that role id in the scene; false
    // when there is none.
    Seam<bool(std::int64_t roleId, const TitleFields& fields)> setCharacterTitle{this, "setCharacterTitle",
                                                                                 Provider::World};

    // The login road.
    // Tells the active store-channel adapter, when there is one, that the role levelled up.
    Seam<void()> roleUpgrade{this, "roleUpgrade", Provider::Login};
    Seam<void(std::int32_t level)> syncAccount{this, "syncAccount", Provider::Login};
    Seam<void(std::int32_t amount, const std::string& source)> awardDiamond{this, "awardDiamond",
                                                                            Provider::Login};
    // The level of a role in the account's role list.
    Seam<void(std::int64_t roleId, std::int32_t level)> ChanageLv{this, "ChanageLv", Provider::Login};

    // The item model.
    Seam<std::vector<const ItemVO*>()> getRoleEquip{this, "getRoleEquip", Provider::Items};
    Seam<const ItemVO*(std::int32_t slotType)> getRoleEquipByType{this, "getRoleEquipByType",
                                                                  Provider::Items};
    Seam<std::vector<const ItemVO*>()> getParcelEquip{this, "getParcelEquip", Provider::Items};
    Seam<std::vector<const ItemVO*>(std::int32_t subType)> getParcelItemBySubType{
        this, "getParcelItemBySubType", Provider::Items};
    Seam<std::int32_t(std::int32_t itemId)> getParcelItemNumByID{this, "getParcelItemNumByID",
                                                                 Provider::Items};
    // Draws an item cell on the object: with a count the item's frame, icon and count, without
    // one the frame and icon only.
    Seam<void(host::GameObject& cell, std::int32_t itemId, std::optional<std::int32_t> count)>
        updateItemCellView{this, "updateItemCellView", Provider::Items};
    // Fills an item cell of a screen (the VIP gifts) with an item's quality frame, icon and count.
    Seam<void(host::GameObject& cell, std::int32_t itemId, std::int32_t count, bool cellLock)>
        UpdateItemCellView2{this, "UpdateItemCellView2", Provider::Items};

    // The gift model.
    // The gift request: item id, count and receiving role id.
    Seam<void(std::int32_t itemId, std::int32_t count, std::int64_t roleId)> sendToSendGifts{
        this, "sendToSendGifts", Provider::Friends};

    // The enhancement models.
    Seam<std::vector<const GemVO*>()> getGemBaseInfo{this, "getGemBaseInfo", Provider::Enhance};
    Seam<const GemVO*(std::int32_t slotType)> getGemVOByType{this, "getGemVOByType", Provider::Enhance};
    // The slot's strengthen level, none when the slot has no entry.
    Seam<std::optional<std::int32_t>(std::int32_t slotType)> slotStrengthenLevel{this, "slotStrengthenLevel",
                                                                                 Provider::Enhance};
    Seam<std::vector<const AdvanvedData*>()> advancedStages{this, "advancedStages", Provider::Enhance};

    // The chat model.
    Seam<void(std::int32_t resourceId, std::int32_t amount)> receiveResourceChat{this, "receiveResourceChat",
                                                                                 Provider::Chat};
    Seam<void(const std::string& total, const std::string& serverLevelPart, const std::string& doubleExpPart)>
        receiveExtraExp{this, "receiveExtraExp", Provider::Chat};

    // Whether the current scene is the novice dungeon.
    Seam<bool()> isInNewBieDungeon{this, "isInNewBieDungeon", Provider::Dungeons};

    // The growth guide's check after a level-up (it may account the experience anew).
    Seam<void()> growUpCheck{this, "growUpCheck", Provider::Temperament};
    // The mentorship model's offer to find a teacher.
    Seam<void()> checkOpenGetTeacher{this, "checkOpenGetTeacher", Provider::Sworn};
    // Clears the combat model's in-battle flag.
    Seam<void()> leaveBattle{this, "leaveBattle", Provider::Combat};

    // The calls as the role model makes them, each answering "nothing there" when not installed.
    static std::optional<std::int32_t> HeroUid();
    static std::int32_t CurUid();
    static bool SetHeroBatHpMax(std::int32_t value);
    static bool RenameCharacter(std::int64_t roleId, const std::string& name);
    static void PlayLevelUpEffect();
    static void RoleUpgrade();
    static void SyncAccount(std::int32_t level);
    static void AwardDiamond(std::int32_t amount, const std::string& source);
    static void ChanageRoleListLv(std::int64_t roleId, std::int32_t level);
    static std::vector<const ItemVO*> RoleEquip();
    static const ItemVO* RoleEquipByType(std::int32_t slotType);
    static std::vector<const ItemVO*> ParcelEquip();
    static std::vector<const ItemVO*> ParcelItemBySubType(std::int32_t subType);
    static std::int32_t ParcelItemNumByID(std::int32_t itemId);
    static void UpdateItemCellView(host::GameObject& cell, std::int32_t itemId,
                                   std::optional<std::int32_t> count);
    static void SendToSendGifts(std::int32_t itemId, std::int32_t count, std::int64_t roleId);
    static std::vector<const GemVO*> GemBaseInfo();
    static const GemVO* GemVOByType(std::int32_t slotType);
    static std::optional<std::int32_t> SlotStrengthenLevel(std::int32_t slotType);
    static std::vector<const AdvanvedData*> AdvancedStages();
    static void ReceiveResourceChat(std::int32_t resourceId, std::int32_t amount);
    static void ReceiveExtraExp(const std::string& total, const std::string& serverLevelPart,
                                const std::string& doubleExpPart);
    static void ShowJumpTrail(bool show);
    static bool SetHeroTitle(const std::string& headText, const std::optional<TitleFields>& record);
    static bool SetCharacterTitle(std::int64_t roleId, const TitleFields& fields);
    static bool IsInNewBieDungeon();
    static void GrowUpCheck();
    static void CheckOpenGetTeacher();
    static void LeaveBattle();
};
