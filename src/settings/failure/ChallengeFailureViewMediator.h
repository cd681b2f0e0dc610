#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "settings/failure/ChallengeFailureView.h"

// Opens the advice screen after a lost dungeon or guild-boss challenge with up to three features
// for the role's level, each opening its window; the way back leaves the dungeon.
class ChallengeFailureViewMediator : public host::TableMediator<ChallengeFailureViewMediator> {
public:
    static constexpr const char* NAME = "ChallengeFailureViewMediator";
    static constexpr const char* kPath = "UI/ChallengeFailure/ChallengeFailureView";
    static constexpr int kRecommendations = 3;

    ChallengeFailureViewMediator();
    ~ChallengeFailureViewMediator() override;
    static host::InterestTable<ChallengeFailureViewMediator> Interests();

    ChallengeFailureView* View() const { return mView.Get(); }

private:
    void OnOpen();
    void OnLoaded(ChallengeFailureView& view);
    void GoBack();
    void Hide();

    host::Handle<ChallengeFailureView> mView;
    std::shared_ptr<ChallengeFailureViewMediator*> self_;
};
