/*
 * Registers the HUD's view classes with the view loader under their type names, which has to
 * happen before one of them is requested by name.
 */
#include "hud/HudViews.h"

#include "hud/MainUIView.h"
#include "hud/alert/MainHintAlert.h"
#include "hud/environment/GameEnvironmentView.h"
#include "hud/levelup/LevelUpsPanel.h"
#include "hud/levelup/PlayerLevelUpUIView.h"
#include "hud/navigation/NavigationView.h"
#include "hud/power/BattlePowerChangeView.h"
#include "ui/view/UIViewLoader.h"

void RegisterHudViews() {
    UIViewLoader::RegisterView<MainUIView>("MainUIView");
    // The optional list names the view's assets; MainUIView, NavigationView and MainHintAlert pass
    // none and leave that to the loader.
    UIViewLoader::RegisterView<GameEnvironmentView>("GameEnvironmentView", {GameEnvironmentView::ASSET_NAME});
    UIViewLoader::RegisterView<NavigationView>("NavigationView");
    UIViewLoader::RegisterView<MainHintAlert>(MainHintAlert::ASSET_NAME);
    UIViewLoader::RegisterView<LevelUpsPanel>(LevelUpsPanel::kType, {"LevelUpsPanel"});
    UIViewLoader::RegisterView<PlayerLevelUpUIView>(PlayerLevelUpUIView::kType, {"PlayerLevelUpUIPrefab"});
    UIViewLoader::RegisterView<BattlePowerChangeView>(BattlePowerChangeView::kType,
                                                      {"BattlePowerChangePrefab"});
}
