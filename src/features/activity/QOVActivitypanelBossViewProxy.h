#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/activity/BossVo.h"
#include "host/mvc/Proxy.h"

class RoleInfoProxy;

// The lords of the hall's lords tab, one per lord row, made before the first lord request and
// kept current by the lord messages. The three level rules (suitable, unlocked cell, pop-up go)
// differ by lord type and are kept side by side here.
class QOVActivitypanelBossViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "QOVActivitypanelBossViewProxy";

    QOVActivitypanelBossViewProxy();
    static QOVActivitypanelBossViewProxy* Current();

    bool WorldBossNianOpenState = false;
    // Whose level decides which bosses are announced.
    RoleInfoProxy* roleInfoProxy = nullptr;

    // The lord list, built from the table on first use.
    std::vector<BossVo>& Bosses();
    BossVo* Boss(std::int32_t id);
    BossVo* getBossById(std::int32_t id) { return Boss(id); }
    // The list as it stands: empty before the first lord request.
    const std::vector<BossVo>& listVo() const;

    // The player's level against a lord's band: a suitable lord (red points, health requests),
    // an unlocked list cell and an enabled pop-up go button.
    static bool SuitableLevel(std::int32_t type, std::int32_t level, std::int32_t min, std::int32_t max);
    static bool CellUnlocked(std::int32_t type, std::int32_t level, std::int32_t min, std::int32_t max);
    static bool PopGoEnabled(std::int32_t type, std::int32_t level, std::int32_t min, std::int32_t max);
    std::int32_t RoleLevel();

    // Builds the list when empty, then asks 19450 for the type.
    void RequestBossData(std::int32_t type);
    // The field and forbidden-land lords; the HUD's top-right entries ask when first bound.
    void RequestBossData();
    // 19451 for every suitable present lord of the type, in list order.
    void requestUpdateAliveBossHP(std::int32_t type);
    bool haveSuitableBossAlive(std::int32_t type);
    // The same of the registered model; false without one.
    static bool AnySuitableBossAlive(std::int32_t type);
    void RequestBossHpData(std::int32_t id);
    void RequestWorldBossNianOpenState();

    void setBossData(const std::vector<ResponseBossVo>& list);
    void SetBossHpData(std::int32_t id, std::int32_t hp);
    void AddLiveBoss(std::int32_t id);
    void ChangeBossState(std::int32_t id);

    void Reset() override;

private:
    bool Suitable(const BossVo& boss, std::int32_t type, std::int32_t level) const;

    std::optional<std::vector<BossVo>> bosses_;
};
