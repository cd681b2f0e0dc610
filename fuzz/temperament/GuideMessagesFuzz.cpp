// Random runs of server messages through the divination (17400 to 17404), temperament (17610 to
// 17615) and leaderboard (20600) decoders, dispatched through the command table as the network
// manager does, each read or failing as malformed data on the models the messages before left,
// never a crash or a sanitizer report. After each message the game time moves on and the models are
// asked what the HUD and the screens ask: whether the divination entry shows, every trait's value
// and name, the verdict, the equipped and unlocked buffs, every leaderboard row's column texts under
// its own board and under the boards with rules of their own, the own lines, and the whole growth
// dump. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "features/circle/leaderboard/RankColumns.h"
#include "features/circle/leaderboard/RankMessage.h"
#include "features/circle/leaderboard/RankProxy.h"
#include "features/temperament/GrowthDump.h"
#include "features/temperament/divination/DivinationMessage.h"
#include "features/temperament/divination/DivinationProxy.h"
#include "features/temperament/xingge/XingGeMessage.h"
#include "features/temperament/xingge/XingGeProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

// Three signs (one whose offer names no item), five traits, buffs with good, odd and missing
// needs, and the boards, grades and heroes the leaderboard's columns read.
const std::filesystem::path& TableFolder() {
    static const std::filesystem::path folder = [] {
        std::vector<std::pair<std::string, std::string>> tables;
        tables.emplace_back(
            "Config/Normal/Divination.xml",
            R"(<RECORDS><R id="1" name="鸿运当头" signthepaper="东方|万里" uitype="3" type="1"/>)"
            R"(<R id="2" name="守得云开" signthepaper="云遮" uitype="1" type="2" param1="103020" param2="x"/>)"
            R"(<R id="3" name="锦上添花" uitype="2" type="3" param1="1" param2="-60"/></RECORDS>)");
        tables.emplace_back(
            "Config/Normal/Character.xml",
            R"(<RECORDS><R id="1" name="冷漠|热情" maxValue="150"/><R id="2" name="自私|无私" maxValue="0"/>)"
            R"(<R id="3" name="鲁莽" maxValue="150"/><R id="4" name="" maxValue="-5"/>)"
            R"(<R id="5" name="a|b|c" maxValue="150"/></RECORDS>)");
        tables.emplace_back(
            "Config/Normal/CharacterEffect.xml",
            R"(<RECORDS><R id="11" name="古道热肠" needCharacter="1|10" effect="1|200"/>)"
            R"(<R id="12" name="舍己为人" needCharacter="2|5"/><R id="13" needCharacter="4|-30"/>)"
            R"(<R id="14" needCharacter="x"/><R id="15" needCharacter="9|1"/></RECORDS>)");
        tables.emplace_back("Config/Normal/PvpGrade.xml",
                            R"(<RECORDS><R id="2" name="小有名气|一段"/><R id="3" name=""/></RECORDS>)");
        tables.emplace_back("Config/Normal/Hero.xml",
                            R"(<RECORDS><R id="1001" name="云中鹤" icon="h"/></RECORDS>)");
        tables.emplace_back("Config/Normal/Rank.xml",
                            R"(<RECORDS><R id="1" type="1" rankId="1" name="等级榜" subType="全部|雪山"/>)"
                            R"(<R id="2" type="2" rankId="6" name="伙伴榜" subType="战力"/></RECORDS>)");
        return WriteTableFolder("guide_fuzz", StaticDataManager::kNormalBundle, tables);
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(TableFolder()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<DivinationProxy>());
        facade.RegisterProxy(std::make_unique<XingGeProxy>());
        facade.RegisterProxy(std::make_unique<RankProxy>());
        const CommandManager::Registration decoders[] = {&Message::DivinationMessage::RegisterDecoders,
                                                         &Message::XingGeMessage::RegisterDecoders,
                                                         &Message::RankMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

// Boards whose columns follow rules of their own, and one the rules do not name.
constexpr std::int32_t kBoards[] = {1, 3, 6, 9, 10, 11, 16, 19, 21, 27, 28, 29, 31, 99};

void Ask(World& world) {
    world.clock.Advance(7.5);
    world.engine.Step();
    auto* divination = world.facade.RetrieveProxy<DivinationProxy>();
    (void)divination->haveDivination();
    (void)divination->divinationVo();
    auto* temperament = world.facade.RetrieveProxy<XingGeProxy>();
    for (std::int32_t id = 0; id <= 6; ++id) {
        const std::int32_t value = temperament->GetXingGeValue(id);
        (void)temperament->GetXingGeName(id, value);
    }
    (void)temperament->GetShan_E();
    (void)temperament->GetEquipBuff();
    temperament->SortedList();
    const RankVO& answer = world.facade.RetrieveProxy<RankProxy>()->rankVo;
    std::size_t length = 0;
    for (const RankItemVO& row : answer.rankList)
        for (const std::int32_t board :
             {answer.rankId, kBoards[static_cast<std::size_t>(row.rank) % std::size(kBoards)]}) {
            length += RankColumns::Conent2(row, board).size() + RankColumns::Conent3(row, board).size() +
                      RankColumns::Conent4(row, board).size() +
                      RankColumns::PodiumScore(row, board, "t4", "t5").size();
        }
    for (const std::int32_t board : kBoards) {
        length += RankColumns::OwnPlace(board, "L", answer.myRankDescription).size();
        length +=
            RankColumns::OwnScore(board, answer.filterId, "L", answer.myScoreDescription).value_or("").size();
    }
    (void)length;
    std::ostringstream dump;
    GrowthDump::Write(dump, world.facade);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    DispatchLongMessageRuns(data, size, [&] { Ask(world); });
    return 0;
}
