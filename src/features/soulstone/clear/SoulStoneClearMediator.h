#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/ItemVO.h"
#include "features/soulstone/clear/SoulStoneClearView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class ItemProxy;
class ResourcePointProxy;
class SoulStoneItemCell;
class SoulStoneProxy;
namespace host {
class Notification;
class Slider;
}  // namespace host

// The washing tab of the soul-stone window: re-rolls the attributes of a stone of quality 4 or
// more for a material and a price. The server keeps the roll beside the stone as a pending result;
// the tab shows both side by side and saves the roll or washes again, without asking.
class SoulStoneClearMediator : public host::TableMediator<SoulStoneClearMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "SoulStoneClearMediator";
    static constexpr std::int32_t kWashMaterial = 105214;
    static constexpr std::int32_t kMinQuality = 4;
    static constexpr std::int32_t kSoulStoneType = 4;

    SoulStoneClearMediator();
    ~SoulStoneClearMediator() override;
    static host::InterestTable<SoulStoneClearMediator> Interests();

    SoulStoneClearView* view() const { return soulStoneClearView.Get(); }
    // The choice, the list and the first-choice flag go; the answer's index stays.
    void Reset() override;

    // Lists the worn stones (0) or the bag stones (1) and redraws.
    void chooseType(std::int32_t listType);
    // A tap on a list row.
    void cellCallBack(const ItemVOPtr& stone);
    void OnWash();
    void OnSave();

    std::int32_t type = 0;
    std::vector<ItemVOPtr> SoulStoneVoList;
    ItemVOPtr chooseItemVO;
    bool isChooseFirst = false;
    std::int32_t index = 0;
    std::int32_t costItem = 0, costItemNum = 0;
    std::int32_t costPriceType = 0, costPriceNum = 0;
    std::int32_t backAtbBase = 0;

private:
    void OnOpen(const host::Notification& n);
    void OnWashed(std::int32_t itemIndex);
    void OnBag();

    void bindEvent();
    void UpdateUI();
    void ShowEmpty();
    void ReadCost();
    void ChooseSoulStone();
    void updateAttr(const std::array<host::Slider*, SoulStoneClearView::kBars>& bars,
                    const std::vector<EquipmentAttributeVO>& main,
                    const std::vector<EquipmentAttributeVO>& extra, bool isRight, bool isClear);
    std::vector<SoulStoneItemCell*> Rows() const;

    SoulStoneProxy* soulStoneProxy = nullptr;
    ResourcePointProxy* resourceProxy = nullptr;
    ItemProxy* itemProxy = nullptr;
    host::Handle<SoulStoneClearView> soulStoneClearView;
    std::vector<host::Handle<SoulStoneItemCell>> rows_;
    std::shared_ptr<SoulStoneClearMediator*> self_;
};
