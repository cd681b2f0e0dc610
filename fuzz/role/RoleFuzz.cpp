// Random input through the role model's decoders and the table texts it splits. The first byte
// picks the road: 0 a run of server messages, each a length byte then the message (command id
// first, then the body), through the command table into a role model and a currency model; 1 an
// attribute row's battle-power weights, read for every school; 2 an advancement attribute; 3 a
// special attribute; 4 a gem's two attribute lists. Each either reads or fails as malformed data
// (the readers' errors, std::invalid_argument of a table text, an experience gain beyond 64 bits),
// never a crash or a sanitizer report. Every input meets a fresh process with an empty role model,
// so that a find replays from its one file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/records/AttributePo.h"
#include "core/records/EquipSpecialAtbPo.h"
#include "core/records/NewItemPo.h"
#include "core/records/RoleStepAtbPo.h"
#include "core/wire/ByteArray.h"
#include "fuzz/FuzzWorld.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/PowerProxy.h"
#include "role/ResourcePointMessage.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleMessage.h"

namespace {

struct World : FuzzWorld {
    World() {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
        const CommandManager::Registration decoders[] = {&Message::RoleMessage::RegisterDecoders,
                                                         &Message::ResourcePointMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World world;
    const std::uint8_t road = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        switch (road) {
            case 0: {
                // Each message meets the model the earlier ones of the run left: a login record, then
                // the balances it is counted from; a first attribute list, then merges.
                std::size_t at = 1;
                while (at < size) {
                    const std::size_t length = data[at++];
                    const std::size_t end = std::min(size, at + length);
                    ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(data + at, data + end));
                    MessageDispatch::Dispatch(message, CommandManager::Instance(), {});
                    at = end;
                }
                break;
            }
            case 1: {
                AttributePo row;
                row.battlePowerParam = text;
                row.Load();
                for (std::int32_t clan = 0;
                     clan <= static_cast<std::int32_t>(row.battlePowerParamArr.size()) + 1; ++clan)
                    (void)PowerProxy::ClanWeight(row, clan);
                break;
            }
            case 2: {
                RoleStepAtbPo row;
                row.atbExp = text;
                row.Load();
                break;
            }
            case 3: {
                EquipSpecialAtbPo row;
                row.atbExp = text;
                row.Load();
                break;
            }
            default: {
                const std::size_t split = text.find('\n');
                NewItemPo row;
                row.gemAtb1 = text.substr(0, split);
                if (split != std::string::npos) row.gemAtb2 = text.substr(split + 1);
                row.Load();
                break;
            }
        }
    } catch (const std::invalid_argument&) {
    } catch (const std::exception&) {
    }
    return 0;
}
