#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/records/ItemVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class RefineView;
class RefineLevelInfo;
class Timer;
struct AffinagePo;
struct NewItemPo;
namespace host {
class Toggle;
}

// The workshop's refine panel: the worn or bag equipment that can be refined, the chosen item's
// level, raise and rules, the sacrifice (chosen from a list or by the one-key button), the
// protection item, the refine request and the result's animation over the level strip, with the
// turn of the wheel at the milestone levels. The server decides the new level; the panel shows
// it. The mediator lives for the process and keeps its view between openings.
class RefineMediator : public host::TableMediator<RefineMediator> {
public:
    static constexpr const char* NAME = "RefineMediator";
    static constexpr std::int32_t kNoneChosen = 99;
    static constexpr std::int32_t kMinLevel = 60;
    static constexpr std::int32_t kMinQuality = 3;
    static constexpr std::int32_t kProtectionParam = 245;
    static constexpr std::int32_t kCopper = 100002;

    RefineMediator();
    ~RefineMediator() override;
    static host::InterestTable<RefineMediator> Interests();

    void OnOpen(const host::Notification& notification);
    void OnRefined(std::int32_t level);
    void OnItemsChanged();

    void SelectTab(std::int32_t tab);
    void BuildList();
    void SelectIndex(std::int32_t index);
    void OnOneKey();
    void OnRefineButton();
    void OnProtectionToggle();
    void OnAddSacrifice();
    void OnProtectionAdd();
    void OnTipsButton();
    // Chooses the item of the sacrifice list's cell at that cell index.
    void ChooseSacrifice(std::int32_t index);
    // One step of the result's highlight, every 0.05 s while it runs.
    void OnTeXiaoTick();
    bool IsRefineMax() const;
    // The milestone a result reaches (3, 6 or 9) with strip cell 0 at f and the next-to-last strip
    // cell at g; 0 for none.
    static std::int32_t MilestoneOf(std::int32_t f, std::int32_t g, std::int32_t n);
    // The unlocked bag equipment of the selected item's slot that may be its sacrifice.
    std::vector<ItemVOPtr> Candidates() const;

    RefineView* View() const { return mView.Get(); }

    host::Handle<RefineView> mView;
    std::int32_t curTab = 0;
    std::vector<ItemVOPtr> List_ItemVO_Left;
    std::map<std::int32_t, ItemVOPtr> Dic_Index_ItemVo;
    std::map<std::int32_t, host::Toggle*> Dic_Index_Toggle;
    std::int32_t curIndex = kNoneChosen;
    ItemVOPtr curItemVO;
    const NewItemPo* curItemPo = nullptr;
    const AffinagePo* mAffinagePo = nullptr;
    ItemVOPtr itemVO_Cost;
    std::int32_t ItemID_UpgradeItem = 0;
    bool upgradeOn = false;
    bool isPlayTeXiao = false;
    bool isFail = false;
    std::int32_t newRefineLevel = 0;
    std::vector<RefineLevelInfo*> playTeXiaoList;
    std::size_t playTeXiaoListCount = 0;
    RefineLevelInfo* curInfo = nullptr;
    std::int32_t curTeXiaoIndex = -1;
    std::int32_t curRound = 0;
    std::shared_ptr<Timer> teXiaoTimer;

private:
    void Bind(RefineView& view);
    void DrawRight(bool withStrip);
    void DrawSacrifice();
    void DrawPrompt();
    void DrawStrip();
    void FillSacrificeList();
    void RedPoints();
    void EndAnimation();
    void Milestone(std::int32_t level);
    void StopTimer();
    void Say(const std::string& line) const;
    bool quiet_ = false;
    std::shared_ptr<RefineMediator*> self_;
};
