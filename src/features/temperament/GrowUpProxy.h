#pragma once

#include "core/constants/OpenSystemType.h"
#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The grow-stronger guide, so far only what its check after a level-up does to the role record:
// while the skill system is open (SharedFacts), the experience counts as accounted at the new level.
class GrowUpProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "GrowUpProxy";
    static constexpr int kSkillSystem = OpenSystemType::OPEN_SYSTEM_SKILL;

    GrowUpProxy();

    static GrowUpProxy* Current();

    void CheckNumPoint();

    void Reset() override {}

    // Lets the role model run the check.
    static void InstallForRole();
};
