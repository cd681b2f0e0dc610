#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/ItemVO.h"
#include "features/enhance/gems/synthesis/OrdinarySynthesisView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"

class ItemProxy;
class HaveGem;
struct GemComposePo;
struct NewItemPo;

// The ordinary synthesis tab: one bag gem at a time, the recipe whose first material it is, what
// the recipe takes against what the bag holds, and request 7062 when the bag has room and the
// materials suffice. Short materials lead to the ways to get them.
class OrdinarySynthesisMediator : public host::TableMediator<OrdinarySynthesisMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "OrdinarySynthesisMediator";

    OrdinarySynthesisMediator();
    ~OrdinarySynthesisMediator() override;
    static host::InterestTable<OrdinarySynthesisMediator> Interests();

    OrdinarySynthesisView* View() const { return view_.Get(); }

    std::vector<ItemVOPtr> gemList;
    std::map<std::int32_t, const GemComposePo*> GemformulaBycusGemId;
    std::int32_t SelectGem = 0;
    bool haveGem = false;
    ItemVOPtr MaterialVO1;
    const GemComposePo* nowGemCompose = nullptr;
    const NewItemPo* targetItemPo = nullptr;
    const NewItemPo* cusItemPo = nullptr;
    std::int32_t needCount1 = 0;
    std::int32_t needBuyCount = 0;
    const NewItemPo* cusItemPo2 = nullptr;
    std::int32_t MaterialCount2 = 0;
    std::int32_t needCount2 = 0;
    std::int32_t needBuyCount2 = 0;

    void ShowView(OrdinarySynthesisView* view);
    void UpdateHaveGem();
    void HaveGemBtnOnClick(const ItemVOPtr& entry, std::int32_t position);
    void RefreshChooseGem(const ItemVOPtr& entry);
    void TargetGemBtnOnClick();
    void BuyGemBtnOnClick();
    void BuyGemBtnOnClick2();
    void SynthesisBtnOnClick();

    void Reset() override {}

private:
    void OnShow(const host::Notification& notification);
    void OnRefill();
    std::vector<HaveGem*> Cells() const;

    ItemProxy* itemProxy_ = nullptr;
    host::Handle<OrdinarySynthesisView> view_;
    // What the buttons call through: a panel that outlives its mediator calls nobody.
    std::shared_ptr<OrdinarySynthesisMediator*> self_ = std::make_shared<OrdinarySynthesisMediator*>(this);
};
