// Random server messages through the wedding's ceremony and invitation decoders (23103 to 23107,
// 23110, 23117, 6115) into their models, with the ceremony screen and the card listening, each a
// length byte then the message (command id first). After each message the screens' clocks run a
// frame and the models are asked what the screens and the dump ask. Every input meets a fresh
// process.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>

#include "core/net/CommandManager.h"
#include "features/items/model/ItemProxy.h"
#include "features/marriage/ceremony/CeremonyDump.h"
#include "features/marriage/ceremony/MarryingMediator.h"
#include "features/marriage/ceremony/MarryingMessage.h"
#include "features/marriage/ceremony/MarryingProxy.h"
#include "features/marriage/invitation/MarryInvitationMediator.h"
#include "features/marriage/invitation/MarryInvitationMessage.h"
#include "features/marriage/invitation/MarryInvitationProxy.h"
#include "fuzz/FreshProcess.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/QuietFacade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"
#include "util/timer/TimerController.h"

namespace {

struct World {
    FreshProcess fresh;
    host::ManualClock clock;
    host::Engine engine{clock};
    QuietFacade facade;
    World() {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<MarryingProxy>());
        facade.RegisterProxy(std::make_unique<MarryInvitationProxy>());
        facade.RegisterMediator(std::make_unique<MarryingMediator>());
        facade.RegisterMediator(std::make_unique<MarryInvitationMediator>());
        const CommandManager::Registration decoders[] = {&Message::MarryingMessage::RegisterDecoders,
                                                         &Message::MarryInvitationMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    DispatchMessageRuns(data, size, [&] {
        world.clock.Advance(1.0);
        world.engine.Step();
        TimerController::Instance().update();
        std::ostringstream dump;
        CeremonyDump::Write(dump, world.facade);
        if (const MarryInvitationProxy* invitation = world.facade.RetrieveProxy<MarryInvitationProxy>())
            if (invitation->m_miv) (void)invitation->m_miv->HusbandName.size();
    });
    return 0;
}
