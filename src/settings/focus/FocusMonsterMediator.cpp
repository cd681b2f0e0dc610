/*
 * Keeps a link to the hint's model and, through ShowView, joins that model to the screen. The
 * notifications lead no further than OnHeard, which looks the model up. ShowView's load callback
 * calls OnHeard too, so the screen can be checked even if no notification came first.
 */
#include "settings/focus/FocusMonsterMediator.h"

#include "core/constants/NotificationConstant.h"
#include "host/mvc/Facade.h"
#include "settings/focus/FocusMonsterProxy.h"
#include "settings/stored/StoredSettingsViews.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"

FocusMonsterMediator::FocusMonsterMediator()
    : TableMediator(NAME), self_(std::make_shared<FocusMonsterMediator*>(this)) {
    RegisterStoredSettingsViews();
}

FocusMonsterMediator::~FocusMonsterMediator() { *self_ = nullptr; }

host::InterestTable<FocusMonsterMediator> FocusMonsterMediator::Interests() {
    return {
        {NotificationConstant::START_DO_FOCUS_MONSTER, &FocusMonsterMediator::OnHeard},
        {NotificationConstant::START_DO_FOCUS_MONSTER_CONTINUE, &FocusMonsterMediator::OnHeard},
        {NotificationConstant::ROLE_CHANGE_SCENE, &FocusMonsterMediator::OnHeard},
    };
}

void FocusMonsterMediator::OnHeard() {
    // The model is looked up until it is found once; with no facade the pointer stays null and a
    // later call tries again.
    if (proxy_) return;
    if (host::Facade* facade = host::Facade::Current()) proxy_ = facade->RetrieveProxy<FocusMonsterProxy>();
}

void FocusMonsterMediator::ShowView() {
    OpenScreenFor<FocusMonster>(self_, kPath, {CanvasLayerOption::UIEffect, false, false, false},
                                [](FocusMonsterMediator& me, FocusMonster& screen) {
                                    if (!me.view_) me.view_ = &screen;
                                    me.OnHeard();
                                    // The screen receives the model's own list by reference, so
                                    // the done marks it sets are seen by the next ParseMonster.
                                    if (me.proxy_) me.view_->CheckMonster(me.proxy_->FocusList());
                                });
}
