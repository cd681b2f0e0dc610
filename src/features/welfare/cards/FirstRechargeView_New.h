/*
 * Ties the window's typed pointers to places in its widget tree. Widgets() pairs members with
 * paths, and PartObject turns a root and such a path into an object. The table does not cover the
 * day toggles, so code that needs the whole window calls BindParts, which runs the table first and
 * then adds them. The members of each page sit under that page's own root object, which lets a
 * page be shown or hidden as one.
 */
#pragma once

#include <array>
#include <string_view>

#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class RoleShowModelView;

namespace host {
class Button;
class GameObject;
class Image;
class Toggle;
}  // namespace host

// The first-recharge window: the day page (three day toggles, the day's showcase, its items and
// take state) and the cumulative page (the yuan paid and still to pay, one row per threshold).
class FirstRechargeView_New : public DeclaredView<FirstRechargeView_New> {
public:
    static constexpr const char* kAssetName = "FirstRecharge_New";
    static constexpr const char* kPath = "UI/FirstRecharge_New/FirstRecharge_New";

    host::GameObject* effect = nullptr;
    host::Button* closeBtn = nullptr;
    // The day page.
    host::GameObject* firstRecharge = nullptr;
    host::GameObject* effect_kuang = nullptr;
    host::GameObject* effect_liuguang = nullptr;
    // Filled by BindParts, not by Widgets(): element k comes from the path ending in day(k + 1),
    // so dayToggles[0] is day1 and dayToggles[2] is day3. A null first element means BindParts has
    // not run yet.
    std::array<host::Toggle*, 3> dayToggles{};
    host::Button* crBtn = nullptr;
    host::Image* wImg = nullptr;
    host::GameObject* roleModel = nullptr;
    host::GameObject* itemlist = nullptr;
    host::Button* getRewardBtn = nullptr;
    host::GameObject* hasGet = nullptr;
    host::GameObject* nextGet = nullptr;
    host::GameObject* threeGet = nullptr;
    host::Button* rechargeBtn = nullptr;
    // The cumulative page.
    host::GameObject* cumulativeRecharge = nullptr;
    host::Button* nextDayBtn = nullptr;
    host::GameObject* chargeTip = nullptr;
    host::GameObject* alreadyCharge = nullptr;
    host::GameObject* needCharge = nullptr;
    // A template for copies, held as its Image; BindParts therefore hides it through
    // GetGameObject(), while cumulativeItem is already the object itself.
    host::Image* numItem = nullptr;
    host::GameObject* cumulativeParent = nullptr;
    host::GameObject* cumulativeItem = nullptr;
    host::Button* rechargeBtn2 = nullptr;

    static auto Widgets() {
        using V = FirstRechargeView_New;
        // The array's type and length are deduced from the entries, so Widget and ObjectAt must
        // yield one common type, and a new row needs no count changed. ObjectAt serves members
        // that are plain objects, Widget those that are components.
        return std::array{
            ObjectAt<&V::effect>("effect"),
            Widget<&V::closeBtn>("closeBtn"),
            ObjectAt<&V::firstRecharge>("firstRecharge"),
            ObjectAt<&V::effect_kuang>("firstRecharge/effect_kuang"),
            ObjectAt<&V::effect_liuguang>("firstRecharge/effect_liuguang"),
            Widget<&V::crBtn>("firstRecharge/crBtn"),
            Widget<&V::wImg>("firstRecharge/wImg"),
            ObjectAt<&V::roleModel>("firstRecharge/roleModel"),
            ObjectAt<&V::itemlist>("firstRecharge/itemlist"),
            Widget<&V::getRewardBtn>("firstRecharge/getRewardBtn"),
            ObjectAt<&V::hasGet>("firstRecharge/hasGet"),
            ObjectAt<&V::nextGet>("firstRecharge/nextGet"),
            ObjectAt<&V::threeGet>("firstRecharge/threeGet"),
            Widget<&V::rechargeBtn>("firstRecharge/rechargeBtn"),
            ObjectAt<&V::cumulativeRecharge>("cumulativeRecharge"),
            Widget<&V::nextDayBtn>("cumulativeRecharge/nextDayBtn"),
            ObjectAt<&V::chargeTip>("cumulativeRecharge/chargeTip"),
            ObjectAt<&V::alreadyCharge>("cumulativeRecharge/alreadyCharge"),
            ObjectAt<&V::needCharge>("cumulativeRecharge/needCharge"),
            Widget<&V::numItem>("cumulativeRecharge/numItem"),
            ObjectAt<&V::cumulativeParent>("cumulativeRecharge/cumulativeParent"),
            ObjectAt<&V::cumulativeItem>("cumulativeRecharge/cumulativeItem"),
            Widget<&V::rechargeBtn2>("cumulativeRecharge/rechargeBtn2"),
        };
    }
    // Paths are relative to the given root, with "/" between levels.
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // The declared widgets, the day toggles and the hidden templates, found or built in place.
    void BindParts();
    // The model viewer of the showcase, prepared on first use.
    RoleShowModelView& ModelViewer();
};
