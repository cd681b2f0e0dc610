#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/ItemVO.h"
#include "features/soulstone/affix/ChooseAffixView.h"
#include "features/soulstone/model/SoulStoneRecords.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class AffixBtn;
class ItemProxy;
class SoulStoneProxy;
class SuitSquareBtn;

// The popup where the melting tab's affix is picked: a rank, one of its suits, one of the suit's
// affixes, and the suit's seal item, which must be held. Confirming hands the affix and the seal
// item back to the melting tab; the popup sends no request of its own.
class ChooseAffixMediator : public host::TableMediator<ChooseAffixMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "ChooseAffixMediator";
    static constexpr std::int32_t kRanks = 3;

    ChooseAffixMediator();
    ~ChooseAffixMediator() override;
    static host::InterestTable<ChooseAffixMediator> Interests();

    ChooseAffixView* View() const { return view_.Get(); }

    std::vector<SuitSquareBtn*> SuitList;
    SoulStoneSuitAffixVO vo;
    std::int32_t affixId = 0;
    std::int32_t soulIndiaId = 0;
    ItemVOPtr SoulIndia;

    void ChooseType(std::int32_t rank);
    void ChooseSuit(std::int32_t suit);
    void AffixBtnOnClick(std::int32_t affix);
    void ConfirmBtnOnClick();
    void GetSoulIndiaBtnOnClick();
    void CloseView();
    std::vector<AffixBtn*> AffixRows() const;

    void Reset() override;

private:
    void OnOpen();
    void Arrived(BaseUIView& loaded);
    void BindListeners();
    void CreateUI();
    void Init();
    void UpdateSelectSuitUI(std::int32_t suit);

    SoulStoneProxy* soulStoneProxy = nullptr;
    ItemProxy* itemProxy = nullptr;
    host::Handle<ChooseAffixView> view_;
    std::shared_ptr<ChooseAffixMediator*> self_;
};
