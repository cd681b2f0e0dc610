#pragma once

#include <cstdint>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/ItemVO.h"
#include "features/soulstone/melting/SoulStoneMeltingView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class ItemCellView;
class ItemProxy;
class ResourcePointProxy;
class SoulStoneHole;
class SoulStoneItemCell;
class SoulStoneProxy;
namespace host {
class Notification;
}

// The melting tab: a stone of quality above 3, worn or from the bag, and one of its three affix
// holes. A locked hole is unlocked with a material and a currency fixed per hole; an open one is
// melted with an affix and its seal item chosen in the choose-affix popup. The luck of every
// melting answer shows as a bar and a count out of 100.
class SoulStoneMeltingMediator : public host::TableMediator<SoulStoneMeltingMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "SoulStoneMeltingMediator";
    static constexpr std::int32_t kHoles = 3;
    // The unlock cost of hole 1 is system parameter 273, hole 2 274, hole 3 275.
    static constexpr std::int32_t kFirstHoleCostParam = 273;
    // The material a bag change shows for a locked hole, against a need of 1.
    static constexpr std::int32_t kUnlockMaterial = 105215;
    static constexpr std::int32_t kMinQuality = 3;

    struct UnlockCost {
        std::int32_t item = 0;
        std::int32_t itemNum = 0;
        std::int32_t priceType = 0;
        std::int32_t priceNum = 0;
    };
    // Hole 1 to 3's cost from its parameter "item|count,currency|amount"; zeros, logged, where
    // the parameter is missing or broken.
    static UnlockCost UnlockCostOf(std::int32_t hole);

    SoulStoneMeltingMediator();
    ~SoulStoneMeltingMediator() override;
    static host::InterestTable<SoulStoneMeltingMediator> Interests();

    SoulStoneMeltingView* View() const { return soulStoneMeltingView.Get(); }

    std::int32_t type = 0;
    std::vector<ItemVOPtr> SoulStoneVoList;
    ItemVOPtr chooseItemVO;
    bool isChooseFirst = false;
    std::int32_t soulStoneIndex = 0;
    std::int32_t index = 1;
    std::int32_t affixid = -1;
    std::int32_t MeltingAffixId = -1;
    ItemVOPtr soulIndiaVO;
    std::int32_t costItem = 0;
    std::int32_t costItemNum = 0;
    std::int32_t costPriceType = 0;
    std::int32_t costPriceNum = 0;

    void OpenTab();
    void ShowList(std::int32_t listType);
    void ChooseStone(const ItemVOPtr& stone);
    void SelectHole(std::int32_t hole, std::int32_t value);
    void UnLockBtnOnClick();
    void AddSoulIndiaBtnOnClick();
    void MeltingBtnOnClick();
    std::vector<SoulStoneItemCell*> Rows() const;
    SoulStoneHole* Hole(std::size_t position) const;

    void Reset() override;

private:
    void OnOpen(const host::Notification& n);
    void OnChosen(const host::Notification& n);
    void OnSuccess(std::int32_t stoneIndex);
    void OnLuck();
    void OnBag();

    void BindHandlers();
    void ShowStone();
    void MarkRows();
    void ShowLuck();
    void ForgetSeal();
    ItemCellView* Cell() const;

    ResourcePointProxy* resourcePointProxy = nullptr;
    ItemProxy* itemProxy = nullptr;
    SoulStoneProxy* soulStoneProxy = nullptr;
    host::Handle<SoulStoneMeltingView> soulStoneMeltingView;
};
