// Random runs of server messages through the arena, battlefield and peach-garden decoders: each
// message a length byte then the message (command id first, then the body), dispatched through
// the command table as the network manager does, so that every list, score, task, camp, map point
// and peach-garden counter reads or fails as malformed data, never a crash or a sanitizer report.
// A message that fails leaves the model's lists as they were. The player leads a team of three,
// so the signup answers and votes meet members; after each message the model is asked what the
// HUD, the combat and the peach-garden panel ask. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/wire/ByteArray.h"
#include "features/battle/arena/QOVActivityBattleMessage.h"
#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "features/team/model/TeamProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/UIRoot.h"

namespace {

// The flag rows the capture broadcasts name, a monster for the keys, and the arena scene.
const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = [] {
        return WriteTableFolder(
            "battle_messages", StaticDataManager::kNormalBundle,
            {{"Config/Normal/BattleQiZhi.xml",
              R"(<RECORDS><R id="1" notice1="{0}{1}{2}" notice2="{0}{1}"/><R id="2" notice1="{9}" notice2=""/></RECORDS>)"},
             {"Config/Normal/NewMonster.xml", R"(<RECORDS><R id="400002" name="宝箱"/></RECORDS>)"},
             {"Config/Normal/SystemParam.xml", R"(<RECORDS><R id="93" param="x"/></RECORDS>)"}});
    }();
    return folder;
}

struct Known {
    std::size_t matching = 0, finished = 0, players = 0, honours = 0, tasks = 0, points = 0, boxes = 0;
    bool operator==(const Known&) const = default;
};

Known Snapshot(const QOVActivityBattleProxy& b) {
    return Known{b.matchingTeamList.size(),
                 b.arenaFinishList.size(),
                 b.mingGuangList ? b.mingGuangList->size() : 0,
                 b.mingGuangWinList.size(),
                 b.mingGuangTaskList.size(),
                 b.miniMapPointList ? b.miniMapPointList->size() : 0,
                 b.boxInfoList.size()};
}

struct World : FuzzWorld {
    World() : FuzzWorld(Tables()) {
        UIRoot::Build();
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = 2;
        facade.RegisterProxy(std::make_unique<TeamProxy>());
        facade.RegisterProxy(std::make_unique<QOVActivityBattleProxy>());
        auto team = std::make_shared<TeamSVO>();
        team->CaptainID = 2;
        for (const std::int64_t id : {2, 8, 9}) {
            auto member = std::make_shared<TeamMemberSVO>();
            member->RoleID = id;
            member->Name = "<b>" + std::to_string(id);
            member->IsSelf = id == 2;
            member->IsCaptain = id == 2;
            team->Members.push_back(member);
        }
        facade.RetrieveProxy<TeamProxy>()->OnResponseCreateTeam(team);
        const CommandManager::Registration decoders[] = {&QOVActivityBattleMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    QOVActivityBattleProxy& battle = *world.facade.RetrieveProxy<QOVActivityBattleProxy>();
    Known before;
    MessageDispatch::Hooks hooks;
    hooks.hostError = [&before, &battle](const std::string&) {
        if (!(Snapshot(battle) == before)) std::abort();
    };
    std::size_t at = 0;
    while (at < size) {
        const std::size_t length = data[at++];
        const std::size_t end = std::min(size, at + length);
        ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(data + at, data + end));
        before = Snapshot(battle);
        MessageDispatch::Dispatch(message, CommandManager::Instance(), hooks);
        at = end;
        (void)battle.isSameCamp(8);
        (void)battle.TakeContinuedMatching();
        if (battle.boxInfoList.size() != 0 && battle.boxInfoList.size() != 3) std::abort();
        if (battle.miniMapPointList)
            for (const auto& point : *battle.miniMapPointList)
                if (!point) std::abort();
        battle.RequestAreanOpenBox(static_cast<std::int32_t>(size % 5) - 1);
        world.clock.Advance(0.1);
        world.engine.Step();
    }
    return 0;
}
