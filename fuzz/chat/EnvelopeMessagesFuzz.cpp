// Random bodies through the six envelope decoders (17101, 17102, 17110, 17111, 17120, 17121): the
// first byte picks the decoder, the rest is the body, after a list of three envelopes and a
// welfare packet is known. Each body reads or fails as malformed data, never a crash or a
// sanitizer report; a body that fails leaves the list and the packets as they were, and the
// packets never pass the most a list may give.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

#include "core/wire/ByteArray.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/envelope/RedEnvelopeMessage.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "fuzz/FuzzWorld.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

struct World : FuzzWorld {
    World() {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ChatProxy>());
        facade.RegisterProxy(std::make_unique<RedEnvelopeProxy>());
        RoleInfoProxy::Current()->roleBaseInfo().roleid = 2;
    }
};

using Decoder = void (*)(ByteArray&);
const Decoder kDecoders[] = {
    &Message::RedEnvelopeMessage::delRedPacket,      &Message::RedEnvelopeMessage::redPacketInfo,
    &Message::RedEnvelopeMessage::addRedPacket,      &Message::RedEnvelopeMessage::robRedPacket,
    &Message::RedEnvelopeMessage::roleRedPacketInfo, &Message::RedEnvelopeMessage::roleRedPacketItemInfo,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World world;
    RedEnvelopeProxy& envelopes = *RedEnvelopeProxy::Current();
    std::vector<RedEnvelopeVO> known(3);
    for (std::size_t i = 0; i < known.size(); ++i) known[i].id = static_cast<std::int32_t>(i) + 1;
    known[0].redType = 3;
    known[0].key = "k";
    known[2].sendType = 1;
    envelopes.updatelistRedEnvelope(known);
    envelopes.addWelfareRed(1, 1, 5, 0, 0);
    ByteArray msg = ByteArray::Create(std::vector<std::uint8_t>(data + 1, data + size));
    try {
        kDecoders[data[0] % std::size(kDecoders)](msg);
    } catch (const std::exception&) {
        // Malformed data: the dispatch loop logs it and goes on; nothing was handed over.
        if (!envelopes.listRedEnvelope || envelopes.listRedEnvelope->size() != 3) std::abort();
        if (!envelopes.listRedEnvelopeWelfare || envelopes.listRedEnvelopeWelfare->size() != 1) std::abort();
    }
    if (envelopes.listRedEnvelopeWelfare && envelopes.listRedEnvelopeWelfare->size() > 1000) std::abort();
    return 0;
}
