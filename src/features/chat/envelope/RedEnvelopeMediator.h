#pragma once

#include <cstdint>
#include <memory>

#include "features/chat/envelope/RedEnvelopeVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class RedEnvelopeProxy;
class RedEnvelopeView;

// The list screen: shows the world's or the guild's envelopes as the proxy holds them, grabs a
// tapped one (asking a key envelope's word first), shows the takers of a grabbed one, and opens
// the sending screen for either audience.
class RedEnvelopeMediator : public host::TableMediator<RedEnvelopeMediator> {
public:
    static constexpr const char* NAME = "RedEnvelopeMediator";
    static constexpr const char* kPath = "UI/RedEnvelope/RedEnvelopeTemplate";

    RedEnvelopeMediator();
    ~RedEnvelopeMediator() override;
    static host::InterestTable<RedEnvelopeMediator> Interests();

    RedEnvelopeView* view() const { return view_.Get(); }
    RedEnvelopeProxy* redEnvelopeProxy = nullptr;

    void onRedEnvelopeItemClick(std::int32_t id);
    void onDetailClick(std::int32_t id);

private:
    void OnOpen(std::int32_t type);
    void OnViewReady(RedEnvelopeView& view, std::int32_t type);
    void Bind(RedEnvelopeView& view);
    void showView(std::int32_t type);
    void refreshView();
    void OnUpdateOne(const RedEnvelopeVO& vo);
    void OpenSending(std::int32_t sendType);

    host::Handle<RedEnvelopeView> view_;
    std::shared_ptr<RedEnvelopeMediator*> self_;
};
