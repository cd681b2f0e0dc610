/*
 * Rebuilds the list of pieces from its bar-separated text on each load.
 */
#include "core/records/AttributePo.h"

void AttributePo::Load() {
    battlePowerParamArr.clear();
    if (battlePowerParam.empty()) return;
    std::string::size_type from = 0;
    while (true) {
        const auto bar = battlePowerParam.find('|', from);
        // Empty pieces are kept: "1||2" gives three.
        battlePowerParamArr.push_back(battlePowerParam.substr(from, bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
}
