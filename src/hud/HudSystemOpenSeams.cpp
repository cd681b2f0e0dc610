/*
 * Answers two HUD questions, the path from the unlock model and row visibility from the current
 * scene's record, and files the reset of the opening state with TestReset.
 */
#include "hud/HudSystemOpenSeams.h"

#include <string_view>

#include "base/singleton/TestReset.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

namespace {

[[maybe_unused]] const bool kHudSystemOpenSeamsResetFiled =
    TestReset::File(&HudSystemOpenSeams::ResetOpeningForTests);

}  // namespace

std::string HudSystemOpenSeams::PathByKey(int systemId) {
    SystemOpenProxy* unlocks = SystemOpenProxy::Current();
    return unlocks ? unlocks->getPathByKey(systemId) : std::string();
}

bool HudSystemOpenSeams::isFunctionGroupNeedShow(int row) {
    if (!SceneController::curScenePo) return true;
    std::string_view list = SceneController::curScenePo->hiddenButtonList;
    while (!list.empty()) {
        // For "3|12" the first pass compares 3 and the second 12, where no bar is left and the
        // loop ends.
        const std::size_t bar = list.find('|');
        const std::string_view field = list.substr(0, bar);
        if (StringUtil::TryParseInt(field) == row) return false;
        if (bar == std::string_view::npos) break;
        list.remove_prefix(bar + 1);
    }
    return true;
}
