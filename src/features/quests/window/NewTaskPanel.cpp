/*
 * Adds the parts of the task window that the widget table does not declare, the list and the
 * reward cells, and plays the NPC voice clip. A set m_DynList marks the view as bound, so
 * BindParts can be called at each opening.
 */
#include "features/quests/window/NewTaskPanel.h"

#include <string>

#include "features/quests/window/ActiveTaskItemRenderer.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "util/sound/SoundUtil.h"
#include "world/scene/SceneItemRootController.h"

void NewTaskPanel::BindParts() {
    DeclareWidgets();
    if (m_DynList) return;
    // Asked before List runs, because List may build the object and the answer would then be true
    // either way. The height of 408 below is six rows of 64 plus 4 of spacing each.
    const bool laidOut = GetGameObject().FindChild("m_DynList") != nullptr;
    m_DynList = &screen_parts::List(*this, "m_DynList",
                                    {{300, 64}, {0, 4}, 1, kCellPath, ActiveTaskItemRenderer::kType});
    // Without a layout the list area shows six rows.
    if (!laidOut)
        if (auto* area = m_DynList->GetGameObject().Parent()->GetComponent<host::RectTransform>())
            area->SetSizeDelta({300, 408});
    host::GameObject& rewards = m_GoRewardContainer->GetGameObject();
    for (std::size_t i = 0; i < m_ItemCells.size(); ++i)
        m_ItemCells[i] = &screen_parts::Object(rewards, "ItemCell" + std::to_string(i));
}

void NewTaskPanel::PlayNpcVoice() {
    // Without such a root, speech that is already playing is not stopped either.
    if (!SceneItemRootController::getRootByType(SceneItemRootType::NpcSpeeker)) return;
    SoundUtil::stopAllNpcSpeek();
    SoundUtil::playNpcSpeak(std::string(kVoiceFolder) + kVoiceClip);
}
