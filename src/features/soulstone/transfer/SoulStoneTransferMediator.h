#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/ItemVO.h"
#include "features/soulstone/transfer/SoulStoneTransferView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class ItemProxy;
class SoulStoneItemCell;
class SoulStoneOperationItem;
class SoulStoneProxy;

// The transfer popup: a stone of quality 4 or 5 is chosen among the worn or the bag stones, a bag
// stone of the same cell, at least its quality and with suit affixes is added, and 7111 names the
// added stone and then the chosen one. The server decides what moves; the popup shows both
// stones' affixes before and keeps the chosen stone after.
class SoulStoneTransferMediator : public host::TableMediator<SoulStoneTransferMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "SoulStoneTransferMediator";
    static constexpr std::int32_t kWorn = 0;
    static constexpr std::int32_t kBag = 1;

    SoulStoneTransferMediator();
    ~SoulStoneTransferMediator() override;
    static host::InterestTable<SoulStoneTransferMediator> Interests();

    SoulStoneTransferView* View() const { return view_.Get(); }

    ItemProxy* itemProxy = nullptr;
    SoulStoneProxy* soulStoneProxy = nullptr;
    std::int32_t type = kWorn;
    std::vector<ItemVOPtr> SoulStoneVoList;
    ItemVOPtr chooseItemVO;
    ItemVOPtr tempItemVO;
    bool isChooseFirst = false;
    // The candidates last listed in the add panel.
    std::vector<ItemVOPtr> candidates;

    // A toggle switched on (forget = true) or the refresh after a transfer.
    void ChooseList(std::int32_t listType, bool forget);
    void ChooseStone(const ItemVOPtr& stone);
    void OpenAddPanel();
    void AddStone(const ItemVOPtr& stone);
    void Transfer();

    std::vector<SoulStoneItemCell*> ListRows() const;
    std::vector<SoulStoneOperationItem*> CandidateRows() const;

    void Reset() override {}

private:
    void OnOpen();
    void OnTransferred();
    void Take(SoulStoneTransferView& view);
    void Initialise();
    void DrawList();
    void MarkList();
    void DrawChosen();
    void MarkCandidates();
    void DrawSlots(const ItemVOPtr& stone, std::size_t first);

    host::Handle<SoulStoneTransferView> view_;
    std::shared_ptr<SoulStoneTransferMediator*> self_;
};
