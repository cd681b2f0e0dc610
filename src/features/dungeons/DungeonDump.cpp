/*
 * Writes the dungeon state as one line of text to the given stream. The values are read afresh on
 * each call from the current proxy, two static flags and the cool-down manager.
 */
#include "features/dungeons/DungeonDump.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>

#include "features/dungeons/MainDungeonProxy.h"
#include "util/cd/GameCD.h"
#include "util/cd/GameCDMgr.h"
#include "world/scene/SceneController.h"

namespace {

void WriteCoolDown(std::ostream& out, std::int32_t key) {
    const std::shared_ptr<GameCD> cd = GameCDMgr::getInstance().getGameCD(key);
    out << " cool-down " << key << ' ';
    if (!cd || !cd->isInCD()) {
        out << "none";
        return;
    }
    // Tenths of a second, as a clock would show them.
    out << std::round(cd->leftTime() * 10) / 10 << " s";
}

}  // namespace

void DungeonDump::Write(std::ostream& out) {
    const MainDungeonProxy* proxy = MainDungeonProxy::Current();
    out << "dungeon:";
    if (proxy)
        out << " id " << proxy->GetDungeonID() << " state " << proxy->GetDungeonState();
    else
        out << " no model";
    out << " in dungeon " << (SceneController::isInDungeon ? "yes" : "no");
    out << " spectating " << (MainDungeonProxy::isWitnessABattle ? "yes" : "no");
    WriteCoolDown(out, GameCDMgr::enterDungeonCD);
    WriteCoolDown(out, GameCDMgr::dungeonEndDelayCD);
    out << "\n";
}
