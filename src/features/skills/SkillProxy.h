#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/IdValueVO.h"
#include "features/skills/GenreSkillsVO.h"
#include "features/skills/LifeSkillsVO.h"
#include "features/skills/SkillSlotVo.h"
#include "features/skills/TrainVO.h"
#include "host/mvc/Proxy.h"

struct NewSkillPo;
struct SkillSeatPo;

// A callback many views may hear while they are shown: Add gives the token Remove takes back.
class BoolMulticast {
public:
    int Add(std::function<void(bool)> callback) {
        callbacks_.emplace(next_, std::move(callback));
        return next_++;
    }
    void Remove(int token) { callbacks_.erase(token); }
    bool HasSubscribers() const { return !callbacks_.empty(); }
    void Raise(bool value) const {
        // A callback may unsubscribe itself: walk a copy.
        const auto callbacks = callbacks_;
        for (const auto& entry : callbacks) entry.second(value);
    }

private:
    std::map<int, std::function<void(bool)>> callbacks_;
    int next_ = 1;
};

// The player's skills as the server last reported them: the six slots, the genre, the life skills
// and the practice, the red tips of the skill window, and the skill cool-downs. Every change is a
// request; its answer comes back as a skill message.
class SkillProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "SkillProxy";
    static constexpr float kCDRate = 0.05f;

    SkillProxy();

    // The proxy of the current facade; nullptr without one.
    static SkillProxy* Current();

    std::int32_t openCount = 0;
    // The slots, ascending by id once the full slot message has arrived; none before the first.
    std::optional<std::vector<SkillSlotVo>> listSkills;
    BoolMulticast onSlotUpgradeRedTipVisibleChanged;
    BoolMulticast onGenreSkillRedTipVisibleChanged;
    bool slotUpgradeRedTipVisible = false;
    std::vector<std::int32_t> redTipGenreList;
    std::vector<std::int32_t> redTipGenreSkillList;
    std::vector<std::int32_t> redTipGenreSkillBreakList;
    GenreSkillsVO genreSkillsVO;
    LifeSkillsVO lifeSkillsVO;
    TrainVO trainSkillsVO;

    // Slots and tables.
    const SkillSlotVo* GetSeatData(std::int32_t seat) const;
    const SkillSlotVo* GetSkillData(std::int32_t skillId) const;
    bool IsSkillEquiped(std::int32_t skillId) const;
    // The id of the first slot holding the skill, 0 when none does (skill 0 is an empty slot).
    std::int32_t GetSkillSlotIdBySkillId(std::int32_t skill) const;
    // Replaces the slot of the same id; an id not listed is dropped.
    void AddSeatData(const SkillSlotVo& slot);
    std::int32_t AllSlotsLvTotal() const;
    // The last slot row of that career and seat, or none.
    static const SkillSeatPo* GetSkillSeat(std::int32_t career, std::int32_t seat);
    static std::vector<const SkillSeatPo*> GetSkillSeatByCareer(std::int32_t career);
    static std::vector<const NewSkillPo*> GetSkillsPo(std::int32_t career, std::int32_t skillType);
    static bool IsSeatOpen(std::int32_t id, std::int32_t roleLv);
    static bool IsSkillOpen(std::int32_t skillId, std::int32_t roleLv);
    static bool IsSeatCanUpdate(std::int32_t, std::int32_t) { return true; }
    static bool IsAllSeatCanUpdate(std::int32_t) { return true; }
    // Higher level first: 1 when a is below b, else -1.
    static int SeatCompare(const SkillSlotVo& a, const SkillSlotVo& b) { return a.lv < b.lv ? 1 : -1; }
    static std::vector<IdValueVO<std::int32_t, std::int32_t>> GetUpEffect(std::int32_t id);
    // [copper, skill experience] of one level of the slot; [0, 0] without the slot or its level row.
    std::array<std::int32_t, 2> GetLevelUpCost(std::int32_t seat) const;
    std::array<std::int32_t, 2> GetAllLevelUpCost() const;
    // Whether the skill may be cast under control states (its row's isFreeCast is 1).
    static bool CheckSkillIgnoreAbnormalState(std::int32_t skill);
    // The career's first genre (even rows of the genre table) or second (odd rows); 0 for none.
    static std::int32_t getSkillGenreByCareer(std::int32_t career, bool isGenre1);
    // The registered model's current genre; none without a model.
    static std::optional<std::int32_t> CurrentGenreId();
    std::int32_t GetSkillIdByBreakThrough(std::int32_t skillId) const;
    bool IsSlotCanUpgrade() const;
    // In slot order, the skills of the slots that the local role's stored settings mark for
    // automatic release (SkillSeams); empty before the slot list or without stored settings.
    std::vector<std::int32_t> GetAutoReleaseEquipedSkills() const;
    // The skill's description with its "{n}" places filled from its parameter entries.
    static std::string createSkillDes(std::int32_t skill);
    // The breakthrough-cost row id of a genre skill's breakthrough number `made` (its `needGoods`
    // element); none past the list or for an element that is no number.
    static std::optional<std::int32_t> BreakCostIdOf(std::int32_t schoolSkillId, std::int32_t made);

    // HUD behaviours 0 to 5 and slots 1 to 6.
    static std::int32_t getSkillSeatByBehaviorType(std::int32_t type);
    static std::int32_t getBehaviorBySeat(std::int32_t seat);
    std::int32_t getBehaviorBySkill(std::int32_t skill) const;
    // The skill behind a HUD button: the slot's, or in the novice dungeon the clan's fixed skills.
    std::int32_t getSkillIDByBehaviour(std::int32_t behaviour) const;

    // Cool-downs.
    // The table's cool-down in whole seconds (milliseconds / 1000); 0 for a skill without a row.
    static std::int32_t getSkillCD(std::int32_t skill);
    // Starts the skill's cool-down (negative seconds as 0) and raises MAINUI_UPDATE_SKILL_CD with
    // the behaviour of the slot holding it (0 when none holds it) and the skill id.
    void updateSkillCD(std::int32_t skill, std::int32_t seconds);
    // The table row's cool-down in milliseconds, for every later reader; unknown ids change nothing.
    static void changeSKillCD(std::int32_t skill, std::int32_t milliseconds);
    // Whether any slotted skill is cooling down.
    bool isSkillInCD() const;

    // Requests.
    void InsertSkill(std::int32_t slotId, std::int32_t skillId);
    void EquipSkill(std::int32_t seatIdx, std::int32_t skillId);
    void UpgradeSelectedSlot(std::int32_t slotId);
    void UpdateOneSkill(std::int32_t seatIdx);
    void UpgradeAllSlots();
    void UpdateAllSkill();
    void GenreSkillUpdateOrReset(std::int32_t genreSkillId, std::int32_t type);
    void GenrePointExchange(std::int32_t exchagePointNum);
    void SwitchGenre(std::int32_t genreId);
    void LifeSkillExp(std::int32_t lifeSkillType, std::int32_t addExpMethod, std::int32_t times);
    void LifeSkillNew(std::int32_t lifeSkillType);
    // Sent only when the bag has a free cell; otherwise the bag shows its own tip.
    void LifeSkillUse(std::int32_t lifeSkillType);
    void LifeSkillAward();

    // Practice grades from system parameters 8 to 11, 24 and 25.
    void LoadAllPoint();
    void LoadTrainLimit();
    void UpdateGrade();

    // Back to role selection: only the count of slots summed for upgrading goes.
    void Reset() override;
};
