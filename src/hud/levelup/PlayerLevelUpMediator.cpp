/*
 * Runs the level-up popup from the notification to its removal. OnLevelUp hands the level to
 * showView, which raises the static S_ISACTIVE flag and asks for the screen. The load callback
 * stores the view, writes the level and starts the fade-out, whose end leads to Finish.
 */
#include "hud/levelup/PlayerLevelUpMediator.h"

#include "base/singleton/TestReset.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "hud/HudViews.h"
#include "hud/levelup/LevelUpSeams.h"
#include "hud/levelup/PlayerLevelUpUIView.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "util/sound/SoundUtil.h"

using N = NotificationConstant;

namespace {

// The flag is static and outlives any popup, so a test that ends with one open would leave it true
// for the next test.
[[maybe_unused]] const bool kPlayerLevelUpMediatorResetFiled =
    TestReset::File([] { PlayerLevelUpUIView::S_ISACTIVE = false; });

PlayerLevelUpMediator* CurrentPlayerLevelUp() { return host::Registered<PlayerLevelUpMediator>(); }

}  // namespace

PlayerLevelUpMediator::PlayerLevelUpMediator() : TableMediator(NAME) { RegisterHudViews(); }

host::InterestTable<PlayerLevelUpMediator> PlayerLevelUpMediator::Interests() {
    return {{N::PLAYER_LEVEL_UP_UI_SHOW, &PlayerLevelUpMediator::OnLevelUp}};
}

void PlayerLevelUpMediator::OnLevelUp(std::int32_t lv) { showView(lv); }

void PlayerLevelUpMediator::showView(int lv) {
    NotifyFacade(N::CLOSE_TASKFINISHPANEL);
    PlayerLevelUpUIView::S_ISACTIVE = true;
    // A level gained while the popup is up repeats neither the sound nor the welfare request, but
    // the screen is still asked for with the new level.
    if (!levelupView()) {
        SoundUtil::playUISound(kSound, 1, SoundUtil::AssetType::AudioClip, kSoundFolder);
        LevelUpSeams::Instance().welfareRequest();
    }
    OpenScreenFor<PlayerLevelUpUIView>(&CurrentPlayerLevelUp, PlayerLevelUpUIView::PATH,
                                       {CanvasLayerOption::Game, false, true, false},
                                       [lv](PlayerLevelUpMediator& self, PlayerLevelUpUIView& view) {
                                           self.levelupView_ = &view;
                                           self.refreshView(lv);
                                           // The fade may end after the popup or this mediator is
                                           // gone, so the callback keeps a handle and looks the
                                           // mediator up afresh.
                                           host::Handle<PlayerLevelUpUIView> owner{&view};
                                           view.hideAnim([owner] {
                                               PlayerLevelUpMediator* mediator = CurrentPlayerLevelUp();
                                               if (mediator && owner) mediator->Finish(*owner);
                                           });
                                       });
}

void PlayerLevelUpMediator::refreshView(int lv) {
    if (PlayerLevelUpUIView* view = levelupView()) view->setLevel(lv);
}

void PlayerLevelUpMediator::Finish(PlayerLevelUpUIView& view) {
    // A later fade-out of a popup already taken down finds nothing to finish.
    if (levelupView() != &view) return;
    // The last use of view: the steps below do not touch it, whatever hiding does to the object.
    UIManager::HideUI(view.uiAssetName(), true, false);
    levelupView_ = nullptr;
    NotifyFacade(N::PLAYER_LEVEL_UP_UI_HIDE);
    PlayerLevelUpUIView::S_ISACTIVE = false;
}
