#pragma once

#include <cstdint>
#include <vector>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"
#include "settings/focus/FocusParam.h"

// The focus-monster hint's model: the scenes where it may run (tuning parameter 314) and the
// monsters of the current scene whose row asks for scene guidance, each highlighted once. Nothing
// in the client feeds it yet; it is created and reset with every login.
class FocusMonsterProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "FocusMonsterProxy";
    static constexpr std::int32_t kSceneParam = 314;

    FocusMonsterProxy();
    void Reset() override;

    // Whether the hint runs in the scene; the scene list is read from parameter 314 ('|'-separated
    // ids; a part that is no id is skipped) while it is empty.
    bool CheckScene(std::int32_t sceneId);
    // In a listed scene, adds each guided monster of the scene not known yet (its delay from the
    // row's milliseconds) and moves the known ones to where their monster stands; then, in every
    // case, raises "START_DO_FOCUS_MONSTER_CONTINUE".
    void ParseMonster();

    std::vector<FocusParam>& FocusList() { return m_focusList; }
    const std::vector<std::int32_t>& SceneIdList() const { return m_sceneIdList; }

private:
    std::vector<std::int32_t> m_sceneIdList;
    std::vector<FocusParam> m_focusList;
};
