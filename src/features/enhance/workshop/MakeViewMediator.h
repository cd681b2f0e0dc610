#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/records/ItemVO.h"
#include "features/enhance/workshop/EquipMakePo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/scene/Object.h"

class MakeView;
class MakeViewProxy;
struct CareerPo;

// The workshop's making panel: recipes chosen by career and level on the left, the chosen
// recipe's materials, costs and possible results on the right, the make button (asking the
// ways to get a short material, the exchange for short copper), and the made item with the offer
// to compare it with the worn one. It lives for the process; its view is bound at each first
// opening of a workshop window.
class MakeViewMediator : public host::TableMediator<MakeViewMediator> {
public:
    static constexpr const char* NAME = "MakeViewMediator";
    static constexpr std::int32_t kCopper = 100002;
    static constexpr std::int32_t kLowestLevel = 30;
    static constexpr std::int32_t kHighestLevel = 560;
    using ItemPair = std::pair<std::int32_t, std::int32_t>;

    MakeViewMediator();
    ~MakeViewMediator() override;
    static host::InterestTable<MakeViewMediator> Interests();

    MakeView* View() const { return view_.Get(); }

    // The level the left panel starts on for the role's career and level.
    static std::int32_t getLVSection(std::int32_t career, std::int32_t roleLevel);
    void DrawLeftPanel();
    void DrawRightPanel(const EquipMakePo* recipe);
    // The first short material, or the advanced item when the switch is on and it is short.
    std::optional<std::int32_t> CheckCostEnough_Panel_Right() const;
    std::int32_t GetQuickNum(std::int32_t itemId) const;
    void OnMakeButton();
    void Buy();
    void OnCompareButton();
    void ShowPreview();
    void ChooseCareer(int row);
    void ChooseLevel(int row);
    void OnProfessionToggle(bool on);
    void OnLevelToggle(bool on);

    std::int32_t career = 0;
    std::int32_t level = 0;
    std::int32_t curType = 0;
    std::vector<const EquipMakePo*> shown;
    const EquipMakePo* recipe = nullptr;
    std::vector<ItemPair> materials;
    std::int32_t advancedId = 0;
    std::int32_t advancedCount = 0;
    std::vector<std::int32_t> previewIds;
    std::vector<host::Handle<host::GameObject>> previewCells;
    ItemVOPtr madeItem;

private:
    void OnOpen(const host::Notification& notification);
    void OnSuccess(std::int32_t index);
    void OnItemsChanged(const std::vector<ItemVOPtr>& items);
    void OnCurType(const host::Notification& notification);
    void Bind(MakeView& view);
    void FillProfessions();
    void FillLevels();
    bool Shown() const;

    MakeViewProxy* proxy_ = nullptr;
    host::Handle<MakeView> view_;
    bool updating_ = false;
    std::shared_ptr<MakeViewMediator*> self_ = std::make_shared<MakeViewMediator*>(this);
};
