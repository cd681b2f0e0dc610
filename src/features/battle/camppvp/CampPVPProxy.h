#pragma once

#include <cstdint>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The camp PvP scene's figures: the player's rank there, kills, deaths and both sides' towers,
// each change raised for the scene's HUD. No server message feeds it yet: a source calls the
// receive operations.
class CampPVPProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "CampPVPProxy";
    static constexpr std::int32_t kBlueTower = 0;
    static constexpr std::int32_t kRedTower = 1;

    CampPVPProxy();
    static CampPVPProxy* Current();
    void Reset() override;

    // Entering a camp PvP scene: the danger tip, then the HUD opens.
    void ReceiveStart();
    void ReceiveEnd();
    void ReceiveLevel(std::int32_t level);
    void ReceiveKillNum(std::int32_t killNum);
    void ReceiveDeathNum(std::int32_t deathNum);
    // Type 0 blue, 1 red; another type is logged and stores nothing, and is raised all the same.
    void RefreshTowerNum(std::int32_t type, std::int32_t num);

    std::int32_t m_curLevel = 1;  // a PvpGradePo id
    std::int32_t m_curKillNum = 0;
    std::int32_t m_curDeathNum = 0;
    std::int32_t m_blueTowerNum = 0;
    std::int32_t m_redTowerNum = 0;
};
