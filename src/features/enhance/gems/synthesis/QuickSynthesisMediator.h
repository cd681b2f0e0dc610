#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/enhance/GemAgreement.h"
#include "features/enhance/gems/GemSysnthesis.h"
#include "features/enhance/gems/synthesis/QuickSynthesisView.h"
#include "features/shops/CommerceShopPo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"

class CommerceViewProxy;
class GemBuy;
class ResourcePointProxy;
class UseGemParts;
struct GemComposePo;
struct NewItemPo;

// The quick synthesis tab: makes a chosen kind and level in one request (7063). Everything is
// counted in level-1 gems: the target needs the product of its chain's counts; bag gems of the kind
// below the target cover what they are worth, the chamber's gem goods the rest at their current
// prices; socketed gems are listed to be taken out first. The tab proposes a split, lets the player
// move single gems, and checks bag room, the count and the copper before it sends.
class QuickSynthesisMediator : public host::TableMediator<QuickSynthesisMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "QuickSynthesisMediator";
    static constexpr std::int32_t kCopper = 100002;

    // The planned purchase of one gem level: planned count, purchases left, price of one, row.
    struct preBuyGem {
        std::int32_t preBuyCount = 0;
        std::int32_t canBuyCount = 0;
        std::int32_t price = 0;
        const CommerceShopPo* po = nullptr;
    };

    QuickSynthesisMediator();
    ~QuickSynthesisMediator() override;
    static host::InterestTable<QuickSynthesisMediator> Interests();

    QuickSynthesisView* View() const { return view_.Get(); }

    std::vector<std::int32_t> GemTypeByEquipmentparts;
    std::map<std::int32_t, std::vector<const CommerceShopPo*>> CommerceShopItemListByGemType;
    std::map<std::int32_t, std::vector<const GemComposePo*>> GemLevelList;
    std::map<std::int32_t, const GemComposePo*> GemComposeByID;
    std::map<std::int32_t, std::int64_t> GemNumByGemLevel;
    const GemComposePo* nowGemCompose = nullptr;
    std::int32_t GemComposeId = 0;
    const NewItemPo* nowMakeItem = nullptr;
    std::vector<GemSysnthesis> CanUseGem;
    // Counts of level-1 gems, wide: a few stacks of high gems pass what an int32 holds.
    std::int64_t NeedGemCount = 0;
    std::int64_t CanUseGemCount = 0;
    std::int64_t PreUseGemCount = 0;
    std::int64_t CanBuyGemCount = 0;
    std::int64_t PreBuyGemCount = 0;
    std::int64_t PreBuyPrice = 0;
    SendGemQuickSysnthesisData sendData;
    // The plan of the last purchase planning, levels 1 to 3.
    std::array<preBuyGem, 3> preBuyGems{};

    void ShowView(QuickSynthesisView* view);
    // Builds the lookups still missing; the tables live for the process.
    void createMapping();
    // Makes the recipe the target (nullptr when the table has no such recipe).
    void SetTarget(std::int32_t recipeId);
    void createData();
    // The first pass over the gem goods and the shift toward lower levels, for PreBuyGemCount;
    // leaves the plan in preBuyGems and the planned worth in PreBuyGemCount.
    void PlanPurchase();
    void UpdateUI();
    void UpdateLeftUI();
    void UpdateRightUI();
    void UpdateMidUI();

    void UseGemOnClick(UseGemParts& cell);
    void CantUseOnClick(UseGemParts& cell);
    void UnloadOnClick(const GemSysnthesis& gem);
    void PerBuyGem(GemBuy& cell);
    void CancelBuyGem(GemBuy& cell);
    void chooseGemOnClick();
    void GemInfoOnClick();
    void GemSysthesisOnClick();
    void sendQuickSynthesis();
    SendGemQuickSysnthesisData getSendData() const;

    std::int64_t Worth(std::int32_t level) const;
    std::vector<UseGemParts*> UseCells() const;
    std::vector<GemBuy*> BuyCells() const;

    void Reset() override {}

private:
    void OnShow(const host::Notification& notification);
    void OnChosen(std::int32_t recipeId);
    void OnGemsChanged();
    void OnBagOrReply();
    void Recompute();
    bool Active() const;
    std::int32_t Copper() const;
    std::int32_t LevelOf(std::int32_t itemId) const;
    void RecountPrice();

    CommerceViewProxy* commerce_ = nullptr;
    ResourcePointProxy* points_ = nullptr;
    host::Handle<QuickSynthesisView> view_;
    // What the buttons call through: a panel that outlives its mediator calls nobody.
    std::shared_ptr<QuickSynthesisMediator*> self_ = std::make_shared<QuickSynthesisMediator*>(this);
};
