// Random runs of server messages through the rumour decoders: each message a length byte then the
// message (command id first, then the body), dispatched through the command table as the network
// manager does, so that the ventures (17600), the new venture (17602), the hearsay list (17700), the
// query and choice answers (17701, 17703) and the corridor's boss (19515) each read or fail as
// malformed data on the model the messages before left, never a crash or a sanitizer report. After
// each message the model is asked what the windows and the HUD ask, and the clock moves so that
// ventures run out. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "features/dungeons/corridor/EndlessMessage.h"
#include "features/quests/records/HearsayPo.h"
#include "features/quests/rumor/RumorMessage.h"
#include "features/quests/rumor/RumorPrices.h"
#include "features/quests/rumor/RumorProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/ResourcePointProxy.h"

namespace {

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

// Hearsays 1 to 6, the even ones pointing to an NPC the monster table lacks; prices with one entry
// that is no point and amount.
const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = [] {
        std::string hearsay;
        for (int id = 1; id <= 6; ++id)
            hearsay += "<R id=\"" + std::to_string(id) + "\" name=\"h\" disposition=\"" +
                       std::to_string(id % 3) + "\" cwNpcId=\"" + std::to_string(id % 2 ? 100 : 200) +
                       "\" cwContent=\"c\" headPic=\"p\"/>";
        return WriteTableFolder(
            "rumor_messages", StaticDataManager::kNormalBundle,
            {{"Config/Normal/Hearsay.xml", "<RECORDS>" + hearsay + "</RECORDS>"},
             {"Config/Normal/NewMonster.xml", R"(<RECORDS><R id="100" name="a" sceneId="1"/></RECORDS>)"},
             {"Config/Normal/SystemParam.xml",
              R"(<RECORDS><R id="465" param="1"/><R id="478" param="1|5,1|x,1|20"/></RECORDS>)"}});
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(Tables()) {
        GameApp::serverSecond.store(100000);
        facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
        facade.RegisterProxy(std::make_unique<RumorProxy>());
        const CommandManager::Registration decoders[] = {&Message::RumorMessage::RegisterDecoders,
                                                         &Message::EndlessMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    RumorProxy* rumors = world.facade.RetrieveProxy<RumorProxy>();
    DispatchMessageRuns(data, size, [&] {
        for (const auto& rumor : rumors->GetSortedRumSvos(true)) rumors->GetRumorByNpcId(rumor->Po->cwNpcId);
        for (const auto& slot : rumors->ListRumorV2) {
            rumors->GetRumorV2ByNpcId(slot->Po->cwNpcId);
            rumors->GetV2SvoByIndex(slot->Index);
            if (const auto price = RumorPrice::Entry(slot->Index)) price->Shown();
        }
        rumors->HasActiveV2Svo();
        world.clock.Advance(7.5);
        world.engine.Step();
    });
    return 0;
}
