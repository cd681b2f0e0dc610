#include "settings/focus/FocusMonsterMediator.h"

#include "core/constants/NotificationConstant.h"
#include "host/mvc/Facade.h"
#include "settings/focus/FocusMonsterProxy.h"
#include "settings/stored/StoredSettingsViews.h"
#include "ui/screen/UIManager.h"

FocusMonsterMediator::FocusMonsterMediator() : TableMediator(NAME) { RegisterStoredSettingsViews(); }

host::InterestTable<FocusMonsterMediator> FocusMonsterMediator::Interests() {
    return {
        {NotificationConstant::START_DO_FOCUS_MONSTER, &FocusMonsterMediator::OnHeard},
        {NotificationConstant::START_DO_FOCUS_MONSTER_CONTINUE, &FocusMonsterMediator::OnHeard},
        {NotificationConstant::ROLE_CHANGE_SCENE, &FocusMonsterMediator::OnHeard},
    };
}

void FocusMonsterMediator::OnHeard() {
    if (proxy_) return;
    if (host::Facade* facade = host::Facade::Current()) proxy_ = facade->RetrieveProxy<FocusMonsterProxy>();
}

void FocusMonsterMediator::ShowView() {
    UIManager::ShowUIAsync(kPath, CanvasLayerOption::UIEffect, false, false, false,
                           [this](BaseUIView& loaded) {
                               auto* screen = dynamic_cast<FocusMonster*>(&loaded);
                               if (!screen) return;
                               if (!view_) view_ = screen;
                               OnHeard();
                               if (proxy_) view_->CheckMonster(proxy_->FocusList());
                           });
}
