/*
 * Builds the list of monsters to highlight from the characters of the current scene. ParseMonster
 * first asks CheckScene whether the scene is listed, then matches each monster's table row against
 * the entries by template id, and finally sends the continue notification. The entries persist
 * between passes, so their done marks hold until Reset clears them along with the scene ids.
 */
#include "settings/focus/FocusMonsterProxy.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/SystemParamPo.h"
#include "util/string/StringUtil.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneController.h"

namespace {

// The row's wait in seconds: its text of milliseconds, a decimal number; anything else waits not
// at all.
float DelayOf(const NewMonsterPo& row) {
    const std::string& text = row.guidanceParm;
    char* end = nullptr;
    const double milliseconds = std::strtod(text.c_str(), &end);
    // The whole text must be one number: "1500" gives 1.5 seconds, while "1500ms" stops the parse
    // early and gives 0. The negated comparison rejects NaN as well as negative values.
    if (text.empty() || end != text.c_str() + text.size() || !(milliseconds >= 0)) {
        // An empty text is an ordinary "no wait" and is not logged.
        if (!text.empty())
            DebugUtil::log("monster " + std::to_string(row.id) + ": guidanceParm '" + text + "' is no wait",
                           DebugUtil::WARNING);
        return 0;
    }
    return static_cast<float>(milliseconds / 1000.0);
}

}  // namespace

FocusMonsterProxy::FocusMonsterProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

void FocusMonsterProxy::Reset() {
    // Clearing the scene ids as well makes the next CheckScene read the parameter row again.
    m_focusList.clear();
    m_sceneIdList.clear();
}

bool FocusMonsterProxy::CheckScene(std::int32_t sceneId) {
    if (m_sceneIdList.empty()) {
        if (const SystemParamPo* row =
                StaticDataManager::Instance().GetStaticData<SystemParamPo>(kSceneParam)) {
            std::size_t at = 0;
            const std::string& text = row->param;
            // For "10|20" the parts start at 0 and 3; the second ends at the text's length 5, at
            // becomes 6 and the loop ends. The end of the text serves as the last separator.
            while (at <= text.size()) {
                std::size_t bar = text.find('|', at);
                if (bar == std::string::npos) bar = text.size();
                if (const auto id = StringUtil::TryParseInt(text.substr(at, bar - at))) m_sceneIdList.push_back(*id);
                at = bar + 1;
            }
        }
    }
    return std::find(m_sceneIdList.begin(), m_sceneIdList.end(), sceneId) != m_sceneIdList.end();
}

void FocusMonsterProxy::ParseMonster() {
    SceneController* scene = SceneController::instance();
    if (scene && SceneController::curScenePo && CheckScene(SceneController::curScenePo->id)) {
        for (Character* character : scene->characters()) {
            const CharacterVo* record = character->characterVo.get();
            // A character without a record, or of another type, is passed over before its template
            // id is used for the row lookup.
            if (!record || record->type != RoleType::MONSTER) continue;
            const NewMonsterPo* row =
                StaticDataManager::Instance().GetStaticData<NewMonsterPo>(record->monsterTemplateId);
            if (!row || row->sceneGuidance != 1) continue;
            // Entries are keyed by template id, so two monsters of one template share an entry,
            // and the one met last sets its position.
            auto known = std::find_if(m_focusList.begin(), m_focusList.end(),
                                      [&](const FocusParam& entry) { return entry.id == row->id; });
            if (known == m_focusList.end()) {
                // The position is not set here: a new entry keeps the origin until its template is
                // met again.
                FocusParam entry;
                entry.id = row->id;
                entry.obj = &character->GetGameObject();
                entry.delay = DelayOf(*row);
                m_focusList.push_back(std::move(entry));
            } else {
                known->worldPos = character->Trans().Position();
            }
        }
    }
    NotifyFacade(NotificationConstant::START_DO_FOCUS_MONSTER_CONTINUE);
}
