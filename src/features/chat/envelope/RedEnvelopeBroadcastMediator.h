#pragma once

#include <memory>

#include "features/chat/envelope/RedEnvelopeVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class RedEnvelopeProxy;
class RedEnvelopeBroadcastView;

// Announces an envelope with the banner: a new untaken envelope, or any banner record. A tap
// opens the envelope list on the record's audience; left alone the banner goes after
// kShowSeconds. It steps aside while the camera is close or the photo screen is up.
class RedEnvelopeBroadcastMediator : public host::TableMediator<RedEnvelopeBroadcastMediator> {
public:
    static constexpr const char* NAME = "RedEnvelopeBroadcastMediator";
    static constexpr const char* kPath = "UI/RedEnvelope/RedEnvelopeBroadcastTemplate";
    static constexpr float kShowSeconds = 15;

    RedEnvelopeBroadcastMediator();
    ~RedEnvelopeBroadcastMediator() override;
    static host::InterestTable<RedEnvelopeBroadcastMediator> Interests();

    RedEnvelopeBroadcastView* view() const { return view_.Get(); }
    void moveViewLeft();
    void resetViewPos();

    // Fetched when constructed, as the registration table says; not used further.
    RedEnvelopeProxy* redEnvelopeProxy = nullptr;

private:
    void OnOpen(const RedEnvelopeBroadCastVO& vo);
    void OnNewEnvelope();
    void OnDistanceChange();
    void OnViewReady(RedEnvelopeBroadcastView& view, const RedEnvelopeBroadCastVO& vo);
    void Close();

    host::Handle<RedEnvelopeBroadcastView> view_;
    std::shared_ptr<RedEnvelopeBroadcastMediator*> self_;
};
