#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
struct RoleNeighbours {
    // A world record's title: the worn record id, the name shown and the title id.
    struct TitleFields {
        std::int32_t title = 0;
        std::string titleName;
        std::int32_t titleNo = 0;
    };

    struct World {
        // The hero's world id (the scene controller's curUid) while a scene controller has a hero.
        std::function<std::optional<std::int32_t>()> heroUid;
        // Writes the hero's maximum HP into its world record; false without a hero.
        std::function<bool(std::int32_t batHpMax)> setHeroBatHpMax;
        // Gives the character of that role id in the scene its new name; false when there is none.
        std::function<bool(std::int64_t roleId, const std::string& name)> renameCharacter;
        // The level-up effect on the hero, unless one already plays in the scene.
        std::function<void()> playLevelUpEffect;
        // Shows or hides the hero's jump trail; nothing without a hero.
        std::function<void(bool show)> showJumpTrail;
        // The hero's head-bar title text, and, when given, the title fields of its world record;
        // false without a hero.
        std::function<bool(const std::string& headText, const std::optional<TitleFields>& record)>
            setHeroTitle;
        // The title fields and head-bar text of the character of that role id in the scene; false
        // when there is none.
        std::function<bool(std::int64_t roleId, const TitleFields& fields)> setCharacterTitle;
    } world;

    struct Login {
        // Tells the active store-channel adapter, when there is one, that the role levelled up.
        std::function<void()> roleUpgrade;
        std::function<void(std::int32_t level)> syncAccount;
        std::function<void(std::int32_t amount, const std::string& source)> awardDiamond;
        // The level of a role in the account's role list.
        std::function<void(std::int64_t roleId, std::int32_t level)> ChanageLv;
    } login;

    struct Items {
        std::function<std::vector<const ItemVO*>()> getRoleEquip;
        std::function<const ItemVO*(std::int32_t slotType)> getRoleEquipByType;
        std::function<std::vector<const ItemVO*>()> getParcelEquip;
        std::function<std::vector<const ItemVO*>(std::int32_t subType)> getParcelItemBySubType;
        std::function<std::int32_t(std::int32_t itemId)> getParcelItemNumByID;
        // Draws an item cell on the object: with a count the item's frame, icon and count, without
        // one the frame and icon only.
        std::function<void(host::GameObject& cell, std::int32_t itemId, std::optional<std::int32_t> count)>
            updateItemCellView;
        // Fills an item cell of a screen (the VIP gifts) with an item's quality frame, icon and count.
        std::function<void(host::GameObject& cell, std::int32_t itemId, std::int32_t count, bool cellLock)>
            UpdateItemCellView2;
    } items;

    struct Friends {
        // The gift request: item id, count and receiving role id.
        std::function<void(std::int32_t itemId, std::int32_t count, std::int64_t roleId)> sendToSendGifts;
    } friends;

    struct Enhance {
        std::function<std::vector<const GemVO*>()> getGemBaseInfo;
        std::function<const GemVO*(std::int32_t slotType)> getGemVOByType;
        // The slot's strengthen level, none when the slot has no entry.
        std::function<std::optional<std::int32_t>(std::int32_t slotType)> slotStrengthenLevel;
        std::function<std::vector<const AdvanvedData*>()> advancedStages;
    } enhance;

    struct Chat {
        std::function<void(std::int32_t resourceId, std::int32_t amount)> receiveResourceChat;
        std::function<void(const std::string& total, const std::string& serverLevelPart,
                           const std::string& doubleExpPart)>
            receiveExtraExp;
    } chat;

    // Whether the current scene is the novice dungeon.
    std::function<bool()> isInNewBieDungeon;

    // The growth guide's check after a level-up (it may account the experience anew).
    std::function<void()> growUpCheck;
    // The mentorship model's offer to find a teacher.
    std::function<void()> checkOpenGetTeacher;
    // Clears the combat model's in-battle flag.
    std::function<void()> leaveBattle;

    static RoleNeighbours& Get();
    static void ResetForTests();

    // The calls as the role model makes them, each answering "nothing there" when not installed.
    static std::optional<std::int32_t> HeroUid();
    static bool SetHeroBatHpMax(std::int32_t value);
    static bool RenameCharacter(std::int64_t roleId, const std::string& name);
    static void PlayLevelUpEffect();
    static void RoleUpgrade();
    static void SyncAccount(std::int32_t level);
    static void AwardDiamond(std::int32_t amount, const std::string& source);
    static void ChanageLv(std::int64_t roleId, std::int32_t level);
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
