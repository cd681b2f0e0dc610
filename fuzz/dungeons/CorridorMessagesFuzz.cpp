// Random runs of server messages through the corridor's decoders: each message a length byte then
// the message (command id first, then the body), dispatched through the command table as the network
// manager does, so that the record (19501), the answers' codes (19502 to 19504, 19508 to 19510), the
// floor's entry and progress (19505, 19506), the runs' ends (19511 to 19513) and the bare warnings
// (19514, 19515) each read or fail as malformed data, never a crash or a sanitizer report. After each
// message the record must hold what the screens may show: no blessings appear by themselves and the
// mode stays one of the two. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/records/ScenePo.h"
#include "features/dungeons/corridor/EndlessCorridorProxy.h"
#include "features/dungeons/corridor/EndlessMessage.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "world/scene/SceneController.h"

namespace {

const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = [] {
        return WriteTableFolder(
            "corridor_messages", StaticDataManager::kNormalBundle,
            {{"Config/Normal/SystemParam.xml",
              R"(<RECORDS><R id="154" param="0|0|100"/><R id="315" param="x"/></RECORDS>)"}});
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<EndlessCorridorProxy>());
        const CommandManager::Registration decoders[] = {&Message::EndlessMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        ScenePo scene;
        scene.id = 1001;
        scene.type = 1;
        SceneController::curScenePo = scene;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    EndlessCorridorProxy* corridor = world.facade.RetrieveProxy<EndlessCorridorProxy>();
    DispatchMessageRuns(data, size, [&] {
        const EndlessRorridorVO& vo = corridor->m_endlessRorridorVo;
        if (vo.m_buff1Num != 0 || vo.m_buff2Num != 0 || vo.m_buff3Num != 0 || vo.m_buff4Num != 0)
            __builtin_trap();
        if (vo.m_type != 1) __builtin_trap();
        if (vo.m_chuangGuanNum < -32768 || vo.m_chuangGuanNum > 32767) __builtin_trap();
        world.clock.Advance(0.1);
        world.engine.Step();
    });
    return 0;
}
