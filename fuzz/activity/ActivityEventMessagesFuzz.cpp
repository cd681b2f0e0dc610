// Random bodies through the race, treasure box and assist decoders (10200, 10201, 10202, 9200,
// 11001, 11002): the first byte picks the decoder, the rest is the body, after a race record, a
// treasure box and an assist record are known. Each body reads or fails as malformed data, never a
// crash or a sanitizer report; a body that fails leaves what was known as it was, and what the
// race then reads of its model (the checkpoint, the best records) stays sound.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

#include "core/wire/ByteArray.h"
#include "features/activity/events/AssistMessage.h"
#include "features/activity/events/AssistProxy.h"
#include "features/activity/events/TreasureBoxMessage.h"
#include "features/activity/events/TreasureBoxProxy.h"
#include "features/activity/race/ParkourMessage.h"
#include "features/activity/race/ParkourProxy.h"
#include "fuzz/FreshProcess.h"
#include "fuzz/QuietFacade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

struct World {
    FreshProcess fresh;
    host::ManualClock clock;
    host::Engine engine{clock};
    QuietFacade facade;
    World() {
        facade.RegisterProxy(std::make_unique<ParkourProxy>());
        facade.RegisterProxy(std::make_unique<TreasureBoxProxy>());
        facade.RegisterProxy(std::make_unique<AssistProxy>());
    }
};

using Decoder = void (*)(ByteArray&);
const Decoder kDecoders[] = {
    &Message::ParkourMessage::ParkourInfo,  &Message::ParkourMessage::ParkourStart,
    &Message::ParkourMessage::ParkourNext,  &Message::TreasureBoxMessage::getTreasureBoxList,
    &Message::AssistMessage::getAssistList, &Message::AssistMessage::getRequestAssit,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World world;
    ParkourProxy& race = *ParkourProxy::Current();
    TreasureBoxProxy& boxes = *TreasureBoxProxy::Current();
    AssistProxy& assist = *AssistProxy::Current();
    race.ResponeParkourInfo({ParkourInfoVO{1, 10, 20, 0, 1, "a", 5}}, ParkourVO{1, 0, ""});
    boxes.putData({TreasureBoxVO{1, 1, 0}});
    assist.putData({AssistVO{1, 2, 3, 4, 5, {}}});
    ByteArray msg = ByteArray::Create(std::vector<std::uint8_t>(data + 1, data + size));
    try {
        kDecoders[data[0] % std::size(kDecoders)](msg);
    } catch (const std::exception&) {
        // Malformed data: the dispatch loop logs it and goes on; nothing was handed over.
        if (!race.parkourInfoVOList || race.parkourInfoVOList->size() != 1 || race.parkourVO->type != 1)
            std::abort();
        if (boxes.list().size() != 1 || assist.assists.size() != 1) std::abort();
    }
    (void)race.GetParkourNpcInfo();
    (void)race.GetHistory();
    if (assist.ExpList.size() + assist.JustList.size() > assist.assists.size()) std::abort();
    return 0;
}
