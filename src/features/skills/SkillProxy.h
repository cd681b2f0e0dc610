#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/skills/SkillSlotVo.h"
#include "host/mvc/Proxy.h"

struct SkillSeatPo;

// The player's skill slots and the skill table's answers the HUD needs: which skill a button casts,
// when its slot opens, how long its cool-down runs and what its tip says.
class SkillProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "SkillProxy";
    static constexpr float kCDRate = 0.05f;

    SkillProxy();

    // The proxy of the current facade; nullptr without one.
    static SkillProxy* Current();

    // The slots, ascending by id once the full slot message has arrived; none before the first.
    std::optional<std::vector<SkillSlotVo>> listSkills;

    // The skill in slot behaviour + 1; 0 when that slot is empty or not listed.
    std::int32_t getSkillIDByBehaviour(std::int32_t behaviour) const;
    // The last slot row of that career and seat, or none.
    static const SkillSeatPo* GetSkillSeat(std::int32_t career, std::int32_t seat);
    // The table's cool-down in whole seconds (milliseconds / 1000); 0 for a skill without a row.
    static std::int32_t getSkillCD(std::int32_t skill);
    // Whether the skill may be cast under control states (its row's isFreeCast is 1).
    static bool CheckSkillIgnoreAbnormalState(std::int32_t skill);
    // The skill's description with its "{n}" places filled from its "|"-separated parameters.
    static std::string createSkillDes(std::int32_t skill);
    // Starts the skill's cool-down (negative seconds as 0) and raises MAINUI_UPDATE_SKILL_CD with
    // the behaviour of the slot holding it (0 when none holds it, or slot 1) and the skill id.
    void updateSkillCD(std::int32_t skill, std::int32_t seconds);
    // Whether any slotted skill is cooling down.
    bool isSkillInCD() const;
    // The id of the first slot holding the skill, 0 when none does (skill 0 is an empty slot).
    std::int32_t GetSkillSlotIdBySkillId(std::int32_t skill) const;
    // In slot order, the skills of the slots that the local role's stored settings mark for
    // automatic release (SkillSeams); empty before the slot list or without stored settings.
    std::vector<std::int32_t> GetAutoReleaseEquipedSkills() const;

    // Request 4023: change to the genre.
    void SwitchGenre(std::int32_t genreId);

    // Replaces the slot of the same id; an id not listed is dropped.
    void AddSeatData(const SkillSlotVo& slot);

    void Reset() override;
};
