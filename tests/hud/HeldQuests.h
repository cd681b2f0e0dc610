#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/NewTaskPo.h"
#include "core/records/ScenePo.h"
#include "core/records/SystemParamPo.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/model/TaskVO.h"
#include "world/scene/SceneController.h"

namespace hud_test {

// The quest model holds just these accepted quests (status 1), as the server's task list gives
// them; their rows are in the task table.
inline void HoldAccepted(NewTaskProxy& model, const std::vector<std::int32_t>& ids) {
    model.Reset();
    std::vector<TaskVO> list;
    for (const std::int32_t id : ids) {
        TaskVO vo;
        vo.SetId(id);
        vo.status = 1;
        list.push_back(vo);
    }
    model.OnResponseUpdateTaskList(std::move(list));
}

// The same with these rows as the whole task table.
inline void HoldQuests(NewTaskProxy& model, std::vector<NewTaskPo> rows) {
    std::vector<std::int32_t> ids;
    for (const NewTaskPo& row : rows) ids.push_back(row.id);
    StaticDataManager::Instance().UseRowsForTests(std::move(rows));
    HoldAccepted(model, ids);
}

inline NewTaskPo QuestRow(std::int32_t id, std::int32_t taskType = 2) {
    NewTaskPo row;
    row.id = id;
    row.taskType = taskType;
    return row;
}

// The quest model's disguise: a main-line quest that changes the player's look is held while the
// player stands in the disguise scene (tuning parameter 366), here the current scene, or scene
// 1010 made current when there is none. Lift(), or the end of the disguise, takes it off again.
class QuestDisguise {
public:
    QuestDisguise(const QuestDisguise&) = delete;
    QuestDisguise& operator=(const QuestDisguise&) = delete;
    ~QuestDisguise() { Lift(); }
    explicit QuestDisguise(NewTaskProxy& model) : model_(model) {
        if (!SceneController::curScenePo) {
            ScenePo scene;
            scene.id = 1010;
            SceneController::curScenePo = scene;
            madeScene_ = true;
        }
        std::vector<SystemParamPo> params = StaticDataManager::Instance().GetStaticData<SystemParamPo>();
        std::erase_if(params, [](const SystemParamPo& row) { return row.id == 366; });
        SystemParamPo scene;
        scene.id = 366;
        scene.param = std::to_string(SceneController::curScenePo->id);
        params.push_back(scene);
        StaticDataManager::Instance().UseRowsForTests(std::move(params));
        NewTaskPo row = QuestRow(10050, 1);
        row.changeResource = "npc_disguise";
        HoldQuests(model_, {row});
    }
    void Lift() {
        if (lifted_) return;
        lifted_ = true;
        model_.Reset();
        if (madeScene_) SceneController::curScenePo.reset();
        madeScene_ = false;
    }

private:
    NewTaskProxy& model_;
    bool madeScene_ = false;
    bool lifted_ = false;
};

}  // namespace hud_test
