/*
 * Declares the widgets on each call, but looks up the two award parents once per view.
 */
#include "features/guildwar/boss/GangLingzhu_PanelWinView.h"

#include "role/screens/ScreenParts.h"

void GangLingzhu_PanelWinView::BindParts() {
    DeclareWidgets();
    if (awardPerent) return;
    awardPerent = &screen_parts::Object(GetGameObject(), "awardPerent");
    damageAward = &screen_parts::Object(GetGameObject(), "damageAward");
}
