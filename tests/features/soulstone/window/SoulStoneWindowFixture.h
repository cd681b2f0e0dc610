/*
 * Builds the test bed for the soul-stone window: record tables are written first, then a facade is
 * made that holds the three models and the two mediators, and last the player gets a clan and
 * level. Tests put stones in the bag with Stone() and Hold(), open a tab by notification with
 * Open(), and run frames until the tab's own notification is heard. Count() and Last() read the
 * facade's list of heard notifications, which is how the tests see what the window told its tabs.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/records/ItemVO.h"
#include "core/wire/ByteArray.h"
#include "features/items/model/ItemProxy.h"
#include "features/soulstone/model/SoulStoneMessage.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "features/soulstone/setup/SoulStoneSetUpMediator.h"
#include "features/soulstone/window/SoulStoneMediator.h"
#include "login/RoleTablesFixture.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/UIViewLoader.h"

namespace soulstone_window_test {

using N = NotificationConstant;

// A tab screen another part of the soul stones fills; here only a screen to hand over.
class StandInTab : public BaseUIView {};

// The soul-stone window and its set-up tab on the screens facade, with the item, role and
// soul-stone models. Tables: stones of cell 1 (520001 quality 5, 520002) and cell 6 (520006);
// attack weighs 2 for clan 1, so a stone's power is twice its attack while the cells are at level
// 0; a three-part suit 301 that clan 1 is advised; 160 upgrade steps (ten a cell).
class SoulStoneWindowTest : public login_test::RoleTablesTest {
protected:
    void SetUp() override {
        RoleTablesTest::SetUp();
        std::string levels;
        // One row more than there are steps: rows 1 to 160 carry a cost, while row 161 exists with
        // an empty one, so the level after the last step can be looked up but has no price.
        for (int i = 1; i <= 161; ++i)
            levels += "<R id=\"" + std::to_string(i) + "\" soulStoneSeatLvupCost=\"" +
                      (i <= 160 ? "105214|1" : "") + "\"/>";
        Tables(
            {"NewItem", "SoulStoneSuit", "SoulStone", "Attribute", "SystemParam", "NewLvConfig", "Career"},
            {{"NewItem",
              R(R"(<R id="520001" name="魂石甲" type="4" subType="1" packTab="1" lv="60" max="1" quality="5"/>)"
                R"(<R id="520002" name="魂石乙" type="4" subType="1" packTab="1" lv="60" max="1" quality="3"/>)"
                R"(<R id="520006" name="魂石丙" type="4" subType="6" packTab="1" lv="68" max="1" quality="4"/>)")},
             {"SoulStoneSuit",
              R(R"(<R id="3001" suitid="301" suitname="青龙" partsNumber="3" partsid="1" partsname="角" rank="1" levelUpNeed="5|10|20" suitPassiveSkillId="" sealItemId="105301" icon="suit_301" description="青龙之力" battlePower="10|20|30|40"/>)"
                R"(<R id="3002" suitid="301" suitname="青龙" partsNumber="3" partsid="2" partsname="爪" rank="1" levelUpNeed="5|10|20" suitPassiveSkillId="" sealItemId="105301" icon="suit_301" description="青龙之力" battlePower="1|2|3|4"/>)"
                R"(<R id="3003" suitid="301" suitname="青龙" partsNumber="3" partsid="3" partsname="鳞" rank="1" levelUpNeed="5|10|20" suitPassiveSkillId="" sealItemId="105301" icon="suit_301" description="青龙之力" battlePower="5|6|7|8"/>)")},
             {"SoulStone", R(R"(<R id="520001" makeType="1"/>)")},
             {"Attribute", R(R"(<R id="1" name="攻击" battlePowerParam="2|3"/>)")},
             {"SystemParam", R(R"(<R id="272" param="3000"/><R id="298" param="2500"/>)")},
             {"NewLvConfig", R(levels)},
             {"Career", R(R"(<R id="1" name="剑客" adviseSoulStoenSuit="301"/>)")}});
        // One class serves four screen names. The set-up screen is not among them because
        // SetUpView() hands out a real SoulStoneSetUpView.
        UIViewLoader::RegisterView<StandInTab>("StandInTab", {"SoulStoneUpgradeView", "SoulStoneClearView",
                                                              "SoulStoneMeltingView", "SoulStoneMakeView"});
        // Models are registered in the first callback and mediators in the second. The list after
        // them holds the notifications of interest to the tests; each name that the window tests
        // count or read back is in it.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<SoulStoneProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<SoulStoneMediator>());
                f.RegisterMediator(std::make_unique<SoulStoneSetUpMediator>());
            },
            {N::OPEN_SOULSTONE_SETUP, N::OPEN_SOULSTONE_UPGRADE, N::OPEN_SOULSTONE_CLEAR,
             N::OPEN_SOULSTONE_MELTING, N::OPEN_SOULSTONE_MAKE, N::OPEN_NAVIGATION, N::CLOSE_NAVIGATION,
             N::UPDATESOULSTONE_REDPOINT, N::OPEN_SOULSTONE_SOMEONE_TAB, N::STALL_OPEN_AND_SEARCH_TYPE,
             N::OPEN_SOULSTONE_ATTRIBUTE, N::OPEN_SOULSTONE_UPSTAGE, N::OPEN_SOULSTONE_POKEDEX,
             N::OPEN_SOULSTONE_TRANSFER, N::OPEN_SOULSTONE_DECOMPOSE, N::ELFVIEW_OPEN});
        Role().clan = 1;
        // Just enough for the two cell 1 stones (lv 60) and too low for the cell 6 stone (lv 68).
        // A test that wants cell 6 to matter raises the level to 68 before it opens the window.
        Role().level = 60;
    }

    static std::string R(const std::string& rows) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?><RECORDS>" + rows + "</RECORDS>";
    }

    // A reference into the model, so assigning to its fields changes what the window and its tabs
    // read.
    RoleBaseInfoVO& Role() { return facade->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo(); }
    ItemProxy& Items() { return *facade->RetrieveProxy<ItemProxy>(); }
    SoulStoneProxy& Model() { return *facade->RetrieveProxy<SoulStoneProxy>(); }
    // The facade hands mediators back by a base type, so the cast recovers the concrete one; it
    // relies on SetUp() having registered it under this name.
    SoulStoneMediator& Window() {
        return *dynamic_cast<SoulStoneMediator*>(facade->RetrieveMediator(SoulStoneMediator::NAME));
    }
    SoulStoneSetUpMediator& SetUpTab() {
        return *dynamic_cast<SoulStoneSetUpMediator*>(facade->RetrieveMediator(SoulStoneSetUpMediator::NAME));
    }

    // A stone of power twice its attack at an item index (bag 1 to 1000, worn 4001 to 4016).
    ItemVOPtr Stone(std::int32_t index, std::int32_t itemId, std::int32_t attack) {
        auto stone = std::make_shared<ItemVO>();
        stone->index = index;
        stone->itemId = itemId;
        stone->num = 1;
        // Attribute 1 is the attack row of the table, whose first weight is 2. A worn stone with
        // attack 50 is therefore worth 100, and a bag stone with attack 60, worth 120, beats it.
        stone->soulStoneAttrList = {EquipmentAttributeVO{1, attack}};
        return stone;
    }
    void Hold(const std::vector<ItemVOPtr>& stones) { Items().UpateItem(stones); }
    // The cell levels (cells 1 to 16 in order) as the server's 7100 gives them.
    static void CellLevels(const std::vector<std::uint8_t>& levels) {
        std::vector<std::uint8_t> bytes = levels;
        // Short lists are padded with level 0 and longer ones cut, so a test names just the
        // leading cells: {3} becomes 3, then fifteen zeros, then the closing byte, 17 bytes in
        // all.
        bytes.resize(16);
        bytes.push_back(0);
        ByteArray msg = ByteArray::Create(std::move(bytes));
        Message::SoulStoneMessage::SoulStoneCellList(msg);
    }

    // Opens the window on a tab and waits for the tab's screen to be handed over.
    void Open(std::int32_t tab, const char* opened, std::any parm = {}) {
        // Taken before the request goes out, because the tab may already have been opened earlier
        // in the test; waiting for a rise above this number finds the new hand-over and not an old
        // one.
        const int before = Count(opened);
        Say(N::OPEN_SOULSTONE_SOMEONE_TAB, std::vector<std::any>{tab, parm});
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // to its own checks.
        ASSERT_TRUE(FramesUntil([&] { return Count(opened) > before; }));
    }
    SoulStoneSetUpView& SetUpView() {
        // The mediator has a view once the set-up tab was handed its screen, so call Open() on tab
        // 0 first.
        SoulStoneSetUpView* view = SetUpTab().soulStoneSetUpView();
        EXPECT_NE(view, nullptr);
        return *view;
    }

    int Count(const std::string& name) const {
        int count = 0;
        // The comparison adds 1 or 0. The whole history is counted, so a test interested in one
        // action compares with an earlier count.
        for (const auto& h : facade->heard) count += h.name == name;
        return count;
    }
    template <class T>
    const T* Last(const std::string& name) const {
        // Walks from the newest entry back and stops at the first match by name. The pointer form
        // of any_cast gives null for a body of another type, so null means either that the name
        // was not heard or that its latest body is not a T. The result points into the heard list:
        // copy the value before sending anything more.
        for (auto it = facade->heard.rbegin(); it != facade->heard.rend(); ++it)
            if (it->name == name) return std::any_cast<T>(&it->body);
        return nullptr;
    }
};

}  // namespace soulstone_window_test
