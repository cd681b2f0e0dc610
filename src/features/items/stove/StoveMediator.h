#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "core/model/IDataModel.h"
#include "features/items/stove/StoveVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"

class StoveProxy;
class StoveView;
struct GameSystemPo;
struct NewItemPo;
struct StovePo;

// The bag window's stove page: shows the stove's level, experience and round, and one of three
// phases (the idle stove, the materials of the next opening, the rewards of the last one with
// their roulette); sends the stove requests and, for the materials still missing, plans and
// sends their purchase in the chamber of commerce, the mall and the player market.
class StoveMediator : public host::TableMediator<StoveMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "StoveMediator";
    // Material resets the client allows.
    static constexpr std::int32_t kResetLimit = 5;
    // The round counter stops at this round.
    static constexpr std::int32_t kMaxRound = 14;
    // The VIP function that allows the automatic fill.
    static constexpr std::int32_t kAutoAddVipFunction = 12;
    // The parameter of the one-key fill's currency rule: 1 lets gold ingots pay for jade.
    static constexpr std::int32_t kCurrencyRuleParam = 459;
    // Way numbers of the item table's ways to obtain: chamber of commerce, mall, player market.
    static constexpr const char* kCommerceWay = "7";
    static constexpr const char* kMallWay = "8";
    static constexpr const char* kStallWay = "10";

    enum class Phase { None, Idle, Material, Reward };

    StoveMediator();
    ~StoveMediator() override;
    static host::InterestTable<StoveMediator> Interests();

    void OnStoveOpen(const host::Notification& n);
    void OnNeedMaterial();
    void OnBagChanged();
    void OnRewared();
    void OnStoveUpdate();
    void OnRedPoint();
    void OnCultureRedPoint();
    void OnOneKeyAddResponse();
    // At logout the automatic fill goes off.
    void Reset() override;

    // The round R and the progress Q shown for S openings of P a round; a P of 0 or less shows
    // round 0 and progress 0.
    static std::pair<std::int32_t, std::int32_t> RoundOf(std::int32_t S, std::int32_t P);
    // The stove row whose band of role levels holds the level, the last such row first; none.
    static const StovePo* getStovePo(std::int32_t roleLevel);

    void updateText();
    void ContrlStove();
    void updateOpenStoveNeedMaterail();
    void ResetReward();
    void showStoveReaward();

    void BtnCultureOnClick();
    void BtnAddmaterialOnClick();
    void BtnOPenStoveOnClick();
    void BtnResetOnClick();
    void BtnBackOnClick();
    void PropBtnOnClick();

    // The material purchase.
    void OneKeyAddBtnOnClick();
    void AutoAddToggleChanged(bool on);
    void queryBuyMaterial();
    void AutoFill();
    void UpdateOneKey();
    bool QueryCurrency();
    void SendBuyMaterial();
    void HideOneKeyTip();

    StoveView* View() const { return stoveView.Get(); }
    Phase phase() const { return phase_; }
    static const char* PhaseName(Phase phase);

    StoveProxy* stoveProxy = nullptr;
    std::vector<StoveIDandCount> materialList;
    std::vector<StoveIDandCount> rewaredList;
    std::int32_t rewaredIndex = 0;
    const NewItemPo* rewaredPo = nullptr;
    const GameSystemPo* stoveSystemPo = nullptr;
    bool isPlay = false;
    std::vector<glm::vec3> metaPositionList;
    std::vector<glm::vec3> tagertPositionList;

    bool autoAdd = false;
    bool oneKeyAdd = false;
    std::string lackMaterial;
    std::int64_t needCurrency10002 = 0;
    std::int64_t needCurrency10003 = 0;
    std::int64_t needCurrency10004 = 0;
    std::int64_t needCurrency10005 = 0;

private:
    StoveProxy* Stove();
    void BindControls();
    void ShowPhase(Phase phase);
    void ShowIdle();
    void ShowMaterialPhase();
    void ShowRewardPhase();
    void StartPulse();
    std::int32_t RecommendTimes() const;
    bool BagHasFreeCell() const;
    // Adds a price to the sum of its currency; a currency without a sum adds to none.
    void AddToSum(std::int32_t currency, std::int64_t amount);
    void ClearSums();

    host::Handle<StoveView> stoveView;
    Phase phase_ = Phase::None;
    std::shared_ptr<StoveMediator*> self_;
};
