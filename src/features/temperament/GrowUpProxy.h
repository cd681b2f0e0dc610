#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/constants/OpenSystemType.h"
#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The grow-up button's reasons, worked out anew from the other features' models on every check:
// 1 a skill slot can go up, 2 a gem can be set or improved, 3 to 5 the companion in battle can
// take experience, be fostered or broken through, devour. It keeps no server state.
class GrowUpProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "GrowUpProxy";
    static constexpr int kSkillSystem = OpenSystemType::OPEN_SYSTEM_SKILL;
    static constexpr std::int32_t kExperience = 100011;
    static constexpr std::int32_t kCopper = 100002;

    GrowUpProxy();

    static GrowUpProxy* Current();

    // Rebuilds `list` and shows the button with it, or hides the button when it is empty.
    void CheckNumPoint();
    bool CheckSkillRedPint();

    // Keeps `list`: the button shows the last reasons until the next check.
    void Reset() override;

    // Lets the role model run the check.
    static void InstallForRole();

    std::vector<std::int32_t> list;
    // Slot id to "silver|experience" of its next level, for the slots the skill reason entered.
    std::map<std::int32_t, std::string> lvDic;
    std::vector<std::int32_t> levelIdList;

private:
    // The reasons the player was last told of, so that a check that changes nothing says nothing.
    std::vector<std::int32_t> said_;
};
