#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

class GameCD;
struct GuildDartsPo;

// One of the six carts the escort window shows for the current map.
struct CashCarrierVO {
    std::int32_t scene = 0;
    std::int32_t slot = 0;
    std::int32_t carrierId = 0;
    std::int32_t quality = 0;
    std::string pic;
    bool lockState = true;
    std::int32_t playerExp = 0;
    std::int32_t playerGuildContribution = 0;
    std::string playerRandomReward;
    std::int32_t guildMoney = 0;
    std::int32_t upgradeGoldCost = 0;
    std::int32_t upgradeGuildMoneyCost = 0;
    std::int32_t runGoldCost = 0;
    std::int32_t faction = 0;
    std::vector<std::int32_t> carrierdList;
};

// The guild's cart on the road; the client knows only its scene.
struct CashCarrier {
    std::int32_t faction = 0;
    std::int32_t guild = 0;
    std::int32_t scene = 0;
};

// The guild's cash-cart escort: the current cart and the guild's funds as the server last named
// them, the six carts of the map, the running cart, and the requests that upgrade, start, follow
// and track it. Registered under the proxy base's default name, by which other code fetches it.
class CashCarrierProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "Proxy";
    static constexpr std::int32_t mapZhengJiang = 204001;
    static constexpr std::int32_t mapJiangBian = 204002;
    static constexpr std::int32_t mapYangZhou = 204003;
    // Guild positions that lead the escort.
    static constexpr std::int32_t kLeader = 999;
    static constexpr std::int32_t kViceLeader = 40;
    static constexpr std::int32_t kGoldIngots = 100004;
    static constexpr float kTraceSeconds = 120;

    CashCarrierProxy();
    ~CashCarrierProxy() override;
    static CashCarrierProxy* Current();

    bool isPresident() const;
    void requestInitCashCarrier();
    void requestUpgrade(std::int32_t type, std::int32_t scene);
    void requestRun(std::int32_t scene);
    void findCashCarrier();
    void TransferToCashCarrierMap();
    void TransferToFitCashCarrierMap();
    bool transferToMap(std::int32_t scene);

    // The answers.
    void updateCashCarrier(std::int32_t maxCarrierId);
    void onUpgradeResponse(std::int32_t maxCarrierId);
    void onRunCashCarrierResponse(std::int32_t scene);
    void onFindCashCarrierResponse(const std::string& position);
    void startBroadcast(std::int32_t faction, const std::string& guild, std::int32_t scene,
                        std::int32_t cashCarrier);
    void successGuildAnnounce();
    void failGuildAnnounce();
    void changeName(std::int32_t characterId, const std::string& prefix);

    // The table's answers; a scene without a row logs and answers 0 or none.
    std::int32_t getQuality(std::int32_t scene, std::int32_t carrier) const;
    std::int32_t getFirstCarrier(std::int32_t scene) const;
    std::int32_t getCarrierId(std::int32_t scene, std::int32_t slot, std::int32_t faction) const;
    const CashCarrierVO* getCashCarrierVo(std::int32_t scene, std::int32_t carrier) const;
    std::int32_t getUpgradeGoldCost(std::int32_t scene, std::int32_t carrier) const;
    std::int32_t getUpgradeGuildMoneyCost(std::int32_t scene, std::int32_t carrier) const;
    std::int32_t getRunCost(std::int32_t scene, std::int32_t carrier) const;
    // A ground point "x,y,z" in hundredths of a unit as (x, z); none for a malformed text.
    static std::optional<std::pair<float, float>> GroundPoint(const std::string& position);
    // Where tracking walks the hero (ground point x, z) for a 29023 position: the cart's ground
    // point when it is more than 5 units away, none when it is nearer or the text is malformed.
    static std::optional<glm::vec3> TrackTarget(const std::string& position, glm::vec2 heroGround);

    void Reset() override;

    std::vector<CashCarrierVO> listCashCarrierVo;
    bool isRunning = false;
    std::optional<CashCarrier> myCashCarrier;
    std::int32_t curCarrier = 0;
    std::int64_t guildMoney = 0;

private:
    void endRun();
    void OnTraceTick(GameCD& cd);
    std::int32_t Camp() const;
    std::int32_t CostOf(const std::string GuildDartsPo::*column, std::int32_t scene,
                        std::int32_t carrier) const;
};
