// Random runs of server messages through the activity decoders: each message a length byte then
// the message (command id first, then the body), dispatched through the command table as the
// network manager does, so that the opened and closed activities, the numbers, the live points
// and their boxes, the swap boxes, an activity scene's result, the level rewards and the world
// bosses each read or fail as malformed data, never a crash or a sanitizer report. After each
// message the models are asked what the hall's tabs ask. Every input meets a fresh process.

#include <algorithm>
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
#include "features/activity/QOVActivityLivePointBoxProxy.h"
#include "features/activity/QOVActivityMessage.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/activity/QOVActivitypanelBossViewProxy.h"
#include "fuzz/FreshProcess.h"
#include "fuzz/QuietFacade.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"

namespace {

// Activities with and without open times (one malformed), five boxes and two bosses.
const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = [] {
        return WriteTableFolder(
            "activity_messages", StaticDataManager::kNormalBundle,
            {{"Config/Normal/GameSystem.xml",
              R"(<RECORDS><R id="1" name="a" openTime="" weekDay="" recommendTimes="3" maxTimes="5" livePoint="1" position="1" pageType="1"/>)"
              R"(<R id="2" name="b" openTime="12|00,13|00,19|00,20|00" weekDay="135" recommendTimes="0" maxTimes="0" livePoint="1" position="2" pageType="1"/>)"
              R"(<R id="3" name="c" openTime="x|y,1" weekDay="7" recommendTimes="1073741824" maxTimes="1" livePoint="1" position="0" pageType="1"/></RECORDS>)"},
             {"Config/Normal/LivePointBox.xml",
              R"(<RECORDS><R id="1" itemAward="1|2" needLivePoint="20"/><R id="2" itemAward="x" needLivePoint="40"/>)"
              R"(<R id="3" itemAward="" needLivePoint="60"/><R id="4" itemAward="1|" needLivePoint="80"/>)"
              R"(<R id="5" itemAward="|" needLivePoint="100"/></RECORDS>)"},
             {"Config/Normal/WorldBoss.xml",
              R"(<RECORDS><R id="1" type="1" name="a" description="x|y" minLevel="1" maxLevel="0" treasureCount="5"/>)"
              R"(<R id="2" type="2" name="b" description="" minLevel="1" maxLevel="9" treasureCount="0"/></RECORDS>)"}});
    }();
    return folder;
}

struct World {
    FreshProcess fresh;
    host::ManualClock clock;
    host::Engine engine{clock};
    QuietFacade facade;
    World() {
        host::BundleRegistry::SetFolder(Tables());
        std::string error;
        host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<SystemOpenProxy>());
        facade.RegisterProxy(std::make_unique<QOVActivityProxy>());
        facade.RegisterProxy(std::make_unique<QOVActivityLivePointBoxProxy>());
        facade.RegisterProxy(std::make_unique<QOVActivitypanelBossViewProxy>());
        const CommandManager::Registration decoders[] = {&Message::QOVActivityMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    auto* activities = world.facade.RetrieveProxy<QOVActivityProxy>();
    auto* boxes = world.facade.RetrieveProxy<QOVActivityLivePointBoxProxy>();
    std::size_t at = 0;
    while (at < size) {
        const std::size_t length = data[at++];
        const std::size_t end = std::min(size, at + length);
        ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(data + at, data + end));
        MessageDispatch::Dispatch(message, CommandManager::Instance(), {});
        at = end;
        std::vector<ActivityVO*> today = activities->getTodayList();
        activities->SortByState(today);
        for (ActivityVO* vo : today) {
            const ActivityState state = vo->getActivityState();
            if (state == ActivityState::None) std::abort();
            if (vo->rewardRate < 1 || vo->rewardRate > 3) std::abort();
            (void)activities->isNeedShowAct(*vo);
            (void)vo->buildOpenTimeStr();
        }
        if (const auto* list = boxes->getListActiveBox()) {
            if (list->size() != 5) std::abort();
            for (const ActiveDegreeBoxVO& box : *list)
                if (box.boxState == BoxState::none) std::abort();
        }
        world.clock.Advance(0.1);
        world.engine.Step();
    }
    return 0;
}
