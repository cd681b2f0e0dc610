#include "role/screens/RoleViews.h"

#include "role/screens/AttributeImproveView.h"
#include "role/screens/BuffListView.h"
#include "role/screens/RoleAttributeView.h"
#include "role/screens/RoleCarrerTalentTemplateView.h"
#include "role/screens/RoleDetailView.h"
#include "role/screens/RoleTabView.h"
#include "role/screens/TitleView.h"
#include "role/screens/UseDoubleExpPanel.h"
#include "role/screens/VIPPanel.h"
#include "ui/view/UIViewLoader.h"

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
