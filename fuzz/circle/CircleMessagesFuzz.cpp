// Random circle messages (the personal card 6010, the gift and medal slots 6103, the gift records
// 6105, the push 6304) through the registered decoders onto the circle's proxy, each a length byte
// then the message (command id first), the player being role 7001; after each message the slot
// lists must still hold their fixed slots in order. A first byte of FE instead reads the rest as
// each circle record, and what reads is written again and must read back to the same bytes; FD
// reads the rest as a text of pairs.
// Nothing may crash or raise a sanitizer report; a malformed message is refused whole.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/wire/ByteArray.h"
#include "features/circle/messages/CircleMessage.h"
#include "features/circle/messages/CircleRequests.h"
#include "features/circle/messages/PersonalInfoVO.h"
#include "features/circle/messages/SplitVO.h"
#include "features/circle/service/CircleProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/RecordRoundTrip.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

constexpr std::int64_t kSelf = 7001;

struct World : FuzzWorld {
    World() {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<CircleProxy>());
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = kSelf;
        const CommandManager::Registration decoders[] = {&Message::CircleMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

// Every slot list keeps its fixed slots, slot i at place i.
void CheckSlots(const std::vector<SplitVO>& slots, std::size_t count) {
    if (slots.size() != count) std::abort();
    for (std::size_t i = 0; i < count; ++i)
        if (slots[i].arg1 != static_cast<std::int32_t>(i)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    if (data[0] == 0xFE) {
        using namespace Message;
        RoundTrips<PersonalInfoVO, ReceiveGiftVO, CircleGiftInfoRecord, CircleGiftRecordsRecord,
                   CircleRoleRequest, CircleTextRequest, CircleGiftRecordRequest>(
            std::vector<std::uint8_t>(data + 1, data + size));
        return 0;
    }
    if (data[0] == 0xFD) {
        try {
            (void)SplitVO::ParseList(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
        } catch (const std::invalid_argument&) {
            // not pairs: refused
        }
        return 0;
    }
    World world;
    CircleProxy& circle = *world.facade.RetrieveProxy<CircleProxy>();
    DispatchMessageRuns(data, size, [&] {
        CheckSlots(circle.GiftPoslist, CircleProxy::kGiftSlots);
        CheckSlots(circle.OtherGiftPoslist, CircleProxy::kGiftSlots);
        CheckSlots(circle.MedaPoslist, CircleProxy::kMedalSlots);
    });
    return 0;
}
