#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/ItemVO.h"
#include "features/soulstone/making/SoulStoneMakeView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class ItemProxy;
class SoulStoneItem;
class SoulStoneItemCell;
class SoulStoneOperationItem;
class SoulStoneProxy;
struct NewItemPo;
struct SoulStonePo;
namespace host {
class Notification;
}

// The making tab: a recipe chosen from two folded groups, three material stones put into the
// slots by hand or in one press, colour stones and the price, and the making request. The server
// answers with the bag index of the new stone, which the tab then shows.
class SoulStoneMakeMediator : public host::TableMediator<SoulStoneMakeMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "SoulStoneMakeMediator";
    static constexpr std::int32_t kSlots = 3;
    // The market's soul-stone search: the category, then the cell in the second place.
    static constexpr std::int32_t kStallSoulStones = 16;

    // The two pairs of a cost text "a|b,c|d"; a missing or broken number reads 0.
    struct Cost {
        std::int32_t itemId = 0;
        std::int32_t itemNum = 0;
        std::int32_t priceId = 0;
        std::int32_t price = 0;
    };
    static Cost ParseComposeCost(const std::string& text);
    static std::pair<std::int32_t, std::int32_t> ParseExtraCost(const std::string& text);
    // Where the recipe list scrolls when the tab opens on a cell: the top for cells 1 to 3, then a
    // row's height (1/11 of the list) further down per cell.
    static float ScrollFor(std::int32_t cell);

    SoulStoneMakeMediator();
    ~SoulStoneMakeMediator() override;
    static host::InterestTable<SoulStoneMakeMediator> Interests();

    SoulStoneMakeView* View() const { return soulStoneMakeView.Get(); }

    std::vector<const SoulStonePo*> soulStonePoList;
    std::vector<SoulStoneItemCell*> SoulStoneItemList1;
    std::vector<SoulStoneItemCell*> SoulStoneItemList2;
    const NewItemPo* chooseItem = nullptr;
    const SoulStonePo* soulStonePo = nullptr;
    const NewItemPo* costItem = nullptr;
    std::int32_t costItemId = 0;
    std::int32_t costItemNum = 0;
    std::int32_t costPriceItemId = 0;
    std::int32_t costPrice = 0;
    std::int32_t colorStoneId = 0;
    std::int32_t needItemCount = 0;
    std::int32_t curItemCount = 0;
    std::int32_t IsUseColorStone = 0;
    // Slot (1 to 3) to the stone put there, in the order the slots were first filled since the
    // selection was last emptied: the making request lists the stones in that order.
    std::vector<std::pair<std::int32_t, ItemVOPtr>> TempSelectItemDic;
    std::int32_t nowSelectSoulStoneAddCell = 0;
    std::vector<ItemVOPtr> SoulStoneVoList;

    // Opening the tab on none or a cell number.
    void OpenTab(std::optional<std::int32_t> cell);
    void ChooseGroup(std::int32_t rank, bool defaultChoice);
    void RankBtnOnClick(std::int32_t rank);
    void ChooseRecipe(const NewItemPo& item);
    void RecipeRowOnClick(const NewItemPo& item);
    void RefreshColorStoneAndPrice();
    void OpenPickList(std::int32_t slot);
    void PickStone(const ItemVOPtr& stone);
    void PutInBtnOnClick();
    void MakeBtnOnClick();
    void ShowResult(std::int32_t bagIndex);
    void PreviewBtnOnClick();
    void StallBtnOnClick();
    void UseColorStone(bool use) { IsUseColorStone = use ? 1 : 0; }

    const ItemVOPtr* SlotStone(std::int32_t slot) const;
    bool InSelection(std::int32_t itemIndex) const;

    void Reset() override;

private:
    void OnOpen(const host::Notification& n);
    void OnMade(std::int32_t bagIndex);
    void OnBag();

    void BuildRecipeList();
    void BindHandlers();
    void EmptySelection();
    void ResetSlots();
    void PutIntoSlot(std::int32_t slot, const ItemVOPtr& stone);
    void SetToggle(bool on);
    void MarkRecipes();
    void SendMake();
    SoulStoneItem* SlotItem(std::int32_t slot) const;
    host::Button* AddButton(std::int32_t slot) const;
    host::Text* SlotName(std::int32_t slot) const;
    std::vector<SoulStoneOperationItem*> PickRows() const;

    SoulStoneProxy* soulStoneProxy = nullptr;
    ItemProxy* itemProxy = nullptr;
    host::Handle<SoulStoneMakeView> soulStoneMakeView;
};
