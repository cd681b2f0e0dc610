/*
 * Registers five view classes with UIViewLoader, each under a name and a list of assets, which
 * ties the type a page asks for to what is loaded.
 */
#include "features/skills/window/SkillWindowViews.h"

#include "features/skills/window/AutoSkillReleaseUnitView.h"
#include "features/skills/window/EquipableSkillUnitView.h"
#include "features/skills/window/LearnJumpflyView.h"
#include "features/skills/window/SkillReleaseSettingsView.h"
#include "features/skills/window/SkillRootView.h"
#include "ui/view/UIViewLoader.h"

void RegisterSkillWindowViews() {
    UIViewLoader::RegisterView<SkillRootView>("SkillRootView", {SkillRootView::kAssetName});
    // The name and the asset are the same constant here, so changing kAssetName changes both.
    UIViewLoader::RegisterView<LearnJumpflyView>(LearnJumpflyView::kAssetName,
                                                 {LearnJumpflyView::kAssetName});
    // The settings window and the cells are parts of the combat page, not screens of their own.
    UIViewLoader::RegisterView<SkillReleaseSettingsView>("SkillReleaseSettingsView",
                                                         {"SkillReleaseSettings"});
    // SkillsAssemblyView loads one of these cells for each skill it lists.
    UIViewLoader::RegisterView<EquipableSkillUnitView>("EquipableSkillUnitView",
                                                       {EquipableSkillUnitView::kAssetName});
    UIViewLoader::RegisterView<AutoSkillReleaseUnitView>("AutoSkillReleaseUnitView",
                                                         {AutoSkillReleaseUnitView::kAssetName});
}
