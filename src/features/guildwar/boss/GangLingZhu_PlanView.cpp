/*
 * Binds the fight panel's declared widgets, then its groups, background and ranking list, in one
 * call that can be repeated.
 */
#include "features/guildwar/boss/GangLingZhu_PlanView.h"

#include "features/guildwar/boss/GangLingzhuRankItem.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

void GangLingZhu_PlanView::BindParts() {
    DeclareWidgets();
    // The list is assigned last, so a non-null pointer means the parts below are already bound and
    // a repeated call does not build the list again.
    if (ListRendererHarm) return;
    host::GameObject& root = GetGameObject();
    Gam_xinxi = &screen_parts::Object(root, "Gam_xinxi");
    Gam_lzxs = &screen_parts::Object(root, "Gam_lzxs");
    Gam_lzwxs = &screen_parts::Object(root, "Gam_lzwxs");
    listLength = &screen_parts::Object(root, "Gam_lzwxs/listLength").GetOrAddComponent<host::RectTransform>();
    ViewBg = &screen_parts::Part<host::Image>(root, "ViewBg")
                  .GetGameObject()
                  .GetOrAddComponent<host::RectTransform>();
    ListRendererHarm = &screen_parts::List(
        *this, kListPath, {{300, 30}, {0, 0}, 1, GangLingzhuRankItem::kPath, GangLingzhuRankItem::kType});
}
