#pragma once

#include <memory>

#include "features/dungeons/secretland/EnemyCountView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

// The secret land's enemy count panel: opened by the first count, refreshed by each later one,
// closed when the player leaves.
class EnemyCountMediator : public host::TableMediator<EnemyCountMediator> {
public:
    static constexpr const char* NAME = "EnemyCountMediator";
    static constexpr const char* kPath = "UI/QOVActivity/GodHideLand/EnemyCount";

    EnemyCountMediator();
    ~EnemyCountMediator() override { *self_ = nullptr; }
    static host::InterestTable<EnemyCountMediator> Interests();

    EnemyCountView* View() const { return view.Get(); }

private:
    void Open();
    void Close();
    void WriteCount();

    host::Handle<EnemyCountView> view;
    // The mediator while it lives: what a loading screen calls back on.
    std::shared_ptr<EnemyCountMediator*> self_ = std::make_shared<EnemyCountMediator*>(this);
};
