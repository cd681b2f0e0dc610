// Random runs of server messages through the activity decoders: each message a length byte then
// the message (command id first, then the body), dispatched through the command table as the
// network manager does, so that the opened and closed activities, the numbers, the live points
// and their boxes, the swap boxes, an activity scene's result, the level rewards, the world
// bosses, the race, the treasure boxes and the assist requests each read or fail as malformed
// data, never a crash or a sanitizer report. The race, a treasure box and an assist record are
// known before the first message; a message that fails leaves what was known as it was. After
// each message the models are asked what the hall's tabs, the race and the HUD's reminder strip
// ask. Every input meets a fresh process.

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
#include "features/activity/events/AssistMessage.h"
#include "features/activity/events/AssistProxy.h"
#include "features/activity/events/TreasureBoxMessage.h"
#include "features/activity/events/TreasureBoxProxy.h"
#include "features/activity/race/ParkourMessage.h"
#include "features/activity/race/ParkourProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"

namespace {

// Activities with and without open times (one malformed) and reminders (one for a guild), five
// boxes and two bosses.
const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = [] {
        return WriteTableFolder(
            "activity_messages", StaticDataManager::kNormalBundle,
            {{"Config/Normal/GameSystem.xml",
              R"(<RECORDS><R id="1" name="a" openTime="" weekDay="" recommendTimes="3" maxTimes="5" livePoint="1" position="1" pageType="1" openWarn="1"/>)"
              R"(<R id="2" name="b" openTime="12|00,13|00,19|00,20|00" weekDay="135" recommendTimes="0" maxTimes="0" livePoint="1" position="2" pageType="1" openWarn="1" isGuild="1"/>)"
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

// What the race, treasure box and assist models knew before a message.
struct Known {
    std::size_t raceInfos = 0;
    std::int32_t raceType = 0;
    std::size_t boxes = 0;
    std::size_t assists = 0;
    bool operator==(const Known&) const = default;
};

Known Snapshot() {
    const ParkourProxy& race = *ParkourProxy::Current();
    return Known{race.parkourInfoVOList ? race.parkourInfoVOList->size() : 0,
                 race.parkourVO ? race.parkourVO->type : -1, TreasureBoxProxy::Current()->list().size(),
                 AssistProxy::Current()->assists.size()};
}

struct World : FuzzWorld {
    World() : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<SystemOpenProxy>());
        facade.RegisterProxy(std::make_unique<QOVActivityProxy>());
        facade.RegisterProxy(std::make_unique<QOVActivityLivePointBoxProxy>());
        facade.RegisterProxy(std::make_unique<QOVActivitypanelBossViewProxy>());
        facade.RegisterProxy(std::make_unique<ParkourProxy>());
        facade.RegisterProxy(std::make_unique<TreasureBoxProxy>());
        facade.RegisterProxy(std::make_unique<AssistProxy>());
        const CommandManager::Registration decoders[] = {
            &Message::QOVActivityMessage::RegisterDecoders, &Message::ParkourMessage::RegisterDecoders,
            &Message::TreasureBoxMessage::RegisterDecoders, &Message::AssistMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    auto* activities = world.facade.RetrieveProxy<QOVActivityProxy>();
    auto* boxes = world.facade.RetrieveProxy<QOVActivityLivePointBoxProxy>();
    ParkourProxy& race = *ParkourProxy::Current();
    AssistProxy& assist = *AssistProxy::Current();
    race.ResponeParkourInfo({ParkourInfoVO{1, 10, 20, 0, 1, "a", 5}}, ParkourVO{1, 0, ""});
    TreasureBoxProxy::Current()->putData({TreasureBoxVO{1, 1, 0}});
    assist.putData({AssistVO{1, 2, 3, 4, 5, {}}});
    Known before;
    MessageDispatch::Hooks hooks;
    hooks.hostError = [&before](const std::string&) {
        if (!(Snapshot() == before)) std::abort();
    };
    std::size_t at = 0;
    while (at < size) {
        const std::size_t length = data[at++];
        const std::size_t end = std::min(size, at + length);
        ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(data + at, data + end));
        before = Snapshot();
        MessageDispatch::Dispatch(message, CommandManager::Instance(), hooks);
        at = end;
        (void)race.GetParkourNpcInfo();
        (void)race.GetHistory();
        if (assist.ExpList.size() + assist.JustList.size() > assist.assists.size()) std::abort();
        // At most one reminder per id, and the level filter only ever drops some.
        if (const auto* reminders = activities->getNotifyMessage()) {
            std::vector<std::int32_t> ids;
            for (const ActivityNotifyMessageVo& reminder : *reminders) ids.push_back(reminder.id);
            std::sort(ids.begin(), ids.end());
            if (std::adjacent_find(ids.begin(), ids.end()) != ids.end()) std::abort();
            if (activities->getNotifyMessageInLv(reminders).size() > reminders->size()) std::abort();
        }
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
