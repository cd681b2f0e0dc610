/*
 * Shows the secret land's enemy count in a small panel. The open notification loads the panel if
 * needed and writes the count held by ShenYinMiJingProxy; the close notification hides it. The
 * handle view is set once the panel is ready and cleared on closing, and the other steps do
 * nothing while it is empty.
 */
#include "features/dungeons/secretland/EnemyCountMediator.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/dungeons/secretland/ShenYinMiJingProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;
using Self = EnemyCountMediator;

// Local position, relative to the panel's parent.
const glm::vec3 kPanelPlace(296, 205, 0);

}  // namespace

EnemyCountMediator::EnemyCountMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<EnemyCountView>(EnemyCountView::kAssetName, {EnemyCountView::kAssetName});
}

host::InterestTable<Self> EnemyCountMediator::Interests() {
    return {
        {N::UI_ENEMY_COUNT_OPEN, &Self::Open},
        {N::UI_ENEMY_COUNT_CLOSE, &Self::Close},
    };
}

void EnemyCountMediator::Open() {
    OpenScreenFor<EnemyCountView>(self_, kPath, {}, [](EnemyCountMediator& m, EnemyCountView& shown) {
        m.view = &shown;
        shown.DeclareWidgets();
        shown.m_positionTran->GetGameObject().GetTransform().SetLocalPosition(kPanelPlace);
        m.WriteCount();
    });
    // Does nothing while view is still empty; a panel that finishes loading later gets its count
    // from the callback above.
    WriteCount();
}

void EnemyCountMediator::WriteCount() {
    EnemyCountView* shown = view.Get();
    const ShenYinMiJingProxy* proxy = ShenYinMiJingProxy::Current();
    if (!shown || !shown->m_CountText || !proxy) return;
    const std::string text = std::to_string(proxy->m_shenYinMiJingVo.m_enemyCount) + "/" +
                             std::to_string(ShenYinMiJingProxy::kWaveEnemies);
    // Open can reach this twice for one count; stopping at equal text keeps the log to one line
    // per change.
    if (shown->m_CountText->text == text) return;
    shown->m_CountText->text = text;
    host::UserLines::Say("on screen: the secret land's enemies " + text);
}

void EnemyCountMediator::Close() {
    EnemyCountView* shown = view.Get();
    if (!shown) return;
    // Cleared before hiding, so a second close notification returns at the check above.
    view = nullptr;
    UIManager::HideUI(shown->uiAssetName(), true, false);
}
