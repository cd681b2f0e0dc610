#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/enhance/GemAgreement.h"
#include "features/enhance/gems/GemQuickUpLevelVO.h"
#include "features/enhance/gems/GemSysnthesis.h"
#include "features/shops/CommerceShopPo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class CommerceViewProxy;
class GemBuy;
class GemQuickUpLevelView;
class ResourcePointProxy;
class UseGemParts;
struct GemComposePo;
struct NewItemPo;

// The quick level-up: raises the gem in one hole by one level in one request, counting everything
// in level-1 gems: the hole's gem itself, bag gems of the kind below the level to make, and for the
// rest gems of levels 1 to 3 bought from the chamber of commerce. It lives for the process; the
// window is loaded at every opening and destroyed at its close.
class GemQuickUpLevelMediator : public host::TableMediator<GemQuickUpLevelMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "GemQuickUpLevelMediator";
    // After a reply, a next step to this level or above closes the window.
    static constexpr std::int32_t kCloseAtLevel = 7;
    static constexpr std::int32_t kBuyLevels = 3;

    // A purchase choice of one gem level.
    struct PreBuyGem {
        std::int64_t preBuyCount = 0;
        std::int64_t canBuyCount = 0;
        std::int32_t price = 0;
        const CommerceShopPo* po = nullptr;
    };

    GemQuickUpLevelMediator();
    ~GemQuickUpLevelMediator() override;
    static host::InterestTable<GemQuickUpLevelMediator> Interests();

    void OnOpen(const GemQuickUpLevelVO& vo);
    void OnGemsChanged();
    void OnResult();
    // Its tables are the process's: nothing to forget at logout.
    void Reset() override {}

    // The steps of the window's cells and buttons.
    void UseOneMore(UseGemParts& cell);
    void UseOneFewer(UseGemParts& cell);
    void BuyOneMore(GemBuy& cell);
    void BuyOneFewer(GemBuy& cell);
    void UpLevel();
    void CloseWindow();

    GemQuickUpLevelView* View() const { return view_.Get(); }
    const std::vector<UseGemParts*>& UseCells() const { return useCells_; }
    const std::vector<GemBuy*>& BuyCells() const { return buyCells_; }

    GemQuickUpLevelVO gemQuickUpLevelVo;
    const NewItemPo* nowCustItem = nullptr;
    const GemComposePo* nowGemCompose = nullptr;
    const NewItemPo* nowMakeItem = nullptr;
    std::vector<GemSysnthesis> CanUseGem;
    std::int64_t NeedGemCount = 0;
    std::int64_t CanUseGemCount = 0;
    std::int64_t PreUseGemCount = 0;
    std::int64_t CanBuyGemCount = 0;
    std::int64_t PreBuyGemCount = 0;
    std::int64_t PreBuyPrice = 0;
    std::array<PreBuyGem, kBuyLevels> preBuyGem{};
    SendGemQuickSysnthesisData sendData;

private:
    void OnViewReady(GemQuickUpLevelView& view);
    // Looks up the hole's gem, its recipe and the gem it makes; false (logged) when the hole holds
    // no gem that a chain recipe takes, or the tables cannot be planned with.
    bool LookUp();
    void ComputeData();
    void RedrawLeft();
    void RedrawRight();
    void RedrawMiddle();
    void RedrawAll();
    void Send();
    std::int64_t Worth(std::int32_t level) const;
    std::int64_t Copper() const;
    const CommerceViewProxy* Commerce() const;
    std::int32_t HoleValue() const;

    CommerceViewProxy* commerce_ = nullptr;
    ResourcePointProxy* points_ = nullptr;
    host::Handle<GemQuickUpLevelView> view_;
    std::vector<UseGemParts*> useCells_;
    std::vector<GemBuy*> buyCells_;
    // The mediator while it lives: what a loading screen calls back on.
    std::shared_ptr<GemQuickUpLevelMediator*> self_ = std::make_shared<GemQuickUpLevelMediator*>(this);
};
