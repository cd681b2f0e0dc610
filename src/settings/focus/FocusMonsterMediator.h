#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "settings/focus/FocusMonster.h"

class FocusMonsterProxy;

// The focus-monster hint's mediator. It hears the world's periodic "START_DO_FOCUS_MONSTER", the
// model's "START_DO_FOCUS_MONSTER_CONTINUE" and scene changes, and acts on none of them: the hint
// is switched off in this client. ShowView is what would put it on screen.
class FocusMonsterMediator : public host::TableMediator<FocusMonsterMediator> {
public:
    static constexpr const char* NAME = "FocusMonsterMediator";
    static constexpr const char* kPath = "UI/NoviceView/MonsterFocus";

    FocusMonsterMediator();
    ~FocusMonsterMediator() override;
    static host::InterestTable<FocusMonsterMediator> Interests();

    // Opens the hint's screen on the effect layer; once loaded it checks the model's monsters.
    void ShowView();
    FocusMonster* View() const { return view_.Get(); }
    FocusMonsterProxy* Model() const { return proxy_; }

private:
    void OnHeard();

    FocusMonsterProxy* proxy_ = nullptr;
    host::Handle<FocusMonster> view_;
    std::shared_ptr<FocusMonsterMediator*> self_;
};
