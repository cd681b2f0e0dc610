/*
 * Decides by the current scene whether a click opens the entrance panel or is left to the
 * inherited steps.
 */
#include "features/quests/executors/TaskFinishCondi739.h"

#include <stdexcept>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DungeonPo.h"

bool TaskFinishCondi739::GetClickDoingEnable() const {
    const DungeonPo* dungeon = StaticDataManager::Instance().GetStaticData<DungeonPo>(m_Task.para1);
    if (!dungeon) throw std::runtime_error("副本config" + std::to_string(m_Task.para1) + "不存在");
    // The answer is also stored in the member on each call: with a dungeon in scene 50, standing
    // in 50 gives false, in 51 true.
    m_ClickDoingEnable = CurrentSceneId() != dungeon->sceneId;
    return m_ClickDoingEnable;
}

void TaskFinishCondi739::DefaultClickDoing() {
    // Enter type 0: straight into the island.
    NotifyFacade(NotificationConstant::OPEN_TOVANDAOENTRANCE_PANEL, std::int32_t{0});
}
