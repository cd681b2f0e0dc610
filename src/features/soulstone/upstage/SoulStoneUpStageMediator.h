#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/ItemVO.h"
#include "features/soulstone/upstage/SoulStoneUpStageView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/tween/Tween.h"

class ItemProxy;
class SoulIndivOperationItem;
class SoulStoneProxy;
class SuitCommponentBtn;

// The stage advance popup: a complete suit is picked from the list by rank, its parts show their
// points against the next stage's need, and a seal item from the bag (chosen by hand or by the
// put-in button) is fed to it with 7112. Stages and points come from the model; the popup keeps
// only the current choice.
class SoulStoneUpStageMediator : public host::TableMediator<SoulStoneUpStageMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "SoulStoneUpStageMediator";
    static constexpr std::int32_t kSealSubType = 45;
    static constexpr float kArrowSeconds = 0.5f;

    SoulStoneUpStageMediator();
    ~SoulStoneUpStageMediator() override;
    static host::InterestTable<SoulStoneUpStageMediator> Interests();

    SoulStoneUpStageView* View() const { return view_.Get(); }

    SoulStoneProxy* soulStoneProxy = nullptr;
    ItemProxy* itemProxy = nullptr;
    std::vector<host::Handle<SuitCommponentBtn>> SuitList;
    std::vector<host::Handle<SuitCommponentBtn>> listRank1;
    std::vector<host::Handle<SuitCommponentBtn>> listRank2;
    std::vector<host::Handle<SuitCommponentBtn>> listRank3;
    std::vector<ItemVOPtr> SoulIndivVoList;
    std::int32_t suitId = 0;
    ItemVOPtr tempItemVO;
    std::int32_t Stage = 3;

    // A rank header's click (select = true) or the opening's choice of a rank.
    void ChooseRank(std::int32_t rank, bool select);
    void ChooseSuit(std::int32_t id);
    void OpenSealList();
    void ChooseSeal(const ItemVOPtr& item);
    void PutIn();
    void Feed();

    SuitCommponentBtn* ButtonOf(std::int32_t id) const;
    std::vector<SoulIndivOperationItem*> SealRows() const;

    void Reset() override;

private:
    void OnOpen(const std::int32_t* suit);
    void OnUpStaged(std::int32_t suit);
    void Take(SoulStoneUpStageView& view);
    void BuildSuitButtons();
    void Init(const std::int32_t* suit);
    void OrderLeft();
    void DrawRight(std::int32_t id);
    void ClearRight();
    void ShowRight();
    void ForgetSeal();
    void MarkSeals();
    std::vector<host::Handle<SuitCommponentBtn>>& RankList(std::int32_t rank);
    bool Complete(std::int32_t id);

    host::Handle<SoulStoneUpStageView> view_;
    std::shared_ptr<SoulStoneUpStageMediator*> self_;
    // The chosen rank has no complete suit: the put-in and feed buttons rest.
    bool rightCleared_ = false;
    std::vector<host::TweenHandle> arrowTurns_;
};
