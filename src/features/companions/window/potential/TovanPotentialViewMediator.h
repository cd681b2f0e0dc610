#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/companions/window/potential/TovanPotentialView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class TovanProxy;
class TovanSkillItem;
struct HeroPo;
struct HeroSkillPo;
struct TovanVO;
namespace host {
class Notification;
}  // namespace host

// The potential tab: the companion's passive skills in their slots, up to three of them locked at
// a price in lock items, and the study of a skill book picked from the grid of one grade.
class TovanPotentialViewMediator : public host::TableMediator<TovanPotentialViewMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "TovanPotentialViewMediator";
    static constexpr std::int32_t kLockCost = 17;
    static constexpr std::size_t kMostLocks = 3;

    TovanPotentialViewMediator();
    ~TovanPotentialViewMediator() override;
    static host::InterestTable<TovanPotentialViewMediator> Interests();

    TovanPotentialView* view() const { return tovanPotentialView.Get(); }

    std::vector<std::int32_t> costNum;
    std::int32_t curLockItemId = 0;
    std::int32_t NeedCostItem = 0;
    bool isItemCountEnough = false;
    std::int32_t curTovanSkillId = 0;
    std::int32_t curLearnSkillId = 0;
    std::int32_t curItemId = 0;
    std::int32_t quality = 3;
    bool isShowAlreadyOwnedSkill = false;
    const HeroPo* po = nullptr;
    std::vector<const HeroSkillPo*> skillList;
    std::int32_t skillSlot = 0;

    // The lock items by number of locks, and the lock item, of SystemParam 17's text; an entry
    // that does not read counts 0 items.
    struct LockCosts {
        std::vector<std::int32_t> counts;
        std::int32_t itemId = 0;
    };
    static LockCosts LockCostsOf(const std::string& param);
    // A skill's description with its parameters worked out for the companion; none when it takes
    // no value or more than five, which leaves the shown text as it was.
    static std::optional<std::string> ExpandedDescription(const HeroSkillPo& row, const TovanVO& vo);

    void Reset() override { skillSlot = 0; }

    void OnSlotTap(TovanSkillItem& slot);
    void OnGridTap(TovanSkillItem& cell);
    void LockToggle();
    void Study();
    void SetGrade(std::int32_t grade);
    void SetOwnedOnly(bool on);

private:
    void OnOpen(const host::Notification& n);
    void OnLockInfo();
    void OnStudied();
    void OnCompanion();

    void ResetSelection();
    void BindControls();
    void SetLabels();
    void Initialise();
    bool CompanionInfo();
    void Slots();
    void SelectSlot(TovanSkillItem& slot);
    void ReadLockCosts();
    void LockInfoRefresh();
    void Grid();
    void SelectGridCell(TovanSkillItem& cell);
    TovanSkillItem* MakeGridCell();

    TovanProxy* tovanProxy = nullptr;
    host::Handle<TovanPotentialView> tovanPotentialView;
    std::shared_ptr<TovanPotentialViewMediator*> self_;
};
