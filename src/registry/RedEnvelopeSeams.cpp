#include "registry/RedEnvelopeSeams.h"

#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "features/items/model/ItemSeams.h"
#include "hud/chat/ChatBarNeighbours.h"

void InstallRedEnvelopeSeams() {
    ChatBarNeighbours& bar = ChatBarNeighbours::Instance();
    bar.getUnTakedRed = [] {
        const RedEnvelopeProxy* envelopes = RedEnvelopeProxy::Current();
        return envelopes ? envelopes->getUnTakedRed() : 0;
    };
    bar.quickTakeRedEnvelope = [] {
        if (RedEnvelopeProxy* envelopes = RedEnvelopeProxy::Current()) envelopes->quickTakeRedEnvelope();
    };
    ItemSeams::Instance().setRedEnvelopeSendType = [](std::int32_t sendType) {
        if (RedEnvelopeProxy* envelopes = RedEnvelopeProxy::Current()) envelopes->sendType = sendType;
    };
}
