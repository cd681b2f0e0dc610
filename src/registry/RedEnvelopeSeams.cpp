/*
 * Gives the chat bar the envelope model's getUnTakedRed count, looked up per call and 0 without a
 * model.
 */
#include "registry/RedEnvelopeSeams.h"

#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "hud/chat/ChatBarSeams.h"

void InstallRedEnvelopeSeams() {
    ChatBarSeams& bar = ChatBarSeams::Instance();
    bar.getUnTakedRed = [] {
        const RedEnvelopeProxy* envelopes = RedEnvelopeProxy::Current();
        return envelopes ? envelopes->getUnTakedRed() : 0;
    };
}
