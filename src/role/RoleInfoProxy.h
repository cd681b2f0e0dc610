#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"
#include "role/BufferVO.h"
#include "role/RoleAttributesVO.h"
#include "role/RoleBaseInfoVO.h"

struct GemVO;

// The local player's role: its record and its attribute list, kept from the role messages until
// the player leaves the world (back to role selection or logout).
//
// Notification bodies are copies taken when the notification is raised: ROLE_ATTRIBUTE_UPDATE
// carries a RoleAttributesVO, ROLE_BASE_INFO_UPDATE a RoleBaseInfoVO.
class RoleInfoProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "RoleInfoProxy";

    // The ids shown as percentages of the role's own attributes: 20 to 36 and 38 to 46 (37 is a
    // plain number).
    static constexpr std::array<std::int32_t, 26> flotTypeArray = {
        20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
        33, 34, 35, 36, 38, 39, 40, 41, 42, 43, 44, 45, 46,
    };

    RoleInfoProxy();

    // The proxy of the current facade; nullptr without one (decoders then change nothing).
    static RoleInfoProxy* Current();

    // The item id of the HP bottle the HUD's quick-use button offers; 0 until the HUD sets it.
    std::int32_t CurrentUseHpItemID = 0;

    // Never none: an empty record is made on first access after a reset.
    RoleBaseInfoVO& roleBaseInfo();
    // None until the first attribute message after a reset.
    RoleAttributesVO* roleAttributes() const { return _RoleAttributesVO.get(); }
    // Keeps the list, then raises ROLE_ATTRIBUTE_UPDATE with it.
    void roleAttributes(std::unique_ptr<RoleAttributesVO> value);
    // Raises ROLE_ATTRIBUTE_UPDATE with the list held (nothing before the first attribute message):
    // the one place it is raised, once per attribute message.
    void AttributesChanged();

    // Before the first attribute message every id reads as absent.
    std::int32_t GetAttriValueInt(std::int32_t attriType) const;
    std::string GetAttriValueString(std::int32_t attriType) const;
    static bool IsFloatAttribute(std::int32_t attriType);
    static std::string StringOutBoxProcess(const std::string& str, std::int32_t num);

    // The level table's experience to pass a level; 0 (logged) for a level without a row.
    static std::int64_t getExpByLevel(std::int32_t lv);
    // The experience gained from (lastLv, lastExp) to (newLv, curExp): curExp plus the experience
    // of the levels lastLv to newLv - 1, less lastExp. Levels without a row count 0; a wild range
    // costs one pass over the level table at most. A gain beyond int64 is malformed data:
    // std::out_of_range, which the dispatch loop logs with the message's command id.
    static std::int64_t calExpChangeByLvl(std::int32_t lastLv, std::int32_t newLv, std::int64_t lastExp,
                                          std::int64_t curExp);

    // Raises nothing: the title messages announce the change themselves.
    void setTitle(std::int32_t titleId) { roleBaseInfo().title = titleId; }

    // Own buffs (RoleInfoProxyBuffs.cpp). The list holds one entry per buff id, in order of
    // arrival, and is absent until the first change; the map holds the last state of each buff
    // instance (the server's uid), listed or not, and outlives a reset. The removal of one
    // instance takes its id's entry out, whatever other instance of that id is held.
    // BUFF_LIST_UPDATE carries a copy of the list.
    std::optional<std::vector<BufferVO>> listBuffs;
    std::unordered_map<std::int32_t, BufferVO> dicMyBuff;
    std::int32_t MyUID = 0;
    static constexpr std::int32_t kJumpTrailBuff = 4000023;
    static constexpr std::int32_t kServerLvBuffParam = 234;

    void updateBuffFromServer(std::int32_t targetId, std::int32_t uid, std::int32_t buffID,
                              std::int32_t overlayCount, std::int32_t param, std::int32_t leftTime,
                              std::int32_t skillLv);
    void addBuff(const BufferVO& buffer);
    void delBuff(const BufferVO& buffer);
    void startBuffCD(const BufferVO& buffer);
    const std::optional<std::vector<BufferVO>>& getBuffs() const { return listBuffs; }
    std::vector<BufferVO> getBuffInCD(const std::vector<BufferVO>* list) const;
    std::vector<BufferVO> removeNoneIconBuff(const std::vector<BufferVO>* list) const;
    void removeExpireBuff();
    static bool isLockSkillBuff(std::int32_t buffID);
    // A buff row's `effect` text ("type|value" items joined by ","): whether an item is of type 2 or 5.
    static bool EffectLocksSkill(const std::string& effect);
    bool isRoleInLockSKill() const;
    bool waslockSkill() const { return _waslockSkill; }
    void waslockSkill(bool value) { _waslockSkill = value; }
    std::int32_t getMyUID();
    void buffInquire(std::int32_t targetID);
    void inquireMyBuff();
    void addWorldBuff(const ExpValueTable& table);
    void delWorldBuff();
    void requestWorldBuffState();

    // Whether the bag holds a wearable equipment item of that slot type with more power than the
    // worn one (0 when nothing is worn there).
    bool hasBetterEquip(std::int32_t equipType);
    // Whether any equipment slot's gems show a red point, tried in slot order.
    bool CheckGemRedPoint();
    // A hole the role's level has opened but that is not opened yet, or a set (or empty) hole that a
    // gem of the slot's kind in the bag would better. Without the gem system's unlock row, a slot
    // type without a gem-slot row, or a gem kind list without the slot's entry, none shows.
    bool GemRedPoint(const GemVO& gem);

    // Also clears the combat model's in-battle flag. The HP bottle choice stays.
    void Reset() override;

private:
    std::unique_ptr<RoleBaseInfoVO> _RoleBaseInfoVO;
    std::unique_ptr<RoleAttributesVO> _RoleAttributesVO;
    bool _waslockSkill = false;
    void ResetBuffs();
};
