#pragma once

#include <memory>

#include "features/chat/envelope/RedEnvelopeVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class RedEnvelopeProxy;
class RedEnvelopeDetailView;

// Opens the detail screen of an envelope with a snapshot of its shares and takers.
class RedEnvelopeDetailMediator : public host::TableMediator<RedEnvelopeDetailMediator> {
public:
    static constexpr const char* NAME = "RedEnvelopeDetailMediator";
    static constexpr const char* kPath = "UI/RedEnvelope/RedEnvelopeDetailTemplate";

    RedEnvelopeDetailMediator();
    ~RedEnvelopeDetailMediator() override;
    static host::InterestTable<RedEnvelopeDetailMediator> Interests();

    RedEnvelopeDetailView* view() const { return view_.Get(); }
    // Fetched when constructed, as the registration table says; not used further.
    RedEnvelopeProxy* redEnvelopeProxy = nullptr;

private:
    void OnOpen(const RedEnvelopDetailVo& vo);
    void OnViewReady(RedEnvelopeDetailView& view, const RedEnvelopDetailVo& vo);

    host::Handle<RedEnvelopeDetailView> view_;
    std::shared_ptr<RedEnvelopeDetailMediator*> self_;
};
