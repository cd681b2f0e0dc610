/*
 * Builds a small world of recipes, suits, seals and prices, and gives the tests the actions of a
 * player in it. SetUp writes the tables, replaces the notification capture and registers fresh
 * proxies. A test then adds its mediator with Add, gets a view from Screen or a template, fills
 * the bag with HoldItem or Attack, and drives the tab with Say and Press. Results are read from
 * the widgets or through HeardOf. All of this goes through the one capture, so SetUp must finish
 * before any helper is used.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/records/NewItemPo.h"
#include "features/soulstone/SoulStoneFixture.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "ui/pointer/PointerClickListener.h"

namespace soulstone_test {

// The soul-stone model with the tabs that work stones (making, melting, the affix popup) on the
// manual clock, hearing what those tabs raise. The tables: five group-1 recipes 520001 to 520005
// (cells 1 to 5) and one group-2 recipe 520011, each made of three 520101 material stones and 500
// of currency 100003, with two 105212 colour stones; two suits of rank 1 (301: 30101 and 30102,
// seal 105301; 303: 30301, seal 105303) and one of rank 2 (302: 30201, seal 105302); holes 1 to 3
// unlocked with 105215 × 1 and 200, 400, 600 of currency 100003.
class SoulStoneWorkshopTest : public SoulStoneTest {
protected:
    // These ids also stand as plain text in the table rows below, for example 520101 in each
    // recipe's cost, so a change here needs the same change there.
    static constexpr std::int32_t kMaterial = 520101;
    static constexpr std::int32_t kColourStone = 105212;
    static constexpr std::int32_t kCurrency = 100003;
    static constexpr std::int32_t kHoleMaterial = 105215;

    void SetUp() override {
        SoulStoneTest::SetUp();
        std::string recipes;
        std::string itemRows;
        // Writes a recipe row and an item row under the same id, so a recipe's result can be
        // looked up as an item. The cell becomes the item's subType: cell 3 gives id 520003 with
        // subType 3.
        const auto recipe = [&](std::int32_t id, std::int32_t group, const char* caption, std::int32_t cell) {
            recipes += "<R id=\"" + std::to_string(id) + "\" makeType=\"" + std::to_string(group) +
                       "\" makeTypeName=\"" + caption +
                       "\" soulStoneComposeCost=\"520101|3,100003|500\" superComposeExtraCost=\"105212|2\"/>";
            itemRows += "<R id=\"" + std::to_string(id) + "\" name=\"魂石" + std::to_string(id) +
                        "\" type=\"4\" subType=\"" + std::to_string(cell) +
                        "\" packTab=\"1\" lv=\"60\" max=\"1\" quality=\"4\" icon=\"ss\"/>";
        };
        for (std::int32_t cell = 1; cell <= 5; ++cell) recipe(520000 + cell, 1, "普通魂石", cell);
        // The one recipe outside group 1. A list of group 1 therefore has five rows, not six,
        // which shows that the group is respected.
        recipe(520011, 2, "高级魂石", 11);
        WriteTables(
            {{"SoulStoneSuit",
              Records(
                  R"(<R id="30101" suitid="301" suitname="青龙" partsNumber="2" partsid="1" partsname="角" rank="1" levelUpNeed="5|10|20" suitPassiveSkillId="" sealItemId="105301" sealSuccessRate="2550" icon="suit_301" description="青龙之力" battlePower="10|20|30|40"/>)"
                  R"(<R id="30102" suitid="301" suitname="青龙" partsNumber="2" partsid="2" partsname="爪" rank="1" levelUpNeed="5|10|20" suitPassiveSkillId="" sealItemId="105301" sealSuccessRate="9999" icon="suit_301" description="青龙之力" battlePower="1|2|3|4"/>)"
                  R"(<R id="30201" suitid="302" suitname="白虎" partsNumber="1" partsid="1" partsname="牙" rank="2" levelUpNeed="5|10|20" suitPassiveSkillId="" sealItemId="105302" sealSuccessRate="5000" icon="suit_302" description="白虎之力" battlePower="1|2|3|4"/>)"
                  R"(<R id="30301" suitid="303" suitname="朱雀" partsNumber="1" partsid="1" partsname="羽" rank="1" levelUpNeed="5|10|20" suitPassiveSkillId="" sealItemId="105303" sealSuccessRate="100" icon="suit_303" description="朱雀之力" battlePower="1|2|3|4"/>)")},
             {"SoulStone", Records(recipes)},
             {"NewItem",
              Records(
                  itemRows +
                  R"(<R id="520101" name="魂石料" type="4" subType="1" packTab="1" lv="60" max="1" quality="3" icon="ss"/>)"
                  R"(<R id="520201" name="魂石低" type="4" subType="3" packTab="1" lv="60" max="1" quality="3" icon="ss"/>)"
                  R"(<R id="105212" name="五彩石" type="2" subType="0" packTab="1" lv="1" max="99" quality="3" icon="cs"/>)"
                  R"(<R id="105215" name="开孔石" type="2" subType="0" packTab="1" lv="1" max="99" quality="3" icon="ks"/>)"
                  R"(<R id="105301" name="青龙印" type="2" subType="45" packTab="1" lv="1" max="99" quality="2" icon="seal" descrip="青龙之印"/>)"
                  R"(<R id="105302" name="白虎印" type="2" subType="45" packTab="1" lv="1" max="99" quality="2" icon="seal" descrip="白虎之印"/>)"
                  R"(<R id="105303" name="朱雀印" type="2" subType="45" packTab="1" lv="1" max="99" quality="2" icon="seal" descrip="朱雀之印"/>)")},
             {"Attribute", Records(R"(<R id="1" name="攻击" battlePowerParam="2|3"/>)")},
             {"SystemParam", Records(R"(<R id="272" param="3000"/><R id="298" param="2500"/>)"
                                     R"(<R id="273" param="105215|1,100003|200"/>)"
                                     R"(<R id="274" param="105215|1,100003|400"/>)"
                                     R"(<R id="275" param="105215|1,100003|600"/>)")}});
        // Destroys the old capture before the new one is constructed. Assigning alone would
        // construct the new one while the old one was still alive.
        capture.reset();
        // The notifications that tests look up by name through HeardOf. A test that checks another
        // one needs its name in this list.
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{N::SHOW_GET_WAY_VIEW, N::OPEN_PE_SILVER, N::STALL_OPEN_AND_SEARCH_TYPE,
                                     N::OPEN_SOULSTONE_CHOOSEAFFIX, N::CHOOSE_SOULINDIA, N::ELFVIEW_OPEN});
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<SoulStoneProxy>());
        // The proxies now belong to the new capture, so the inherited pointers are fetched again
        // from it. A pointer taken before the reset must not be used any more.
        items = capture->RetrieveProxy<ItemProxy>();
        role = capture->RetrieveProxy<RoleInfoProxy>();
        model = capture->RetrieveProxy<SoulStoneProxy>();
        // Clan 1 takes the first weight of battlePowerParam "2|3", so each point of attack counts
        // 2 towards a stone's power.
        role->roleBaseInfo().clan = 1;
        // Matches the lv of 60 on the stone items.
        role->roleBaseInfo().level = 60;
        items->bagNum = 100;
    }

    template <class M>
    M& Add() {
        // Ownership moves into the capture, so the mediator is found again by its NAME. The
        // returned reference is valid only as long as this capture lives.
        capture->RegisterMediator(std::make_unique<M>());
        return *dynamic_cast<M*>(capture->RetrieveMediator(M::NAME));
    }
    // A bare tab screen of the type, as the window hands it over.
    template <class V>
    V& Screen() {
        host::GameObject& object = host::GameObject::Create(V::kAssetName);
        V& view = object.AddComponent<V>();
        // The object is bare and no template has filled it, so the widgets are declared by hand
        // before the view is handed out.
        view.DeclareWidgets();
        return view;
    }
    void Say(const std::string& name, std::any body = {}) {
        capture->SendNotification(name, std::move(body));
    }

    // A plain item (a seal, a colour stone, a material) at a bag index.
    void HoldItem(std::int32_t index, std::int32_t itemId, std::int32_t num) {
        auto item = std::make_shared<ItemVO>();
        item->index = index;
        item->itemId = itemId;
        item->num = num;
        Hold(item);
    }
    // A stone whose power is twice the attack (attack weighs 2 for clan 1, cells at level 0).
    ItemVOPtr Attack(std::int32_t index, std::int32_t itemId, std::int32_t attack,
                     std::vector<std::int32_t> holes = {}) {
        // Attribute 1 is the attack row of the Attribute table. An attack of 10 gives a power of
        // 20, and an attack of 30 gives 60. The holes list has one entry per hole, with 0 or an
        // affix id.
        ItemVOPtr stone = Stone(index, itemId, {EquipmentAttributeVO{1, attack}}, std::move(holes));
        Hold(stone);
        return stone;
    }
    void Balance(std::int32_t amount) {
        // Sets kCurrency alone, the currency of the making and hole prices. The amount is passed
        // for both number arguments.
        capture->RetrieveProxy<ResourcePointProxy>()->SetNumById(kCurrency, amount, amount);
    }

    // A tap: the cells take their clicks through the click listener, the tabs' buttons through
    // their own event.
    static void Press(host::Button* button) {
        // A null button fails the test but only leaves this helper; the lines after the call in
        // the test still run.
        ASSERT_NE(button, nullptr);
        host::GameObject& object = button->GetGameObject();
        // The listener is preferred only if it has a handler. One with an empty onClick falls
        // through to the button's own event, so a press is never delivered twice.
        if (auto* listener = object.GetComponent<PointerClickListener>(); listener && listener->onClick)
            listener->onClick(&object);
        else
            button->onClick.Invoke();
    }
    // Null counts as not shown, so an EXPECT_FALSE on this also passes for a part that doesn't
    // exist. Where that matters, check the pointer first. A GameObject pointer takes this overload
    // and other widgets take the template below.
    static bool Shown(const host::GameObject* object) { return object && object->ActiveSelf(); }
    template <class W>
    static bool Shown(const W* widget) {
        return widget && widget->GetGameObject().ActiveSelf();
    }

    std::vector<host::Notification> HeardOf(const std::string& name) const {
        // Returns copies in the order they were heard. A body pointer taken from the result is
        // valid only while the returned vector lives, so keep the vector in a variable if the body
        // is used over several statements.
        std::vector<host::Notification> heard;
        for (const host::Notification& n : capture->Heard())
            if (n.Name() == name) heard.push_back(n);
        return heard;
    }
};

}  // namespace soulstone_test
