#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/ItemVO.h"
#include "features/soulstone/decompose/DecomposeYield.h"
#include "features/soulstone/decompose/SoulStoneDecomposeView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class DecomposeResultCell;
class DecomposeSoulStoneCell;
class ItemProxy;
class SoulStoneProxy;
struct SystemParamPo;

// The decomposing popup: bag stones of quality 4 and 5 are chosen one by one, their yield of seal
// items and colour stones shown with its chances, and one tap sends them all (7108). Melting
// stones, when spent, make every seal certain; the switch follows what the bag holds.
class SoulStoneDecomposeMediator : public host::TableMediator<SoulStoneDecomposeMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "SoulStoneDecomposeMediator";
    static constexpr std::int32_t kMeltingStone = 105212;
    static constexpr std::int32_t kColourStoneParam = 277;

    SoulStoneDecomposeMediator();
    ~SoulStoneDecomposeMediator() override;
    static host::InterestTable<SoulStoneDecomposeMediator> Interests();

    SoulStoneDecomposeView* View() const { return view_.Get(); }

    SoulStoneProxy* soulStoneProxy = nullptr;
    ItemProxy* itemProxy = nullptr;
    std::int32_t type = 0;
    bool showNoSuitSoulStone = true;
    bool useMeltingStone = true;
    std::vector<ItemVOPtr> tempList;
    std::vector<ItemVOPtr> SoulStoneList;
    std::vector<ItemVOPtr> TempDecomposeList;
    ItemVOPtr itemVo;
    std::int32_t costMelitingStone = 0;
    const SystemParamPo* colorPo = nullptr;
    // The yield last drawn.
    DecomposeYield yield;

    void ChooseType(std::int32_t t);
    void UpdateUI();
    void cellCallBack(bool add, const ItemVOPtr& record);
    void UpdateRight(bool isUpdateMeltingNum);
    // The same as the player flipping the spend switch.
    void UseMeltingStone(bool flag);
    void ChooseSuitSoulStone(bool flag);
    void Decompose();
    void GetMeltingStone();

    std::vector<DecomposeSoulStoneCell*> StoneRows() const;
    std::vector<DecomposeResultCell*> YieldRows() const;

    void Reset() override;

private:
    void OnOpen();
    void OnDecomposed();
    void Take(SoulStoneDecomposeView& view);
    void Initialise();
    void SettleSwitch(bool isUpdateMeltingNum);
    void ReadMeltingStone();
    void ShowMeltingStone();
    std::int32_t ColourStoneId() const;
    void SayChosen() const;

    host::Handle<SoulStoneDecomposeView> view_;
    // Lets a screen that arrives after the mediator is gone find no one.
    std::shared_ptr<SoulStoneDecomposeMediator*> self_;
};
