#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class QOVActivityBattleGradingView;

// The grading window over the arena's or the battlefield's score: the tier the score reached and
// every score group with its range, the player's group marked.
class QOVActivityPanelBattleViewGradingMediator
    : public host::TableMediator<QOVActivityPanelBattleViewGradingMediator> {
public:
    static constexpr const char* NAME = "QOVActivityPanelBattleViewGradingMediator";

    QOVActivityPanelBattleViewGradingMediator();
    ~QOVActivityPanelBattleViewGradingMediator() override;
    static host::InterestTable<QOVActivityPanelBattleViewGradingMediator> Interests();

    QOVActivityBattleGradingView* viewUI() const { return viewUI_.Get(); }
    std::int32_t curType = 0;

    void InitView();
    void InitUIEvent();
    void InitLocalizationText();
    void Close();

private:
    void OnShow(const std::int32_t* type);

    host::Handle<QOVActivityBattleGradingView> viewUI_;
    std::shared_ptr<QOVActivityPanelBattleViewGradingMediator*> self_;
};
