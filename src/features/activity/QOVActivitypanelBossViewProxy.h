#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/activity/BossVo.h"
#include "host/mvc/Proxy.h"

class RoleInfoProxy;

// The world bosses of the boss panel, one per boss row, made before the first boss request and
// kept current by the boss messages.
class QOVActivitypanelBossViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "QOVActivitypanelBossViewProxy";

    QOVActivitypanelBossViewProxy();
    static QOVActivitypanelBossViewProxy* Current();

    bool WorldBossNianOpenState = false;
    // Whose level decides which bosses are announced.
    RoleInfoProxy* roleInfoProxy = nullptr;

    std::vector<BossVo>& Bosses();
    BossVo* Boss(std::int32_t id);

    void RequestBossData(std::int32_t type);
    void RequestBossHpData(std::int32_t id);
    void RequestWorldBossNianOpenState();

    void setBossData(const std::vector<ResponseBossVo>& list);
    void SetBossHpData(std::int32_t id, std::int32_t hp);
    void AddLiveBoss(std::int32_t id);
    void ChangeBossState(std::int32_t id);

    void Reset() override;

private:
    std::optional<std::vector<BossVo>> bosses_;
};
