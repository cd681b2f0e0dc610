// Random input through the role model's buff, server-level, VIP and title decoders, and through
// the table texts those models split. The first byte picks the road: 0 a run of messages, each a
// length byte then the message as the network manager hands it over (a command id, int16, then the
// body) to the command table; 1 a VIP row's `function` and `present`; 2 a temperament buff's
// `needCharacter`; 3 a buff row's `effect`. Each either reads or fails as malformed data, never a
// crash or a sanitizer report. Every input meets a fresh process, so that a find replays from its
// one file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "combat/message/BattleMessage.h"
#include "core/net/CommandManager.h"
#include "core/wire/ByteArray.h"
#include "role/CharacterEffectPo.h"
#include "features/welfare/NewAreaMessage.h"
#include "fuzz/FreshProcess.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/ExpAddMessage.h"
#include "role/RoleInfoProxy.h"
#include "role/TitleMessage.h"
#include "role/TitleViewProxy.h"
#include "role/VipProxy.h"
#include "role/VipSVO.h"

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

struct World {
    FreshProcess fresh;
    // The tables are read through the static-data manager, a component of the engine's scene.
    host::ManualClock clock;
    host::Engine engine{clock};
    RoleFacade facade;
    World() {
        const CommandManager::Registration decoders[] = {
            &Message::BattleMessage::RegisterDecoders, &Message::ExpAddMessage::RegisterDecoders,
            &Message::NewAreaMessage::RegisterDecoders, &Message::TitleMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

// Each message meets the models the earlier ones of the run left: a buff, then its removal.
void DispatchRun(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    while (at < size) {
        const std::size_t length = data[at++];
        const std::size_t end = std::min(size, at + length);
        ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(data + at, data + end));
        at = end;
        try {
            const CommandManager::Decoder decoder = CommandManager::Instance().Find(message.ReadShort());
            if (decoder != nullptr) decoder(message);
        } catch (const std::exception&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World world;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        switch (data[0]) {
            case 0:
                DispatchRun(data + 1, size - 1);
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
    return 0;
}
