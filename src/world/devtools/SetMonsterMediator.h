#pragma once

#if CLIENT_DEV_TOOLS

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "world/devtools/SetMonsterView.h"

namespace host {
class Facade;
}

// Opens the monster placement window and binds its buttons to the placement proxy.
class SetMonsterMediator : public host::TableMediator<SetMonsterMediator> {
public:
    static constexpr const char* NAME = "SetMonsterMediator";
    static constexpr const char* kPath = "UI/SetMonster/SetMonsterView";

    SetMonsterMediator();
    ~SetMonsterMediator() override;
    static host::InterestTable<SetMonsterMediator> Interests();
    // The tool is no row of the game's registration table: developer builds add its proxy and
    // mediator to the facade once it is built.
    static void RegisterWith(host::Facade& facade);

    void showView();
    void CloseBtnOnClick();
    void AddMonsterBtnOnClick();

    SetMonsterView* View() const { return view.Get(); }

private:
    void OnLoaded(SetMonsterView& loaded);

    host::Handle<SetMonsterView> view;
    std::shared_ptr<SetMonsterMediator*> self_;
};

#endif
