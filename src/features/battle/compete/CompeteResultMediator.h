/*
 * Declares the mediator that opens and closes the duel's result picture, with Interests supplying
 * the table of notifications it reacts to.
 */
#pragma once

#include <memory>

#include "features/battle/compete/CompeteResultView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class CompeteProxy;

// The duel's result picture, from the result to the next scene change.
class CompeteResultMediator : public host::TableMediator<CompeteResultMediator> {
public:
    static constexpr const char* NAME = "CompeteResultMediator";

    CompeteResultMediator();
    ~CompeteResultMediator() override;
    static host::InterestTable<CompeteResultMediator> Interests();

    void Open(CompeteResultState result);
    void Close();
    // The view is held through a handle rather than owned, so this can be null and callers must
    // check it.
    CompeteResultView* view() const { return view_.Get(); }

    CompeteProxy* competeProxy = nullptr;

private:
    host::Handle<CompeteResultView> view_;
    std::shared_ptr<CompeteResultMediator*> self_;
};
