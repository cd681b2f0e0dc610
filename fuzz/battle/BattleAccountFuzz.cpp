// Random runs of server messages with the battle result window open: a battlefield result (19480)
// opens it before the input runs, and each message of the input (a length byte, then the command
// id and the body) is dispatched through the command table as the network manager does. The
// window's own account (19481) adds its score change to the score the server told (19474), so
// scores at an int's ends, changes of every size and results in a row reach the screen; none may
// crash or raise a sanitizer report, and the window stays open. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/battle/account/QOVActivityPanelBattleAccountViewMediator.h"
#include "features/battle/arena/QOVActivityBattleMessage.h"
#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/UIRoot.h"

namespace {

// The score ladder the window's level icon reads.
const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = [] {
        return WriteTableFolder(
            "battle_account", StaticDataManager::kNormalBundle,
            {{"Config/Normal/BattlefieldScore.xml",
              R"(<RECORDS><R id="1" groupId="1" groupName="G1" name="A1" scoreLimit="0"/>)"
              R"(<R id="2" groupId="2" groupName="G2" name="B1" scoreLimit="1000"/></RECORDS>)"},
             {"Config/Normal/SystemParam.xml", R"(<RECORDS><R id="93" param="201004"/></RECORDS>)"}});
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(Tables()) {
        UIRoot::Build();
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = 2;
        facade.RegisterProxy(std::make_unique<QOVActivityBattleProxy>());
        facade.RegisterMediator(std::make_unique<QOVActivityPanelBattleAccountViewMediator>());
        const CommandManager::Registration decoders[] = {&QOVActivityBattleMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

QOVActivityPanelBattleAccountViewMediator& Account(QuietFacade& facade) {
    return *dynamic_cast<QOVActivityPanelBattleAccountViewMediator*>(
        facade.RetrieveMediator(QOVActivityPanelBattleAccountViewMediator::NAME));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    // The battlefield's result, camp 1 the winner, without honours: the window opens on it.
    constexpr std::int32_t id = ProtocolOut::CMD_MINGGUANG_RANK_RESULT;
    ByteArray opening = ByteArray::Create(std::vector<std::uint8_t>{
        static_cast<std::uint8_t>(id & 0xFF), static_cast<std::uint8_t>(id >> 8), 1, 0});
    MessageDispatch::Dispatch(opening, CommandManager::Instance(), {});
    if (!Account(world.facade).viewUI()) std::abort();
    DispatchMessageRuns(data, size, [&world] {
        world.clock.Advance(0.1);
        world.engine.Step();
    });
    return 0;
}
