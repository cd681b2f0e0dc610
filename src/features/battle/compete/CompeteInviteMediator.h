#pragma once

#include <memory>

#include "features/battle/compete/CompeteInviteView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class CompeteProxy;

// Opens the challenge on "COMPETE_INVITE_VIEW_SHOW" (closing an open operation menu) and closes it
// on "COMPETE_INVITE_VIEW_HIDE"; either button answers the inviter and closes it.
class CompeteInviteMediator : public host::TableMediator<CompeteInviteMediator> {
public:
    static constexpr const char* NAME = "CompeteInviteMediator";

    CompeteInviteMediator();
    ~CompeteInviteMediator() override;
    static host::InterestTable<CompeteInviteMediator> Interests();

    void Open();
    void Close();
    void Answer(bool agree);
    CompeteInviteView* view() const { return view_.Get(); }

    CompeteProxy* competeProxy = nullptr;

private:
    host::Handle<CompeteInviteView> view_;
    std::shared_ptr<CompeteInviteMediator*> self_;
};
