#include "registry/RedEnvelopeSeams.h"

#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "hud/chat/ChatBarNeighbours.h"

void InstallRedEnvelopeSeams() {
    ChatBarNeighbours& bar = ChatBarNeighbours::Instance();
    bar.getUnTakedRed = [] {
        const RedEnvelopeProxy* envelopes = RedEnvelopeProxy::Current();
        return envelopes ? envelopes->getUnTakedRed() : 0;
    };
}
