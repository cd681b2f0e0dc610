#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class BossShowView;
class StoryViewProxy;

// Lays the boss introduction card over a boss's close-up and closes it when the close-up ends.
class BossShowMediator : public host::TableMediator<BossShowMediator> {
public:
    static constexpr const char* NAME = "BossShowMediator";
    static constexpr const char* kPath = "UI/Story/BossShowView";

    BossShowMediator();
    ~BossShowMediator() override;
    static host::InterestTable<BossShowMediator> Interests();

    void showView();
    void hideView();
    BossShowView* View() const { return view_.Get(); }
    StoryViewProxy* storyViewProxy = nullptr;

private:
    host::Handle<BossShowView> view_;
    std::shared_ptr<BossShowMediator*> self_;
};
