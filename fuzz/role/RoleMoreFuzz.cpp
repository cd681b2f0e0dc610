// Random input through the role model's buff, server-level, VIP and title decoders, and through
// the table texts those models split. The first byte picks the road: 0 a message as the network
// manager hands it over (a command id, int16, then the body) to the command table; 1 a VIP row's
// `function` and `present`; 2 a temperament buff's `needCharacter`; 3 a buff row's `effect`. Each
// either reads or fails as malformed data, never a crash or a sanitizer report.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "combat/message/BattleMessage.h"
#include "core/net/CommandManager.h"
#include "core/wire/ByteArray.h"
#include "features/temperament/CharacterEffectPo.h"
#include "features/welfare/NewAreaMessage.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/ExpAddMessage.h"
#include "role/RoleInfoProxy.h"
#include "role/TitleMessage.h"
#include "role/TitleViewProxy.h"
#include "role/VipProxy.h"
#include "role/VipSVO.h"
#include "ui/tips/PopTips.h"

namespace {

// The role's proxies on a bare facade: no feature listens.
class RoleFacade : public host::Facade {
public:
    RoleFacade() {
        InitializeFacade();
        RegisterProxy(std::make_unique<RoleInfoProxy>());
        RegisterProxy(std::make_unique<VipProxy>());
        RegisterProxy(std::make_unique<TitleViewProxy>());
    }
};

void Dispatch(const std::uint8_t* data, std::size_t size) {
    ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(data, data + size));
    const CommandManager::Decoder decoder = CommandManager::Instance().Find(message.ReadShort());
    if (decoder != nullptr) decoder(message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The tables are read through the static-data manager, a component of the engine's scene.
    static host::ManualClock clock;
    static host::Engine engine(clock);
    static RoleFacade facade;
    static const bool registered = [] {
        const CommandManager::Registration decoders[] = {
            &Message::BattleMessage::RegisterDecoders, &Message::ExpAddMessage::RegisterDecoders,
            &Message::NewAreaMessage::RegisterDecoders, &Message::TitleMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        return true;
    }();
    (void)registered;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        switch (data[0]) {
            case 0:
                Dispatch(data + 1, size - 1);
                break;
            case 1: {
                VipPo row;
                row.function = text;
                row.present = text;
                const VipSVO record(row);
                (void)record.ParsePackages();
                break;
            }
            case 2: {
                CharacterEffectPo row;
                row.needCharacter = text;
                (void)row.NeedCharacterItems();
                break;
            }
            case 3:
                (void)RoleInfoProxy::EffectLocksSkill(text);
                break;
            default:
                break;
        }
    } catch (const std::exception&) {
    }
    PopTips::ResetForTests();
    return 0;
}
