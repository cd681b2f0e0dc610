/*
 * Opens and closes the dark overlay in answer to two notifications, after the constructor has
 * registered the story screens.
 */
#include "camera/story/DarkViewMediator.h"

#include "camera/story/StoryScreens.h"
#include "core/constants/NotificationConstant.h"
#include "host/log/UserLines.h"
#include "ui/screen/UIManager.h"

DarkViewMediator::DarkViewMediator() : TableMediator(NAME) { RegisterStoryScreens(); }

host::InterestTable<DarkViewMediator> DarkViewMediator::Interests() {
    return {
        {NotificationConstant::SHOW_DARKVIEW, &DarkViewMediator::Show},
        {NotificationConstant::CLOSE_DARKVIEW, &DarkViewMediator::Close},
    };
}

void DarkViewMediator::Show() {
    // The log line depends on ShowUI reporting success.
    if (UIManager::ShowUI(kPath, CanvasLayerOption::Game, false, false, false))
        host::UserLines::Say("cutscene: dark screen shown");
}

void DarkViewMediator::Close() {
    // A close notice can arrive with no overlay open; then nothing is hidden or logged.
    if (!UIManager::GetUI(DarkView::kAssetName)) return;
    UIManager::HideUI(DarkView::kAssetName, true, false);
    host::UserLines::Say("cutscene: dark screen closed");
}
