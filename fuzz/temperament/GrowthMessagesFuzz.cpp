// Random runs of server messages through the growth-task decoders (20700 to 20704), dispatched
// through the command table as the network manager does, each read or failing as malformed data on
// the model the messages before left, never a crash or a sanitizer report. After each message the
// game time moves on and the model is asked what the HUD and the screens ask: the red point, the
// time left, the score and boxes, the chapter table's ordinals, and the whole growth dump with the
// grow-up check and the ratings. Every input meets a fresh process.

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
#include "features/temperament/GrowUpProxy.h"
#include "features/temperament/GrowthDump.h"
#include "features/temperament/guides/stronger/GrowStrongerProxy.h"
#include "features/temperament/guides/tasks/ChengZhangMessage.h"
#include "features/temperament/guides/tasks/ChengZhangProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

// Two chapters with their tasks, a box row and a chapter row missing from the chapter table; a
// reference power for levels 1 and 2 only, and the guide's rows of every kind.
const std::filesystem::path& TableFolder() {
    static const std::filesystem::path folder = [] {
        std::vector<std::pair<std::string, std::string>> tables;
        tables.emplace_back("Config/Normal/GrowTask.xml",
                            R"(<RECORDS><R id="7" subtitlesId="48230" taskConditionNum="3"/>)"
                            R"(<R id="8" subtitlesId="48231"/><R id="9" subtitlesId="5"/>)"
                            R"(<R id="101" subtitlesId="0" para1="10"/></RECORDS>)");
        tables.emplace_back("Config/Normal/Subtitles.xml",
                            R"(<RECORDS><R id="48230" subTitle="初入江湖" showLv="1"/>)"
                            R"(<R id="48231" subTitle="风起" showLv="x"/></RECORDS>)");
        tables.emplace_back("Config/Normal/SystemParam.xml",
                            R"(<RECORDS><R id="217" param="1000|0"/><R id="218" param="5000||x|12000"/>)"
                            R"(<R id="232" param="2000|y"/></RECORDS>)");
        tables.emplace_back("Config/Normal/Stronger.xml",
                            R"(<RECORDS><R id="1" referenceType="1" referenceValue="0|x|"/>)"
                            R"(<R id="2" referenceType="3" referenceValue="||"/>)"
                            R"(<R id="3" referenceType="9" referenceValue="0"/>)"
                            R"(<R id="4" referenceType="8" referenceValue="-3"/></RECORDS>)");
        return WriteTableFolder("growth_fuzz", StaticDataManager::kNormalBundle, tables);
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(TableFolder()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<GrowUpProxy>());
        facade.RegisterProxy(std::make_unique<GrowStrongerProxy>());
        facade.RegisterProxy(std::make_unique<ChengZhangProxy>());
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().level = 2;
        const CommandManager::Registration decoders[] = {&Message::ChengZhangMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

void Ask(World& world) {
    world.clock.Advance(7.5);
    world.engine.Step();
    auto* model = world.facade.RetrieveProxy<ChengZhangProxy>();
    model->isHaveRedPoint();
    (void)model->getLeftTime();
    (void)model->getScore();
    model->initZhangJieData();
    std::ostringstream dump;
    world.facade.RetrieveProxy<GrowUpProxy>()->CheckNumPoint();
    GrowthDump::Write(dump, world.facade);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    DispatchMessageRuns(data, size, [&] { Ask(world); });
    return 0;
}
