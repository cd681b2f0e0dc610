/*
 * Sets up a facade with the ways-to-obtain and quick-buy windows and gives tests short calls to
 * drive and read them. A test writes its tables, calls Facade(), chooses the guide's state if it
 * matters, then opens an item's ways by notification and reads the entries back from the live
 * window. What the windows send collects in facade->heard, which the helpers filter by name. The
 * static helpers look up the current facade's proxies and mediators, so they work only once
 * Facade() has run.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/items/bag/BagItemFuctionViewProxy.h"
#include "features/items/getway/GetWayItemView.h"
#include "features/items/getway/GetWayView.h"
#include "features/items/getway/GetWayViewMediator.h"
#include "features/items/getway/QuickBuyView.h"
#include "features/items/getway/QuickBuyViewMediator.h"
#include "features/items/model/ItemProxy.h"
#include "features/shops/CommerceViewProxy.h"
#include "features/shops/ShopViewProxy.h"
#include "features/shops/StoreProxy.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "settings/novice/NoviceProxy.h"

namespace getway_test {

using N = NotificationConstant;

// The item table's columns, named once in its first row.
inline std::string ItemRow(std::int32_t id, const std::string& name, const std::string& getWay,
                           std::int32_t quality = 2) {
    // The doubled backslash writes a backslash and an n into the attribute, not a real line break;
    // turning the pair into a break is left to the window. getWay is a list of way numbers parted
    // by "|", so "7|8" names two ways.
    return "<R id=\"" + std::to_string(id) + "\" name=\"" + name + "\" type=\"1\" subType=\"0\" quality=\"" +
           std::to_string(quality) + "\" icon=\"icon_" + std::to_string(id) +
           "\" descrip=\"第一行\\n第二行\"" + " getWay=\"" + getWay + "\"/>";
}

// The screens' engine with the ways-to-obtain and quick-buy mediators on a facade of the role,
// currency, item and guide models, hearing what the windows send.
class GetWayTest : public role_screens_test::RoleScreensTest {
protected:
    void Facade() {
        // The first function registers the models, the second the mediators that use them, and the
        // list names the notifications the tests look for in facade->heard.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<NoviceProxy>());
                f.RegisterProxy(std::make_unique<ShopViewProxy>());
                f.RegisterProxy(std::make_unique<StoreProxy>());
                f.RegisterProxy(std::make_unique<CommerceViewProxy>());
                f.RegisterProxy(std::make_unique<BagItemFuctionViewProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<QuickBuyViewMediator>());
                f.RegisterMediator(std::make_unique<GetWayViewMediator>());
            },
            {N::START_DO_NOVICE,
             N::GET_WAY_VIEW_CLOSE,
             N::HIDE_GET_WAY_VIEW,
             N::SHOW_QUICK_BUY_VIEW,
             N::SHOPVIEW_QUICK_BUG,
             N::COMMERCETOTALVIEW_OPEN,
             N::BAGPACK_OPEN,
             N::STALL_OPEN_AND_SEARCHAPPOINT,
             N::SHOW_SKILLS_UI,
             N::SHOW_STOVE,
             N::OPEN_ITEM_COMPOSE_VIEW,
             N::UI_QOVACTIVITY_PANEL_SHOW_PANNEL_AND_DETAIL,
             N::OPEN_TOVAN_SOMEONE_TAB,
             N::ELFVIEW_OPEN,
             N::START_RUN2NPC_AND_DOING_ACITVITY,
             N::HIDE_SKILLS_UI,
             N::SHOPVIEW_CMD_INTEGRAL_SHOP_BUY,
             N::COMMERCETOTALVIEW_SEND_BUY,
             N::OPEN_AE_GOLD,
             N::OPEN_PE_SILVER,
             N::SMALL_KEYBOARD_VIEW_SHOW});
    }
    // The guide's trigger 421 waits for the player, or is passed.
    static void Guide(bool passed) {
        // Group 42 at the skipped step counts as passed; an empty step map leaves trigger 421
        // waiting. The table needs a Newbie row linking group 42 to 421, and the mapping is built
        // before the steps are applied. A test may call this again midway to change the state.
        NoviceProxy* novice = NoviceProxy::Current();
        novice->CreateMapping();
        novice->GetCurSteps(passed ? std::map<std::int32_t, std::int32_t>{{42, NoviceProxy::kSkippedStep}}
                                   : std::map<std::int32_t, std::int32_t>{});
    }
    // The result is dereferenced unchecked, so the mediator has to be registered by then.
    static GetWayViewMediator& Ways() {
        return *host::Facade::Current()->RetrieveMediator<GetWayViewMediator>(GetWayViewMediator::NAME);
    }
    static QuickBuyViewMediator& Buy() {
        return *host::Facade::Current()->RetrieveMediator<QuickBuyViewMediator>(QuickBuyViewMediator::NAME);
    }
    // Opens the ways of the item and waits for the window.
    bool OpenWays(std::int32_t itemId, std::int32_t amount = 1) {
        // The window may appear some frames after the notification, hence the wait. If a window is
        // already shown, the condition can hold straight away, so a true result alone does not
        // prove that the new item is displayed.
        Say(N::SHOW_GET_WAY_VIEW, std::array<std::int32_t, 2>{itemId, amount});
        return FramesUntil([] { return Ways().View() != nullptr; });
    }
    static std::vector<GetWayItemView*> Entries() {
        std::vector<GetWayItemView*> entries;
        // Entries come in the grid's child order, which is the order on screen that the tests
        // compare. The pointers belong to the grid: fetch them again after another opening, as
        // entries are rebuilt.
        host::GameObject& grid = Ways().View()->gridLayoutTrans->GetGameObject();
        for (std::size_t i = 0; i < grid.ChildCount(); ++i)
            entries.push_back(grid.GetChild(i).GetComponent<GetWayItemView>());
        return entries;
    }
    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (GetWayItemView* entry : Entries()) labels.push_back(entry->txtGetWayName->text);
        return labels;
    }
    // Copies the bodies in the order heard, so callers can check both how often and in what
    // sequence a name was sent.
    std::vector<std::any> BodiesOf(const std::string& name) const {
        std::vector<std::any> bodies;
        for (const auto& h : facade->heard)
            if (h.name == name) bodies.push_back(h.body);
        return bodies;
    }
    std::vector<std::int32_t> NoviceTriggers() const {
        std::vector<std::int32_t> triggers;
        // The value form of any_cast throws if a trigger was sent with a body other than an int32.
        for (const auto& body : BodiesOf(N::START_DO_NOVICE))
            triggers.push_back(std::any_cast<std::int32_t>(body));
        return triggers;
    }
};

}  // namespace getway_test
