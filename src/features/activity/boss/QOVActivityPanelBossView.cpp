/*
 * Polls by frame count: on frames divisible by 150 it runs the refresh callback, then shows or
 * hides the third tab.
 */
#include "features/activity/boss/QOVActivityPanelBossView.h"

#include "host/scene/Engine.h"
#include "host/widgets/Selectable.h"

void QOVActivityPanelBossView::Update() {
    const host::Engine* engine = host::Engine::Current();
    if (!engine || engine->Time().frameCount % kPollFrames != 0) return;
    if (onUpateView) onUpateView();
    ShowNianTab();
}

void QOVActivityPanelBossView::ShowNianTab() {
    // With no nianOpen callback set, the tab is hidden.
    if (Tab3) Tab3->GetGameObject().SetActive(nianOpen && nianOpen());
}
