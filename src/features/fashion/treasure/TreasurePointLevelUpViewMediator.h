#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class DressViewProxy;
class TreasurePointLevelUpView;

// The treasure-point level-up screen: fills the level, points, bonuses and cost from the model and
// the level rows, and asks the model to raise the level once the item, copper and points suffice.
class TreasurePointLevelUpViewMediator : public host::TableMediator<TreasurePointLevelUpViewMediator> {
public:
    static constexpr const char* NAME = "TreasurePointLevelUpViewMediator";

    TreasurePointLevelUpViewMediator();
    ~TreasurePointLevelUpViewMediator() override;
    static host::InterestTable<TreasurePointLevelUpViewMediator> Interests();

    TreasurePointLevelUpView* view() const { return treasureView.Get(); }
    // The cost item of the level shown, -1 when the cost names none.
    std::int32_t CostItem() const { return itemId; }

    void FillView();
    void OnLevelUp();
    void Close();
    // Nothing calls these two; they stay for the screen's own use.
    void UpdateView() { FillView(); }
    void bindView();

private:
    void OnOpen();
    void OnItemIcon();
    void OnLack();
    DressViewProxy* proxy();

    host::Handle<TreasurePointLevelUpView> treasureView;
    DressViewProxy* proxy_ = nullptr;
    std::int32_t itemId = -1;
    std::shared_ptr<TreasurePointLevelUpViewMediator*> self_;
};
