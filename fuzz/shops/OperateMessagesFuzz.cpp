// Random runs of server messages through the operations events' decoder: each message two length
// bytes (little-endian) then the message (command id first, then the body), dispatched through the
// command table as the network manager does, so that the event list (19680), the progress (19681)
// with its key texts, and the claim answer (19682) each read or fail as malformed data on the model
// the messages before left, never a crash or a sanitizer report. After each message the model's
// questions are asked of every event and row, and the rows' pair texts are split as the window
// splits them. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/net/CommandManager.h"
#include "features/shops/operate/OperateMessage.h"
#include "features/shops/operate/OperateProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

struct World : FuzzWorld {
    World() {
        facade.RegisterProxy(std::make_unique<OperateProxy>());
        const CommandManager::Registration decoders[] = {&Message::OperateMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    const OperateProxy* model = world.facade.RetrieveProxy<OperateProxy>();
    DispatchLongMessageRuns(data, size, [&] {
        for (const auto& event : model->operateList) {
            (void)model->getOperateListData(event->activityId);
            (void)model->getParam0(event->activityId);
            (void)OperateProxy::getActivityType(event->activityId);
            for (const auto& row : event->rewardList) {
                (void)model->getOperateRewardTime(event->activityId, OperateProxy::ToInt(row->aGearReward));
                (void)model->getOperateRewardTime(event->activityId, row->gearId);
                (void)OperateProxy::SplitPairs(row->aGearReward);
                (void)OperateProxy::SplitPairs(row->item);
            }
        }
    });
    return 0;
}
