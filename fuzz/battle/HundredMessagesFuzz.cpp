// Random runs of the hundred-weapons raid's messages (24001 to 24008) through the registered
// decoders, each a length byte then the message (command id first), with the seven raid windows
// registered and a few frames after each message, so that what a message shows is filled, counted
// down, timed out and hidden: award texts of every shape included. The camp the windows read is
// whatever 24007 said. Each message reads or fails as malformed data, never a crash or a sanitizer
// report, and every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "features/battle/hundred/ActivityHundredMessage.h"
#include "features/battle/hundred/ActivityHundredProxy.h"
#include "features/battle/hundred/windows/ActivityHundredCampInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredJoinCampMediator.h"
#include "features/battle/hundred/windows/ActivityHundredMonsterInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredRaidMatchMediator.h"
#include "features/battle/hundred/windows/ActivityHundredRankInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredResultInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredWaveInfoMediator.h"
#include "fuzz/FreshProcess.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/QuietFacade.h"
#include "fuzz/SceneFrames.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "ui/screen/UIRoot.h"

namespace {

// The award item, and one without its big icon.
const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = [] {
        return WriteTableFolder("hundred_messages", StaticDataManager::kNormalBundle,
                                {{"Config/Normal/NewItem.xml",
                                  R"(<RECORDS><R id="1" name="a" quality="2" icon="i1" bigIcon="b1"/>)"
                                  R"(<R id="2" name="b" quality="9"/></RECORDS>)"}});
    }();
    return folder;
}

struct World {
    FreshProcess fresh;
    SceneFrames scene;
    QuietFacade facade;
    World() {
        host::BundleRegistry::SetFolder(Tables());
        std::string error;
        host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
        UIRoot::Build();
        facade.RegisterProxy(std::make_unique<ActivityHundredProxy>());
        facade.RegisterMediator(std::make_unique<ActivityHundredCampInfoMediator>());
        facade.RegisterMediator(std::make_unique<ActivityHundredJoinCampMediator>());
        facade.RegisterMediator(std::make_unique<ActivityHundredMonsterInfoMediator>());
        facade.RegisterMediator(std::make_unique<ActivityHundredRaidMatchMediator>());
        facade.RegisterMediator(std::make_unique<ActivityHundredRankInfoMediator>());
        facade.RegisterMediator(std::make_unique<ActivityHundredResultInfoMediator>());
        facade.RegisterMediator(std::make_unique<ActivityHundredWaveInfoMediator>());
        const CommandManager::Registration decoders[] = {&ActivityHundredMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    DispatchMessageRuns(data, size, [&] { world.scene.Step(5); });
    return 0;
}
