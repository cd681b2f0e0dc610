#pragma once

#include <memory>

#include "features/chat/envelope/RedEnvelopeVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class RedEnvelopeProxy;
class RedEnvelopeEndView;

// Shows what a grab gave: opens the result screen on the grab's answer, or shows the new amount
// in the open one.
class RedEnvelopeEndMediator : public host::TableMediator<RedEnvelopeEndMediator> {
public:
    static constexpr const char* NAME = "RedEnvelopeEndMediator";
    static constexpr const char* kPath = "UI/RedEnvelope/RedEnvelopeEndTemplate";

    RedEnvelopeEndMediator();
    ~RedEnvelopeEndMediator() override;
    static host::InterestTable<RedEnvelopeEndMediator> Interests();

    RedEnvelopeEndView* view() const { return view_.Get(); }

    // Fetched when constructed, as the registration table says; not used further.
    RedEnvelopeProxy* redEnvelopeProxy = nullptr;

private:
    void OnOpen(const RedEnvelopEndVO& vo);
    void OnViewReady(RedEnvelopeEndView& view, const RedEnvelopEndVO& vo);

    host::Handle<RedEnvelopeEndView> view_;
    std::shared_ptr<RedEnvelopeEndMediator*> self_;
};
