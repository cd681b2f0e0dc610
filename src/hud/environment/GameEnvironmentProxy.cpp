/*
 * Reduces the server clock to seconds within the hour and looks up a phase row for that second.
 * Between refreshes a cool-down tick advances the stored second and sends a notification when the
 * phase differs from the one kept. Rows have to be built before a lookup can return one, and the
 * clock has to be read before the cool-down starts.
 */
#include "hud/environment/GameEnvironmentProxy.h"

#include <string>

#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "util/cd/GameCDMgr.h"
#include "util/time/ShowTimeUtil.h"

GameEnvironmentProxy::GameEnvironmentProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}

GameEnvironmentProxy::~GameEnvironmentProxy() {
    DataModelManager::UnregisterDataModel(this);
    // The cool-down is held by its manager and may outlast the proxy, so the listener registered
    // with this pointer is taken off here.
    if (const std::shared_ptr<GameCD> cd = GameCDMgr::getInstance().getGameCD(GameCDMgr::environmentCD))
        cd->removeListener(this);
}

void GameEnvironmentProxy::buildEnvironmentTime() {
    listEnvironmentTimes.clear();
    for (std::int32_t id = 0; id < dayTimeNumber; ++id) {
        EnvironmentTimeVo row;
        row.id = id;
        // Row 3 starts at 3 * 12 = 36 and row 4 at 48.
        row.startTime = static_cast<std::int64_t>(id) * timeInterval;
        row.desNow = "现在时刻" + std::to_string(id);
        row.desNext = "未来时刻" + std::to_string(id);
        row.NameNow = "现在" + std::to_string(id);
        row.NameNext = "未来" + std::to_string(id);
        row.content = "现在就是未来，未来就是现在";
        row.img = "baiyuan";
        listEnvironmentTimes.push_back(std::move(row));
    }
}

std::int32_t GameEnvironmentProxy::getEnvironmentTime() {
    const DateTime now = ShowTimeUtil::TicksToDataTime(GameApp::getServerTime());
    // Dropping the hour does not shift the phase, because 3600 seconds are exactly 30 cycles of
    // 120. At 14:02:05 the result is 125.
    curEnvironmentTime = now.minute * 60 + now.second;
    return curEnvironmentTime;
}

const EnvironmentTimeVo* GameEnvironmentProxy::getCurEnviromentTimeVo(std::int32_t seconds) const {
    if (listEnvironmentTimes.empty()) return nullptr;
    const std::int64_t cycle = static_cast<std::int64_t>(timeInterval) * dayTimeNumber;
    std::int64_t place = seconds % cycle;
    // The remainder takes the sign of the dividend, so -5 stays -5 and is lifted to 115.
    if (place < 0) place += cycle;
    // The last slot of the cycle falls back to the first row, as the clock always did.
    for (std::size_t i = 0; i + 1 < listEnvironmentTimes.size(); ++i) {
        // The end is exclusive: second 12 belongs to row 1 and no longer to row 0.
        if (place >= listEnvironmentTimes[i].startTime && place < listEnvironmentTimes[i + 1].startTime)
            return &listEnvironmentTimes[i];
    }
    return &listEnvironmentTimes.front();
}

bool GameEnvironmentProxy::isNight(std::int32_t seconds) {
    // Blocks of 24 seconds are numbered from 0 and the odd ones are night: 30 / 24 = 1 is night,
    // 50 / 24 = 2 is day. Pass the whole second, not its place in the cycle, since 120 falls in
    // block 5 while 0 falls in block 0.
    return (seconds / dayNightChangeInterval) % 2 != 0;
}

void GameEnvironmentProxy::startEnvironmentTimeCD() {
    const EnvironmentTimeVo* row = getCurEnviromentTimeVo(curEnvironmentTime);
    // A copy is kept because rebuilding the rows would leave a pointer into the vector dangling.
    curEnvironmentTimeVo = row ? std::optional(*row) : std::nullopt;
    const std::shared_ptr<GameCD> cd =
        GameCDMgr::getInstance().startCDTimer(GameCDMgr::environmentCD, kCdLength, 1);
    if (cd) cd->addTimeTickListener(this, &GameEnvironmentProxy::onTick);
}

void GameEnvironmentProxy::stopEnvironmentTimeCD() {
    GameCDMgr::getInstance().removeCD(GameCDMgr::environmentCD, true);
}

void GameEnvironmentProxy::onTick(GameCD&) {
    ++curEnvironmentTime;
    // Rows start on multiples of 12, so the seconds between them skip the search.
    if (curEnvironmentTime % timeInterval != 0) return;
    // Without rows (a reset while the window stays open) there is no phase to change to.
    const EnvironmentTimeVo* row = getCurEnviromentTimeVo(curEnvironmentTime);
    if (!row || (curEnvironmentTimeVo && curEnvironmentTimeVo->id == row->id)) return;
    // Stored before sending, so a handler already finds the new phase in place.
    curEnvironmentTimeVo = *row;
    SendNotification(NotificationConstant::GAME_ENVIRONMENT_TIME_CHANGE);
}

void GameEnvironmentProxy::Reset() {
    listEnvironmentTimes.clear();
    curEnvironmentTime = 0;
}
