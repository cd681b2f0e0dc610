/*
 * Registers the role screens' view classes with UIViewLoader, most of them under a class name
 * together with the asset they belong to. RoleTabMediator's constructor calls it, so the
 * registrations are in place before that mediator opens a window.
 */
#include "role/screens/RoleViews.h"

#include "role/screens/attribute/AttributeImproveView.h"
#include "role/screens/buffs/BuffListView.h"
#include "role/screens/attribute/RoleAttributeView.h"
#include "role/screens/talent/RoleCarrerTalentTemplateView.h"
#include "role/screens/attribute/RoleDetailView.h"
#include "role/screens/RoleTabView.h"
#include "role/screens/titles/TitleView.h"
#include "role/screens/attribute/UseDoubleExpPanel.h"
#include "role/screens/vip/VIPPanel.h"
#include "ui/view/UIViewLoader.h"

// Most entries take the asset name from the view's own kAssetName, so a renamed asset is changed
// in the view class alone. The item views "AttribueImproveItemView" and "ItemCareer" spell theirs
// out here and must be changed here too. TitleView passes its asset name as the only argument.
void RegisterRoleViews() {
    UIViewLoader::RegisterView<VIPPanel>("VIPPanel", {VIPPanel::kAssetName});
    UIViewLoader::RegisterView<UseDoubleExpPanel>("UseDoubleExpPanel", {UseDoubleExpPanel::kAssetName});
    UIViewLoader::RegisterView<RoleTabView>("RoleTabView", {RoleTabView::kAssetName});
    UIViewLoader::RegisterView<RoleAttributeView>("RoleAttributeView", {RoleAttributeView::kAssetName});
    UIViewLoader::RegisterView<RoleDetailView>("RoleDetailView", {RoleDetailView::kAssetName});
    UIViewLoader::RegisterView<AttributeImproveView>("AttributeImproveView",
                                                     {AttributeImproveView::kAssetName});
    UIViewLoader::RegisterView<AttribueImproveItemView>("AttribueImproveItemView", {"AttributeItem1"});
    UIViewLoader::RegisterView<TitleView>(TitleView::kAssetName);
    UIViewLoader::RegisterView<BuffListView>("BuffListView", {BuffListView::kAssetName});
    UIViewLoader::RegisterView<RoleCarrerTalentTemplateView>("RoleCarrerTalentTemplateView",
                                                             {RoleCarrerTalentTemplateView::kAssetName});
    UIViewLoader::RegisterView<ItemCareer>("ItemCareer", {"ItemCareer"});
}
