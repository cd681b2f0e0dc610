#pragma once

#include <memory>
#include <optional>

#include "features/activity/events/AssistProxy.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class AssistRequestView;

// The popup of a request for help: one request at a time, a new one refills the same popup;
// accepting answers the requester, refusing, closing or the mask only close.
class AssistRequestViewMediator : public host::TableMediator<AssistRequestViewMediator> {
public:
    static constexpr const char* NAME = "AssistRequestViewMediator";
    static constexpr const char* kPath = "UI/AssistView/AssistRequestView";

    AssistRequestViewMediator();
    ~AssistRequestViewMediator() override;
    static host::InterestTable<AssistRequestViewMediator> Interests();

    AssistRequestView* view() const { return view_.Get(); }
    const std::optional<AssistRequest>& request() const { return request_; }

    // The portrait of a clan; none for a clan without one.
    static const char* HeadSprite(std::int32_t clan);

private:
    void OnOpen(const AssistRequest& request);
    void OnViewReady(AssistRequestView& view);
    void Fill(AssistRequestView& view);
    void Accept();
    void Close();

    std::optional<AssistRequest> request_;
    host::Handle<AssistRequestView> view_;
    std::shared_ptr<AssistRequestViewMediator*> self_;
};
