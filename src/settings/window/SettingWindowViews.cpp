/*
 * Ties each view class of the settings screens to its asset name, so that UIViewLoader can build
 * the right class for an asset, and files the toggle component with the template system.
 */
#include "settings/window/SettingWindowViews.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "settings/elf/ElfView.h"
#include "settings/elf/Panel_RelationGM_elfView.h"
#include "settings/failure/ChallengeFailureView.h"
#include "settings/personal/Setting_CouponPanel.h"
#include "settings/personal/Setting_PersonagePanel.h"
#include "settings/window/SettingView.h"
#include "settings/window/Setting_SystemPanel.h"
#include "settings/window/Toggle_SettingView.h"
#include "ui/view/UIViewLoader.h"

// SettingViewMediator and Setting_SystemMediator both call this from their constructors, so it can
// run more than once and every entry has to bear being registered again.
void RegisterSettingWindowViews() {
    UIViewLoader::RegisterView<SettingView>(SettingView::kAssetName, {SettingView::kAssetName});
    UIViewLoader::RegisterView<Setting_SystemPanel>(Setting_SystemPanel::kAssetName,
                                                    {Setting_SystemPanel::kAssetName});
    UIViewLoader::RegisterView<Setting_PersonagePanel>(Setting_PersonagePanel::kAssetName,
                                                       {Setting_PersonagePanel::kAssetName});
    UIViewLoader::RegisterView<Setting_CouponPanel>(Setting_CouponPanel::kAssetName,
                                                    {Setting_CouponPanel::kAssetName});
    UIViewLoader::RegisterView<ChallengeFailureView>(ChallengeFailureView::kAssetName,
                                                     {ChallengeFailureView::kAssetName});
    UIViewLoader::RegisterView<ElfView>(ElfView::kAssetName, {ElfView::kAssetName});
    UIViewLoader::RegisterView<Panel_RelationGM_elfView>(Panel_RelationGM_elfView::kAssetName,
                                                         {Panel_RelationGM_elfView::kAssetName});
    // The toggle is not filed as a view but as a component: this factory, registered under kType,
    // adds it to the object it is given and leaves the JSON unused.
    host::Template::RegisterComponent(
        Toggle_SettingView::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<Toggle_SettingView>(); });
}
