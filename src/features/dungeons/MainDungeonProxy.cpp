#include "features/dungeons/MainDungeonProxy.h"

#include <optional>
#include <string>
#include <vector>

#include "base/singleton/TestReset.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

bool MainDungeonProxy::isInNewBieDungeon() {
    if (!SceneController::curScenePo) return false;
    const SystemParamPo* param = StaticDataManager::Instance().GetStaticData<SystemParamPo>(373);
    if (!param) return false;
    const std::vector<std::string> fields = StringUtil::Split(param->param, '|');
    if (fields.empty()) return false;
    const std::optional<std::int32_t> scene = StringUtil::TryParseInt(fields[0]);
    return scene && *scene == SceneController::curScenePo->id;
}

namespace {

DungeonInfoVO& StoredDungeonInfo() {
    static DungeonInfoVO info;
    return info;
}

std::int32_t gDungeonId = 0;
std::int32_t gDungeonState = 0;

void ForgetDungeon() {
    gDungeonId = 0;
    gDungeonState = 0;
}

[[maybe_unused]] const bool kResetFiled = TestReset::File(&ForgetDungeon);

}  // namespace

bool MainDungeonProxy::IsCurMainDungeon() { return false; }

void MainDungeonProxy::SetDungeonInfo(const DungeonInfoVO& info) { StoredDungeonInfo() = info; }

const DungeonInfoVO& MainDungeonProxy::GetDungeonInfo() { return StoredDungeonInfo(); }

std::int32_t MainDungeonProxy::GetDungeonID() { return gDungeonId; }

std::int32_t MainDungeonProxy::GetDungeonState() { return gDungeonState; }

void MainDungeonProxy::SetDungeonState(std::int32_t dungeonId, std::int32_t state) {
    gDungeonId = dungeonId;
    gDungeonState = state;
}
