/*
 * Binds the panel's widgets, builds its two lists and runs the periodic callback. BindParts has to
 * run before either list is used.
 */
#include "features/welfare/sevenrank/SevenRankPanel.h"

#include "features/welfare/sevenrank/SevenRankContentItem.h"
#include "features/welfare/sevenrank/SevenRankMenuItem.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

void SevenRankPanel::BindParts() {
    DeclareWidgets();
    // A set m_MenuDl marks the first binding as done, so a later call neither rebuilds the lists
    // nor hides again what has been shown since.
    if (m_MenuDl) return;
    m_MenuDl = &screen_parts::List(
        *this, "m_MenuDl",
        {{200, 70}, {0, 4}, 1, "UI/ActivityNotify/SevenRankMenuItem", SevenRankMenuItem::kType});
    m_ContentDl = &screen_parts::List(
        *this, "m_ContentDl",
        {{640, 80}, {0, 4}, 1, "UI/ActivityNotify/SevenRankContentItem", SevenRankContentItem::kType});
    m_BtnReward->GetGameObject().SetActive(false);
    m_TxtRewareState->GetGameObject().SetActive(false);
    m_RawBody->GetGameObject().SetActive(false);
}

void SevenRankPanel::Update() {
    const host::Engine* engine = host::Engine::Current();
    // Counted in frames, not seconds, so the time between two runs varies with the frame rate.
    if (UpdaterFun && engine && engine->Time().frameCount % kEveryFrames == 0) UpdaterFun();
}
