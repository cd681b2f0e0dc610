#pragma once

#include <cstdint>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The gold copy, a team dungeon of several floors: it keeps nothing, it passes the floor messages
// on to its screen and sends the entry and the exit.
class GoldCopyProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "GoldCopyProxy";
    // The gold copy's dungeon id.
    static constexpr std::int32_t kDungeonParam = 44;

    GoldCopyProxy();
    static GoldCopyProxy* Current();

    // The captain's ready request of the dungeon flow for the gold copy; nothing without a dungeon
    // id above 0 in parameter 44.
    void RequestEnterCopy();
    // Leaves the dungeon (20101) and closes the screen.
    void RequestDungeontExit();

    void ResponseTowerInfo(std::int32_t floor);
    void ResponseTowerFinish(std::int32_t floor);

    // The dungeon of parameter 44; 0 when missing, empty or not a number.
    static std::int32_t DungeonId();

    void Reset() override {}
};
