// Random runs of server messages through the new-server events' decoder: each message a length
// byte, then the message (command id first, then the body), dispatched through the command table
// as the network manager does, so that the running events (17500) with their four texts, the draw
// (17501), the take (17502), a day's ranking (17503), the fund (17505) and the VIP replies (17506,
// 17507) each read or fail as malformed data on the model the messages before left, never a crash
// or a sanitizer report. After each message every page's questions are asked of every event held:
// the entries and counters of its row, the kind-5 states, the fund, consumption and functional
// states, the time left, the draw, and the rankings. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "features/welfare/NewAreaMessage.h"
#include "features/welfare/newarea/NewAreaProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/VipProxy.h"

namespace {

const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = [] {
        return WriteTableFolder(
            "new_area_messages", StaticDataManager::kNormalBundle,
            {{"Config/Normal/StartSLabel.xml",
              R"(<RECORDS><R id="1" name="a" tagSort="1" activityId="1" par1="100|500" par2="" par3="" reward="100003|1,x" rewardNum="5|1" des="a|b" singleDes="{0}{0}" isShow="1"/>)"
              R"(<R id="2" name="b" tagSort="2" activityId="5" par1="1|11|" par2="" par3="" reward="" rewardNum="" des="" singleDes="" isShow="1"/>)"
              R"(<R id="3" name="c" tagSort="3" activityId="8" par1="101|102" par2="" par3="" reward="1,2,3" rewardNum="" des="0" singleDes="" isShow="1"/>)"
              R"(<R id="4" name="d" tagSort="4" activityId="9" par1="x|500" par2="" par3="" reward="" rewardNum="" des="" singleDes="" isShow="1"/>)"
              R"(<R id="5" name="e" tagSort="5" activityId="10" par1="1" par2="201|202|203" par3="q" reward="" rewardNum="" des="" singleDes="" isShow="1"/>)"
              R"(<R id="6" name="f" tagSort="6" activityId="12" par1="" par2="" par3="" reward="" rewardNum="" des="" singleDes="" isShow="1"/></RECORDS>)"},
             {"Config/Normal/LuckDraw.xml",
              R"(<RECORDS><R id="1" price="100"/><R id="2" price="-5"/></RECORDS>)"},
             {"Config/Normal/Vip.xml",
              R"(<RECORDS><R id="1" level="0" exp="100"/><R id="2" level="1" exp="200"/></RECORDS>)"}});
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
        facade.RegisterProxy(std::make_unique<VipProxy>());
        facade.RegisterProxy(std::make_unique<NewAreaProxy>());
        const CommandManager::Registration decoders[] = {&Message::NewAreaMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    NewAreaProxy& events = *NewAreaProxy::Current();
    DispatchMessageRuns(data, size, [&] {
        for (const auto& [kind, record] : events.Activities()) {
            (void)record->IsEnable();
            (void)record->GetActivityLastTime("t");
            for (std::size_t i = 0; i < 4; ++i) (void)record->getState(i);
            if (!record->GetPo()) continue;
            const std::vector<ItemDataPo> entries = NewAreaProxy::analysisData(*record->GetPo());
            (void)NewAreaProxy::analysisVO(*record, entries);
            (void)events.getActivityFundStateList(entries);
            (void)events.getActivityConsumeStateList(entries);
            (void)events.getActivityFunctionalStateList(entries);
            (void)events.isGetAllActivityFund(*record->GetPo());
        }
        (void)events.getTotalActiveFundLoginInDays();
        (void)events.getTotalConsume();
        (void)events.FundActivity();
        (void)events.CanDraw();
        for (std::int32_t day = 0; day < 8; ++day) {
            (void)events.GetRank1ByDay(day);
            (void)events.GetSelfRankRewardState(day);
        }
    });
    return 0;
}
