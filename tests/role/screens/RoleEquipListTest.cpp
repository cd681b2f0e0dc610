/*
 * Tests the column of worn equipment: selecting a slot, its icon, its red mark and the short wear
 * effect. Items are put into ItemProxy, and Show hands the column object and the current worn list
 * to the mediator in one notification. Switching a slot's toggle on makes the column announce
 * EQUIPMENT_LIST_OPEN with the slot number, which the facade records and Opened reads back. Items
 * have to be in the proxy before Show, because the worn list is taken at that moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RoleScreensFixture.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/PowerProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/equipment/RoleEquipListMediator.h"
#include "util/sceneobject/SceneObjectUtility.h"

namespace {

using role_screens_test::RoleScreensTest;

// Slot numbers, equal to the subType of the matching NewItem rows: 6 for item 601 and 3 for item
// 603. The same numbers travel as notification bodies.
constexpr std::int32_t kRing = 6;
constexpr std::int32_t kPants = 3;

class RoleEquipListTest : public RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // Items 601 and 602 have career 0 and suit the role set up below, while 603 belongs to
        // career 4. Attribute 1 is the only attribute, so its value alone sets two items of a slot
        // apart.
        WriteTables({{"Attribute", R"(<R id="1" name="臂力" battlePowerParam="2|3"/>)"},
                     {"NewItem", R"(<R id="601" name="戒" type="2" subType="6" career="0" lv="1"/>)"
                                 R"(<R id="602" name="链" type="2" subType="8" career="0" lv="1"/>)"
                                 R"(<R id="603" name="裤" type="2" subType="3" career="4" lv="1"/>)"}});
        // The last argument names the notification that the facade records. Opened relies on it
        // being the only one, since it casts each recorded body to a slot number.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<PowerProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<RoleEquipListMediator>());
            },
            {NotificationConstant::EQUIPMENT_LIST_OPEN});
        ItemProxy::InstallSeams();
        ItemCellView::InstallSeams();
        mediator = facade->RetrieveMediator<RoleEquipListMediator>(RoleEquipListMediator::NAME);
        items = facade->RetrieveProxy<ItemProxy>();
        // Clan 1 differs from the career 4 of the pants, and level 10 is above the lv 1 of all
        // three items, so career is what rules the pants out.
        RoleInfoProxy::Current()->roleBaseInfo().clan = 1;
        RoleInfoProxy::Current()->roleBaseInfo().level = 10;
        // Starts as a bare object under the game layer; the slot toggles that Part looks up are
        // there only after Show.
        column = &host::GameObject::Create(
            "RoleEquipList", &UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject());
        column->AddComponent<host::RectTransform>();
    }
    // An equipment item whose only attribute is number 1 with the given strength. The slot goes
    // into subType and must agree with the table row of itemId.
    static ItemVO Equip(std::int32_t itemId, std::int32_t slot, std::int32_t strength) {
        ItemVO item;
        item.itemId = itemId;
        item.type = 2;
        item.subType = slot;
        item.packTab = 1;
        item.equipmentAttrList = {{1, strength}};
        return item;
    }
    // The index decides where an item is held: these tests use 3000 plus the slot for a worn one,
    // so 3006 for the ring, and small numbers such as 1 and 2 for the bag.
    static ItemVOPtr Held(ItemVO item, std::int32_t index) {
        item.index = index;
        return std::make_shared<ItemVO>(item);
    }
    // The worn list is read afresh at each call, so a second Show refills the column from the
    // current items.
    void Show() {
        RoleEquipListBody body;
        body.roleEquipListObj = column;
        body.equips = RoleEquipListMediator::getRoleEquipList();
        Say(NotificationConstant::ROLE_EQUIPLIST_PANEL_SHOW, body);
    }
    host::GameObject& Part(const std::string& path) const {
        host::GameObject* found = SceneObjectUtility::GetChild(*column, path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    host::Toggle& Toggle(const std::string& slot) const {
        return *Part(slot + "Toggle").GetComponent<host::Toggle>();
    }
    // Reads the mark's own active flag, so the answer does not depend on whether the column above
    // it is active.
    bool Red(const std::string& slot) const { return Part(slot + "Toggle/Red").ActiveSelf(); }
    bool Selected(const std::string& slot) const {
        return Part(slot + "Toggle/Background/ItemCellView/Select").ActiveSelf();
    }
    // Slot numbers in the order they were announced. A body of another type would make any_cast
    // throw.
    std::vector<std::int32_t> Opened() const {
        std::vector<std::int32_t> slots;
        for (const auto& heard : facade->heard) slots.push_back(std::any_cast<std::int32_t>(heard.body));
        return slots;
    }

    // The facade owns the mediator and the proxy, and the scene owns the column; these pointers
    // only refer to them.
    RoleEquipListMediator* mediator = nullptr;
    ItemProxy* items = nullptr;
    host::GameObject* column = nullptr;
};

TEST_F(RoleEquipListTest, ASlotAskedForBeforeTheColumnIsShownIsSelectedOnceWhenItIs) {
    Say(NotificationConstant::EQUIPMENT_LIST_OPEN_TYPE, kPants);
    // With no column to select in, the slot waits in SubType and nothing is announced yet.
    EXPECT_EQ(mediator->SubType(), kPants);
    EXPECT_TRUE(facade->heard.empty());

    Show();
    EXPECT_TRUE(Toggle("Pants").IsOn());
    EXPECT_TRUE(Selected("Pants"));
    EXPECT_EQ(Opened(), (std::vector<std::int32_t>{kPants}));
    // The waiting slot is used up by the first Show and returns to 0, which is why the second Show
    // selects nothing.
    EXPECT_EQ(mediator->SubType(), 0);

    Show();
    EXPECT_EQ(Opened(), (std::vector<std::int32_t>{kPants})) << "a second filling selects nothing";

    // Shown, the column selects at once; a slot beyond the eight selects nothing.
    Say(NotificationConstant::EQUIPMENT_LIST_OPEN_TYPE, kRing);
    EXPECT_EQ(Opened(), (std::vector<std::int32_t>{kPants, kRing}));
    Say(NotificationConstant::EQUIPMENT_LIST_OPEN_TYPE, 9);
    EXPECT_EQ(Opened().size(), 2u);

    // A logout forgets a waiting slot; a hidden column stores it.
    column->SetActive(false);
    Say(NotificationConstant::EQUIPMENT_LIST_OPEN_TYPE, 9);
    // Slot 9 is stored although no toggle has that number; the range matters only when the
    // selection is made.
    EXPECT_EQ(mediator->SubType(), 9);
    mediator->Reset();
    EXPECT_EQ(mediator->SubType(), 0);
}

TEST_F(RoleEquipListTest, TheSelectMarkFollowsTheToggleAndOnlySwitchingOnOpensTheList) {
    Show();
    host::Toggle& ring = Toggle("Ring");
    ring.SetIsOn(true);
    EXPECT_TRUE(Selected("Ring"));
    ring.SetIsOn(false);
    EXPECT_FALSE(Selected("Ring"));
    // Two toggle changes leave one entry: switching off clears the mark but announces nothing.
    EXPECT_EQ(Opened(), (std::vector<std::int32_t>{kRing}));
}

TEST_F(RoleEquipListTest, WornItemsShowTheirIconsAndBetterBagItemsLightTheirSlots) {
    // The ring is worn at index 3006, while the necklace and the pants lie in the bag at 1 and 2.
    // The pants are strong at 50, so only their career can keep their slot dark.
    items->UpateItem({Held(Equip(601, kRing, 5), 3000 + kRing), Held(Equip(602, 8, 1), 1),
                      Held(Equip(603, kPants, 50), 2)});  // the pants are of another school
    Show();
    host::GameObject& ringCell = Part("RingToggle/Background/ItemCellView");
    EXPECT_TRUE(ringCell.GetComponent<host::Image>()->IsEnabled());
    EXPECT_TRUE(Part("RingToggle/Background/ItemCellView/ItemIcon").ActiveSelf());
    ASSERT_TRUE(ringCell.GetComponent<ItemCellView>()->itemPo);
    EXPECT_EQ(ringCell.GetComponent<ItemCellView>()->itemPo->id, 601);
    EXPECT_FALSE(ringCell.GetComponent<ItemCellView>()->itemVo) << "no count on a worn slot: the item alone";
    EXPECT_FALSE(Part("NecklaceToggle/Background/ItemCellView").GetComponent<host::Image>()->IsEnabled());
    EXPECT_FALSE(Part("NecklaceToggle/Background/ItemCellView/ItemIcon").ActiveSelf());
    EXPECT_TRUE(Red("Necklace")) << "an empty slot the bag can fill";
    // The bag has no ring to set against the worn one, so the slot stays dark.
    EXPECT_FALSE(Red("Ring"));
    EXPECT_FALSE(Red("Pants"));

    // The ring taken off: its icon goes and its mark shows, though the bag holds no better ring.
    items->role_equipmentList.clear();
    Say(NotificationConstant::UPDATE_ROELEQUIPMENT_ITEM, kRing);
    Say(NotificationConstant::DELETE_ROLEEQUIPMENT_ITEM_SUC, kRing);
    EXPECT_FALSE(Part("RingToggle/Background/ItemCellView/ItemIcon").ActiveSelf());
    EXPECT_TRUE(Red("Ring"));

    // Closed, the column no longer follows the worn list.
    Say(NotificationConstant::ROLE_EQUIPLIST_PANEL_CLOSE);
    EXPECT_EQ(mediator->View(), nullptr);
    // The ring is worn again and announced, yet the icon stays off because the mediator let go of
    // the view when it closed. The column object itself still exists, so its parts can be read.
    items->role_equipmentList = {Held(Equip(601, kRing, 5), 3000 + kRing)};
    Say(NotificationConstant::UPDATE_ROELEQUIPMENT_ITEM);
    EXPECT_FALSE(Part("RingToggle/Background/ItemCellView/ItemIcon").ActiveSelf());
}

TEST_F(RoleEquipListTest, TheWearEffectShowsOnTheSlotForASecond) {
    // Made under the column before Show, so that it is in place when the view starts working on
    // the column.
    host::GameObject& effect = host::GameObject::Create("chuandaiEffect", column);
    Show();
    RoleEquipListView& view = *mediator->View();
    // An offset of its own for the helmet, slot 4, so the check below can tell that the effect
    // moved to that toggle.
    Part("HelmetToggle").GetTransform().SetLocalPosition({10, 20, 0});
    view.showEffect(4);
    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_EQ(effect.GetTransform().LocalPosition(), glm::vec3(10, 20, 0));
    // The hide falls between frame 20 and frame 35: the effect is still up after the first run and
    // gone after the second.
    Frames(20);
    EXPECT_TRUE(effect.ActiveSelf());
    Frames(15);
    EXPECT_FALSE(effect.ActiveSelf());

    view.showEffect(4);
    Say(NotificationConstant::ROLE_EQUIPLIST_PANEL_CLOSE);  // stops the pending hide
    // Forty frames outlast the 35 that were enough above, so an effect still active shows that the
    // close cancelled the hide.
    Frames(40);
    EXPECT_TRUE(effect.ActiveSelf());
}

}  // namespace
