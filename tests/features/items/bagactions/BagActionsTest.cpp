// The bag page's actions on the chosen record, on the page as the bag window opens it: the
// buttons each kind of item gets, and what each button raises or refuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "core/records/UserItemVo.h"
#include "features/guild/GuildPlantObject.h"
#include "features/guild/GuildPlantScene.h"
#include "features/guild/plant/FlowerPlantSVO.h"
#include "features/items/bag/BagPackMediator.h"
#include "features/items/bag/ParcelMediator.h"
#include "features/items/bag/ParcelView.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/model/ItemSeams.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RenderTexture.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"

namespace {

// A plant field on "planelist" with a point per position (plant_1 first), each holding a flower
// or not.
GuildPlantScene& PlantField(const std::vector<std::pair<glm::vec3, bool>>& points) {
    // Points()[i] has to answer to the object plant_(i+1), so the point objects are created under
    // planelist before InitPlantPoints runs. A flower is only a default FlowerPlantSVO: a non-null
    // m_PlantSvo marks a point as taken.
    host::GameObject& planelist = host::GameObject::Create("planelist");
    for (std::size_t i = 0; i < points.size(); ++i) {
        host::GameObject& point = host::GameObject::Create("plant_" + std::to_string(i + 1), &planelist);
        point.GetTransform().SetLocalPosition(points[i].first);
    }
    GuildPlantScene& field = planelist.AddComponent<GuildPlantScene>();
    field.InitPlantPoints();
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].second) field.Points()[i]->m_PlantSvo = std::make_shared<FlowerPlantSVO>();
    return field;
}

// The index counts from 0, so point 1 is the object plant_2. An index past the end or an empty
// entry is ignored rather than failing.
void SetPlanted(GuildPlantScene& field, std::size_t point, bool planted) {
    if (point >= field.Points().size() || !field.Points()[point]) return;
    field.Points()[point]->m_PlantSvo = planted ? std::make_shared<FlowerPlantSVO>() : nullptr;
}

using N = NotificationConstant;

// The item table's columns, named once in its first row.
constexpr const char* kItemColumns =
    R"(<R id="9999" name="" type="0" subType="0" career="0" lv="0" quality="0" icon="" descrip="")"
    R"( itemIndex="0" recoverPrice="0" max="1" canLock="0" canDiscard="0" isMaterial="0")"
    R"( commercePrice="0" auctionPrice="0" useLimitLevel="0" useValue="0" packTab="0"/>)";

// The extra attributes are pasted in as they stand and nothing is escaped, so names and values
// must not hold quotes or angle brackets. Row(kOdds, "杂", 1, 0, max="1") gives a row with id 3,
// type 1, subType 0 and max 1; columns left out here appear in kItemColumns with their plain
// values.
std::string Row(std::int32_t id, const std::string& name, std::int32_t type, std::int32_t subType,
                const std::string& extra) {
    return "<R id=\"" + std::to_string(id) + "\" name=\"" + name + "\" type=\"" + std::to_string(type) +
           "\" subType=\"" + std::to_string(subType) + "\" " + extra + "/>";
}

// Each kind of the table, by id.
enum Id : std::int32_t {
    kPotion = 1,     // a stack of 99 that can be discarded
    kMaterial = 2,   // a material with commerce and stall prices
    kOdds = 3,       // nothing to do with it
    kIron = 10,      // white equipment
    kSilver = 11,    // green, can be locked
    kDark = 12,      // blue
    kQingfeng = 13,  // purple, of career 2
    // Subtype 7: its use button leads to tab 1 of the role window instead of using the item.
    kMedicine = 20,
    // Subtype 19, with useLimitLevel 50 as the lowest level that may use it.
    kCompanion = 21,
    kBook = 22,         // of a genre of clan 1
    kOtherBook = 24,    // of a genre of clan 2
    kUnknownBook = 25,  // of a skill the table lacks
    // Subtype 36: its use button asks for an empty plant point and starts a walk.
    kSeed = 23,
    // Type 4, where the swords are type 2: the equip button sends it to the soul-stone window.
    kStone = 30,
    // Subtype 1 of type 1, so it is a prop and not a weapon, although the weapons share that
    // subtype number. Its use button leads to tab 3 of the role window.
    kStrengthen = 31,
};

// Only place, id and count are filled in. A test that needs a locked or bound piece, or a record
// with its own subType, sets that on the returned pointer before handing it to Choose.
ItemVOPtr Record(std::int32_t index, std::int32_t itemId, std::int32_t num = 1) {
    auto item = std::make_shared<ItemVO>();
    item->index = index;
    item->itemId = itemId;
    item->num = num;
    return item;
}

// A test runs in a fixed order: tables, then Facade(), then Choose() to fill the bag and pick a
// record, then a tap, then a look at facade->heard and the waiting tips.
class BagActionsTest : public role_screens_test::RoleScreensTest {
protected:
    // SetUp writes the tables but leaves the facade to the test, so a test can replace the tables
    // first and only then call Facade().
    void SetUp() override {
        RoleScreensTest::SetUp();
        Tables(
            R"(<R id="101" name="寒锋" career="1" unlockLv="30"/><R id="102" name="冰魄" career="1" unlockLv="20"/>)"
            R"(<R id="201" name="峨眉" career="2" unlockLv="1"/>)");
    }
    // Only the School rows vary between tests. A book is resolved in three steps: useValue 7001 is
    // the SchoolSkill row of type 101, and School row 101 has career 1. In the same way 7002 leads
    // to 201 and career 2, while 7999 has no SchoolSkill row. Parameter 168 holds 605, the scene a
    // seed's walk goes to.
    void Tables(const std::string& schools) {
        WriteTables(
            {{"NewItem",
              std::string(kItemColumns) +
                  Row(kPotion, "药", 1, 11, R"(max="99" canDiscard="1" packTab="2")") +
                  Row(kMaterial, "材", 1, 12,
                      R"(max="99" isMaterial="1" commercePrice="5" auctionPrice="9")") +
                  Row(kOdds, "杂", 1, 0, R"(max="1")") + Row(kIron, "铁剑", 2, 1, R"(quality="1")") +
                  Row(kSilver, "银剑", 2, 1, R"(quality="2" canLock="1")") +
                  Row(kDark, "玄铁剑", 2, 1, R"(quality="3")") +
                  Row(kQingfeng, "青锋剑", 2, 1, R"(quality="4" career="2")") +
                  Row(kMedicine, "回血丹", 1, 7, R"(max="99")") +
                  Row(kCompanion, "侠客令", 1, 19, R"(useLimitLevel="50")") +
                  Row(kBook, "流派秘籍", 1, 33, R"(useValue="7001")") +
                  Row(kOtherBook, "峨眉秘籍", 1, 33, R"(useValue="7002")") +
                  Row(kUnknownBook, "残卷", 1, 33, R"(useValue="7999")") + Row(kSeed, "种子", 1, 36, "") +
                  Row(kStone, "魂石", 4, 1, "") + Row(kStrengthen, "强化石", 1, 1, "")},
             {"School", schools},
             {"SchoolSkill", R"(<R id="7001" type="101" maxLv="10"/><R id="7002" type="201" maxLv="10"/>)"},
             {"SystemParam", R"(<R id="1" name="" param="1|2|3|4"/><R id="168" name="" param="605"/>)"}});
    }
    // Every notification that the tests using this facade expect in facade->heard is named in the
    // list below. A test for a further action needs its notification added there.
    void Facade() {
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<BagPackMediator>());
                f.RegisterMediator(std::make_unique<ParcelMediator>());
            },
            {N::MERGE_CONFIRM_VIEW, N::OPEN_ITEM_COMPOSE_VIEW, N::COMMERCETOTALVIEW_OPEN,
             N::STALL_SHELVESVIEW_OPEN, N::DISCARD_CONFIRM_VIEW, N::DECOMPOSESCARD_CONFIRM_VIEW,
             N::SEND_BREAK_ITEM, N::SEND_SELL_ITEM, N::SEND_EQUIPMENT_LOCK, N::SEND_EQUIPMENT_UNLOCK,
             N::SEND_USER_ITEM, N::OPEN_TOVANGAINPANEL, N::USE_TOVAN_ITEM, N::ROLE_ATTRIBUTE_TAB_SHOW,
             N::EQUIPMENT_LIST_OPEN_TYPE, N::BAGPACK_CLOSE, N::OPEN_SOULSTONE_SOMEONE_TAB,
             N::SHOW_SKILLS_UI});
        // These can be set only once the proxies are registered. Level 40 lies above clan 1's
        // lowest genre level, 20, and below the companion's 50, so tests on either limit set their
        // own level.
        RoleInfoProxy::Current()->roleBaseInfo().level = 40;
        RoleInfoProxy::Current()->roleBaseInfo().clan = 1;
        ItemProxy::Current()->bagNum = 60;
    }
    static ItemProxy& Items() { return *ItemProxy::Current(); }
    static ParcelMediator& Page() {
        return *host::Facade::Current()->RetrieveMediator<ParcelMediator>(ParcelMediator::NAME);
    }
    // The bag holds the records; the window opens and the record at the place is chosen.
    void Choose(std::vector<ItemVOPtr> records, std::int32_t place) {
        // The records go in before the window opens, and the chosen one is then fetched back from
        // the proxy by its place, so the page works on the bag's own record.
        Items().UpateItem(records);
        // The window opens on the first call only. Later calls in the same test keep the page open
        // and just change the chosen record.
        if (!Page().Shown()) {
            Say(N::BAGPACK_OPEN);
            ASSERT_TRUE(FramesUntil([] { return Page().View() && Page().Shown(); }));
        }
        // Choosing goes through the notification that carries the record, so no cell of the grid
        // has to be found and tapped.
        Say(N::UPDATE_BAGPROPINFO, Items().GetItemByIndex(place));
        ASSERT_TRUE(Page().itemVo);
        // Opening and choosing may raise notifications or tips of their own. Clearing both here
        // means that a test afterwards sees only what its tap caused.
        facade->heard.clear();
        PopTips::ResetForTests();
    }
    // Child 0 is the more button and the actions follow it, which is why loops over the actions
    // start at 1. An item with no actions has no children here at all.
    static host::GameObject& Buttons() { return Page().View()->propBtnParent->GetGameObject(); }
    // In these tests the captions read as their text keys, such as BtnSale, so the expected lists
    // are written with keys.
    static std::string Caption(host::GameObject& button) {
        return button.FindChild("Text")->GetComponent<host::Text>()->text;
    }
    // The captions of the list, the more button first.
    static std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (std::size_t i = 0; i < Buttons().ChildCount(); ++i)
            captions.push_back(Caption(Buttons().GetChild(i)));
        return captions;
    }
    // The click goes straight to the control's listener, without a hit test on the screen. An
    // inactive button therefore reacts as well, and tests can tap a folded action without opening
    // the list.
    static void Tap(host::GameObject& control) {
        host::PointerEventData tap;
        PointerClickListener::Get(control).OnPointerClick(tap);
    }
    // The first button with the caption is tapped. A missing one is a non-fatal failure, so the
    // test goes on and its later checks report too.
    static void TapButton(const std::string& caption) {
        for (std::size_t i = 0; i < Buttons().ChildCount(); ++i)
            if (Caption(Buttons().GetChild(i)) == caption) return Tap(Buttons().GetChild(i));
        ADD_FAILURE() << "no button " << caption;
    }
    static void TapUse() { Tap(Page().View()->btnUser->GetGameObject()); }
    static void TapEquip() { Tap(Page().View()->btnEquip->GetGameObject()); }
    // The texts are copied in waiting order, so an exact comparison also proves that no further
    // tip was raised.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    // Returns the first match. An absent result means the notification was not raised, which
    // differs from one raised with an empty body: that gives a present but empty any.
    std::optional<std::any> Body(const std::string& name) const {
        for (const auto& h : facade->heard)
            if (h.name == name) return h.body;
        return std::nullopt;
    }
};

TEST_F(BagActionsTest, EachKindGetsItsSecondaryButtonsBehindTheMoreButton) {
    Facade();
    // The bound record has the same id as the one in place 4. The two still count as stacks to
    // merge, and binding takes away only the stall button.
    auto bound = Record(5, kMaterial);
    bound->bind = 1;
    auto locked = Record(12, kSilver);
    locked->locked = 1;
    const std::vector<ItemVOPtr> bag{Record(1, kPotion, 5),
                                     Record(2, kPotion, 20),
                                     Record(3, kPotion, 99),
                                     Record(4, kMaterial),
                                     bound,
                                     Record(6, kOdds),
                                     Record(10, kIron),
                                     Record(11, kSilver),
                                     locked,
                                     Record(13, kDark),
                                     Record(14, kQingfeng)};
    struct Case {
        const char* name;
        std::int32_t place;
        std::vector<std::string> captions;  // the more button first
    };
    // Quality decides what equipment offers: 1 sells, 2 and 3 decompose. The lock button depends
    // on canLock, which only the green sword's row sets, so the blue one has no lock. The full
    // potion stack in place 3 does not stop the stacks of 5 and 20 from offering a merge.
    const Case cases[] = {
        {"two stacks below their limit merge", 1, {"BtnMore", "BtnMerge", "BtnDiscard"}},
        {"a material with prices, two stacks",
         4,
         {"BtnMore", "BtnMerge", "BtnSynthesis", "BtnChambersale", "BtnStallsale"}},
        {"bound: no stall", 5, {"BtnMore", "BtnMerge", "BtnSynthesis", "BtnChambersale"}},
        {"nothing to do: no more button either", 6, {}},
        {"white equipment sells", 10, {"BtnMore", "BtnSale"}},
        {"green equipment decomposes and locks", 11, {"BtnMore", "BtnDecompose", "BtnLock"}},
        {"a locked piece unlocks", 12, {"BtnMore", "BtnDecompose", "BtnUnLock"}},
        {"blue", 13, {"BtnMore", "BtnDecompose"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(bag, c.place);
        EXPECT_EQ(Captions(), c.captions);
        // The count leaves out the more button: three captions give 2. The empty case is split off
        // because size() is unsigned and 0 - 1 would wrap round.
        EXPECT_EQ(Page().PropBtnCount,
                  static_cast<std::int32_t>(c.captions.empty() ? 0 : c.captions.size() - 1));
        for (std::size_t i = 1; i < Buttons().ChildCount(); ++i)
            EXPECT_FALSE(Buttons().GetChild(i).ActiveSelf()) << "folded until the more button";
    }
    // One full stack and one partial one do not merge.
    Items().Reset();
    // The stack of 99 is at its limit, which leaves 20 as the only stack with room, and a merge
    // needs two. Discarding does not depend on other stacks and stays.
    Choose({Record(1, kPotion, 99), Record(2, kPotion, 20)}, 2);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"BtnMore", "BtnDiscard"}));
}

TEST_F(BagActionsTest, TheMoreButtonFoldsTheListOutAndBackAndTurnsItsArrow) {
    Facade();
    // The green sword gives three children: the more button, BtnDecompose at 1 and BtnLock at 2.
    Choose({Record(1, kSilver)}, 1);
    host::GameObject& more = Buttons().GetChild(0);
    host::GameObject& arrow = *more.FindChild("Image");
    EXPECT_TRUE(arrow.ActiveSelf());
    // The rotation is copied before the first tap, so it can be compared with both later states.
    const auto before = arrow.GetTransform().LocalRotation();
    Tap(more);
    EXPECT_TRUE(Buttons().GetChild(1).ActiveSelf());
    EXPECT_TRUE(Buttons().GetChild(2).ActiveSelf());
    EXPECT_NE(arrow.GetTransform().LocalRotation(), before);
    Tap(more);
    EXPECT_FALSE(Buttons().GetChild(1).ActiveSelf());
    EXPECT_FALSE(Buttons().GetChild(2).ActiveSelf());
    const auto back = arrow.GetTransform().LocalRotation();
    // A quaternion and its negative are the same rotation, and turns that add up to 360 degrees
    // can end on the negative one. The dot product is then -1 instead of 1, so its absolute value
    // is compared.
    EXPECT_NEAR(std::abs(glm::dot(back, before)), 1.0f, 1e-4f) << "turned back over";
}

TEST_F(BagActionsTest, EachSecondaryButtonRaisesItsActionWithThePlace) {
    Facade();
    auto locked = Record(7, kSilver);
    locked->locked = 1;
    const std::vector<ItemVOPtr> bag{Record(1, kPotion, 5),
                                     Record(2, kPotion, 20),
                                     Record(3, kMaterial),
                                     Record(4, kIron),
                                     Record(5, kSilver),
                                     Record(6, kDark),
                                     locked,
                                     Record(8, kQingfeng)};
    // A body of 0 stands for a notification that must carry nothing. It cannot be confused with a
    // place, because the places here start at 1.
    struct Case {
        const char* button;
        std::int32_t place;
        const char* raised;  // nullptr: nothing
        std::int32_t body;   // the place, or for chamber sale the item id
        const char* tip;
    };
    // The green and blue swords are sent off at once and the purple one asks first. Place 7 is a
    // green sword like place 5, so the tip there comes from its lock alone.
    const Case cases[] = {
        {"BtnDiscard", 1, N::DISCARD_CONFIRM_VIEW, 1, nullptr},
        {"BtnChambersale", 3, N::COMMERCETOTALVIEW_OPEN, kMaterial, nullptr},
        {"BtnStallsale", 3, N::STALL_SHELVESVIEW_OPEN, 0, nullptr},
        {"BtnSynthesis", 3, N::OPEN_ITEM_COMPOSE_VIEW, 0, nullptr},
        {"BtnSale", 4, N::SEND_SELL_ITEM, 4, nullptr},
        {"BtnDecompose", 5, N::SEND_BREAK_ITEM, 5, nullptr},
        {"BtnDecompose", 6, N::SEND_BREAK_ITEM, 6, nullptr},
        {"BtnDecompose", 8, N::DECOMPOSESCARD_CONFIRM_VIEW, 8, nullptr},
        {"BtnDecompose", 7, nullptr, 0, "该物品已上锁，无法执行该操作"},
        {"BtnLock", 5, N::SEND_EQUIPMENT_LOCK, 5, nullptr},
        {"BtnUnLock", 7, N::SEND_EQUIPMENT_UNLOCK, 7, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " on place " + std::to_string(c.place));
        Choose(bag, c.place);
        // The list is still folded at this point; the tap reaches the button's handler all the
        // same.
        TapButton(c.button);
        if (!c.raised) {
            // The text after << is evaluated only when the check fails, so front() is called only
            // when heard holds something.
            EXPECT_TRUE(facade->heard.empty()) << facade->Names().front();
            EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
            continue;
        }
        // The whole list is compared, so a second notification from the same tap would fail the
        // case.
        EXPECT_EQ(facade->Names(), std::vector<std::string>{c.raised});
        // The reference points into facade->heard and holds until the next Choose clears that
        // list.
        const std::any& body = facade->heard.front().body;
        if (std::string(c.raised) == N::COMMERCETOTALVIEW_OPEN) {
            // The chamber sale names the kind of item and not the place: the material in place 3
            // gives {1, 1, 2}, where 2 is its item id.
            EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(body),
                      (std::vector<std::int32_t>{1, 1, c.body}));
        } else if (c.body != 0) {
            EXPECT_EQ(std::any_cast<std::int32_t>(body), c.body);
        } else {
            EXPECT_FALSE(body.has_value());
        }
    }
    // Merge hands the record itself to the confirmation.
    Choose(bag, 2);
    // Both potion stacks could be merged. The body must be the record of place 2, the chosen one,
    // and not the first stack of that kind.
    TapButton("BtnMerge");
    ASSERT_EQ(facade->Names(), std::vector<std::string>{N::MERGE_CONFIRM_VIEW});
    EXPECT_EQ(std::any_cast<ItemVOPtr>(facade->heard.front().body)->index, 2);
}

TEST_F(BagActionsTest, LockingFoldsTheOpenListBeforeItSends) {
    Facade();
    Choose({Record(1, kSilver)}, 1);
    // The list is unfolded first, since a folded list would pass the check after the tap without
    // proving anything.
    Tap(Buttons().GetChild(0));
    ASSERT_TRUE(Buttons().GetChild(2).ActiveSelf());
    TapButton("BtnLock");
    EXPECT_FALSE(Buttons().GetChild(2).ActiveSelf());
    EXPECT_EQ(facade->Names(), std::vector<std::string>{N::SEND_EQUIPMENT_LOCK});
}

TEST_F(BagActionsTest, TheUseButtonByKind) {
    Facade();
    const std::vector<ItemVOPtr> bag{Record(1, kPotion, 5), Record(2, kMedicine, 3), Record(3, kCompanion),
                                     Record(4, kStrengthen)};
    struct Case {
        const char* name;
        std::int32_t place;
        std::vector<std::int32_t> open;  // the systems open
        std::int32_t level;
        bool companionRoom;
        std::vector<std::string> raised;
        std::vector<std::string> tips;
    };
    // The closed strengthening case leaves 5282 open, which shows that the stone asks for 5231 and
    // not for the medicine's system. The companion's limit is inclusive: 49 is refused even with
    // room, 50 passes, and only then does the missing room matter.
    const Case cases[] = {
        {"a plain prop is used", 1, {}, 40, false, {N::SEND_USER_ITEM}, {}},
        {"a medicine opens the medicine slots", 2, {5282}, 40, false, {N::ROLE_ATTRIBUTE_TAB_SHOW}, {}},
        {"medicine slots closed", 2, {}, 40, false, {}, {"功能未开启！"}},
        {"a strengthening stone opens the strengthening tab",
         4,
         {5231},
         40,
         false,
         {N::ROLE_ATTRIBUTE_TAB_SHOW},
         {}},
        {"strengthening closed", 4, {5282}, 40, false, {}, {"功能未开启！"}},
        {"a companion below its level", 3, {}, 49, true, {}, {"需要等级50级才可使用"}},
        {"a companion with room",
         3,
         {},
         50,
         true,
         {N::SEND_USER_ITEM, N::OPEN_TOVANGAINPANEL, N::USE_TOVAN_ITEM},
         {}},
        {"a companion without room", 3, {}, 50, false, {}, {"Tovan已满无法使用"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The seam keeps the function beyond this round of the loop, so it captures its own copy
        // of the list instead of a reference to a local. The room flag below is handled the same
        // way.
        const std::vector<std::int32_t> open = c.open;
        seams.Set(SharedFactsSeams::Instance().isSystemOpen,
                  [open](std::int32_t id) { return std::find(open.begin(), open.end(), id) != open.end(); });
        const bool room = c.companionRoom;
        seams.Set(ItemSeams::Instance().IsUseTovanItem, [room] { return room; });
        RoleInfoProxy::Current()->roleBaseInfo().level = c.level;
        Choose(bag, c.place);
        TapUse();
        // The order counts as well: a companion is used first, then its panel opens, and
        // USE_TOVAN_ITEM comes last.
        EXPECT_EQ(facade->Names(), c.raised);
        EXPECT_EQ(Tips(), c.tips);
        // The bodies are read only where the notification was raised. Whether it should have been
        // raised is already settled by the comparison above.
        if (const auto use = Body(N::SEND_USER_ITEM)) {
            const auto& record = std::any_cast<const UserItemVo&>(*use);
            EXPECT_EQ(record.index, c.place);
            EXPECT_EQ(record.itemID, Items().GetItemByIndex(c.place)->itemId);
            // One piece is used per tap, although the potion stack holds 5.
            EXPECT_EQ(record.userCount, 1);
        }
        if (const auto tab = Body(N::ROLE_ATTRIBUTE_TAB_SHOW)) {
            // Place 2 is the medicine and expects tab 1; the strengthening stone in place 4
            // expects tab 3.
            EXPECT_EQ(std::any_cast<std::int32_t>(*tab), c.place == 2 ? 1 : 3);
        }
        if (const auto panel = Body(N::OPEN_TOVANGAINPANEL)) {
            // The panel receives the item's table row itself, not its id or the bag record.
            EXPECT_EQ(std::any_cast<const NewItemPo&>(*panel).id, kCompanion);
        }
    }
}

TEST_F(BagActionsTest, TheComprehensionPathsEndDrawsTheUiAgainAndUsesItsItemWithThePageClosed) {
    Facade();
    host::Camera* camera = UIManager::uiCamera();
    ASSERT_NE(camera, nullptr);
    // Starting from an empty mask makes every layer that gets switched on visible in the
    // comparison.
    camera->cullingMask = 0;
    // A body that is not the item and its place changes nothing.
    Say(N::KNIGHTISLAND_CANWU_FINISHCAMEARPATH, std::vector<std::int32_t>{kCompanion});
    EXPECT_EQ(camera->cullingMask, 0u);
    EXPECT_FALSE(Body(N::SEND_USER_ITEM));
    // The body is the item id followed by the place, here {21, 7}.
    Say(N::KNIGHTISLAND_CANWU_FINISHCAMEARPATH, std::vector<std::int32_t>{kCompanion, 7});
    // Exactly the screens' effect layer and layer 5.
    ASSERT_EQ(host::Layers::NameToLayer("UI_Effect"), 12);
    // Bits 12 and 5 make 4096 + 32 = 4128. Equality also rules out any further layer.
    EXPECT_EQ(camera->cullingMask, (1u << 12) | (1u << 5));
    // No record was put in the bag and no page was opened, so the use record has to be built from
    // the two numbers of the body.
    const auto use = Body(N::SEND_USER_ITEM);
    ASSERT_TRUE(use);
    const auto& record = std::any_cast<const UserItemVo&>(*use);
    EXPECT_EQ(record.itemID, kCompanion);
    EXPECT_EQ(record.userCount, 1);
    EXPECT_EQ(record.index, 7);
}

TEST_F(BagActionsTest, TheGenreBookAsksForTheClansLowestGenreLevelAndTheSkillsClan) {
    struct Case {
        const char* name;
        const char* schools;
        std::int32_t level;
        std::int32_t book;
        std::vector<std::string> raised;
        std::vector<std::string> tips;
    };
    const char* kSchools = R"(<R id="101" name="寒锋" career="1" unlockLv="30"/>)"
                           R"(<R id="102" name="冰魄" career="1" unlockLv="20"/>)"
                           R"(<R id="201" name="峨眉" career="2" unlockLv="1"/>)";
    // Clan 1 has genres at levels 30 and 20, and the lower one counts: level 19 is refused with 20
    // in the tip, while level 20 passes though genre 102 is the only one unlocked by then. At
    // level 40 book 24 fails on its clan, since 7002 leads to genre 201 of career 2.
    const Case cases[] = {
        {"below the lowest genre level", kSchools, 19, kBook, {}, {"需要等级达到20解锁流派"}},
        {"the skill of one of the clan's genres", kSchools, 20, kBook, {N::SHOW_SKILLS_UI}, {}},
        {"the skill of another clan's genre", kSchools, 40, kOtherBook, {}, {"非本职业无法使用"}},
        {"no such skill row: nothing", kSchools, 40, kUnknownBook, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables are written before the facade of the round is made, in the same order as in
        // SetUp.
        Tables(c.schools);
        Facade();
        RoleInfoProxy::Current()->roleBaseInfo().level = c.level;
        Choose({Record(1, c.book)}, 1);
        TapUse();
        EXPECT_EQ(facade->Names(), c.raised);
        EXPECT_EQ(Tips(), c.tips);
        if (const auto body = Body(N::SHOW_SKILLS_UI)) {
            // The skill window gets the book's item id as the second number, so the clan's own
            // book gives {5, 22}.
            EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(*body),
                      (std::vector<std::int32_t>{5, c.book}));
        }
        // The old facade is dropped before the next round makes its own with new proxies and
        // mediators.
        facade.reset();
        Frame();
    }
}

TEST_F(BagActionsTest, AClanWithoutGenreRowsMakesTheBookDoNothingLogged) {
    // The only genre row belongs to career 2, so the player's clan 1 has no lowest level to
    // compare with.
    Tables(R"(<R id="201" name="峨眉" career="2" unlockLv="1"/>)");
    Facade();
    Choose({Record(1, kBook)}, 1);
    std::vector<std::string> logs;
    // Subscribing after Choose keeps log lines from opening the page out of the count. The
    // callback writes to a local vector, so it must be unsubscribed before the test ends.
    const int subscription = host::Log::Subscribe(
        [&logs](const std::string& message, const std::string&, host::LogType) { logs.push_back(message); });
    TapUse();
    // The log is pumped while the subscription still stands, so that the tap's message reaches the
    // vector before it is checked.
    host::Log::Pump();
    host::Log::Unsubscribe(subscription);
    EXPECT_TRUE(facade->heard.empty());
    EXPECT_TRUE(Tips().empty());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("no genre row of clan 1"), std::string::npos) << logs[0];
}

TEST_F(BagActionsTest, ASeedNeedsThePlantFieldAndAnEmptyPoint) {
    Facade();
    Choose({Record(1, kSeed)}, 1);
    // Without the guild's registration no field answers; the field's own answer is used below.
    TapUse();
    EXPECT_EQ(Tips(), std::vector<std::string>{"当前地图无法使用"});
    seams.Set(ItemSeams::Instance().guildPlantEmptyPos, []() -> std::optional<glm::vec3> {
        const GuildPlantScene* field = GuildPlantScene::GetInstance();
        // No value means there is no field at all, and the bag answers that this map cannot be
        // used. A full field does return a value, the zero vector, which leads to the other tip
        // about no empty place.
        if (!field) return std::nullopt;
        return field->GetEmptyPos();
    });
    PopTips::ResetForTests();
    TapUse();
    EXPECT_EQ(Tips(), std::vector<std::string>{"当前地图无法使用"}) << "no field in this scene";
    // Both points are taken and neither lies at the origin, because GetEmptyPos uses the zero
    // vector for a full field.
    GuildPlantScene& field = PlantField({{glm::vec3(1, 0, 2), true}, {glm::vec3(3, 0, 4), true}});
    PopTips::ResetForTests();
    TapUse();
    EXPECT_EQ(Tips(), std::vector<std::string>{"当前没有空位"});
    EXPECT_TRUE(facade->heard.empty()) << "nothing is used before the walk";

    // An empty point: the walk to the guild scene of parameter 168 carries the use record, and
    // nothing is used before the field plants it on arrival.
    std::vector<std::string> said;
    // The sink writes into a local vector, so it is reset at the end of the test before that
    // vector goes away.
    host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
    // Index 1 is plant_2 at (3, 0, 4), now the one empty point.
    SetPlanted(field, 1, false);
    PopTips::ResetForTests();
    TapUse();
    EXPECT_TRUE(Tips().empty());
    // The use is raised only by GuildPlantScene::OnFindPointFinish, which gets the carried record
    // at the end of the walk.
    EXPECT_TRUE(facade->heard.empty());
    EXPECT_NE(std::find(said.begin(), said.end(), "bag: walking to the plant point with cell 1"), said.end());
    host::UserLines::ResetForTests();
}

TEST_F(BagActionsTest, ASeedWithoutTheGuildScenesParameterIsLoggedAndGoesNowhere) {
    // Parameter 168 holds a word where the usual tables hold 605, so no scene id can be read from
    // it. The item and parameter tables are enough here, as a seed involves no genres.
    WriteTables(
        {{"NewItem", std::string(kItemColumns) + Row(kSeed, "种子", 1, 36, "")},
         {"SystemParam", R"(<R id="1" name="" param="1|2|3|4"/><R id="168" name="" param="公会"/>)"}});
    Facade();
    Choose({Record(1, kSeed)}, 1);
    // The seam offers an empty point without a field in the scene, so the tap gets as far as
    // reading the parameter.
    seams.Set(ItemSeams::Instance().guildPlantEmptyPos,
              []() -> std::optional<glm::vec3> { return glm::vec3(3, 0, 4); });
    std::vector<std::string> logs;
    const int subscription = host::Log::Subscribe(
        [&logs](const std::string& message, const std::string&, host::LogType) { logs.push_back(message); });
    TapUse();
    host::Log::Pump();
    host::Log::Unsubscribe(subscription);
    EXPECT_TRUE(facade->heard.empty());
    // The exact message is looked for among the lines, so other log lines do not disturb the
    // check.
    EXPECT_NE(std::find(logs.begin(), logs.end(), "system parameter 168 holds no scene id"), logs.end());
}

TEST_F(BagActionsTest, TheFirstEmptyPointOfThePlantField) {
    EXPECT_EQ(GuildPlantScene::GetInstance(), nullptr);
    {
        // Two points are empty, and the answer must be plant_2, the earlier one.
        GuildPlantScene& field = PlantField(
            {{glm::vec3(1, 0, 2), true}, {glm::vec3(3, 0, 4), false}, {glm::vec3(5, 0, 6), false}});
        EXPECT_EQ(GuildPlantScene::GetInstance(), &field);
        EXPECT_EQ(field.GetEmptyPos(), glm::vec3(3, 0, 4));
        SetPlanted(field, 1, true);
        SetPlanted(field, 2, true);
        // A field of three has no index 9, so this call changes nothing and must do no harm.
        SetPlanted(field, 9, true);
        // With every point taken the answer is the zero vector, not a missing value.
        EXPECT_EQ(field.GetEmptyPos(), glm::vec3(0));
        // The object is destroyed at once and not at the end of a frame, so GetInstance can be
        // checked right after. The reference to the field is invalid from here on.
        host::Engine::DestroyImmediate(field.GetGameObject());
    }
    EXPECT_EQ(GuildPlantScene::GetInstance(), nullptr) << "the field goes with its scene";
}

TEST_F(BagActionsTest, TheFieldPlantsOnlyAUseRecordItWasCarried) {
    // No proxy or mediator is registered: the arrival handler is static and needs only a facade to
    // raise the notification on.
    MakeFacade([](login_test::ScreensFacade&) {}, [](login_test::ScreensFacade&) {}, {N::SEND_USER_ITEM});
    // A body of another type and an empty one are both passed over without an exception or a
    // notification.
    GuildPlantScene::OnFindPointFinish(std::any(std::int32_t{7}));
    GuildPlantScene::OnFindPointFinish(std::any());
    EXPECT_TRUE(facade->heard.empty());
    UserItemVo seed;
    seed.itemID = kSeed;
    seed.index = 4;
    seed.userCount = 1;
    // The carried record is passed on as it is, so place 4 comes out again in the body.
    GuildPlantScene::OnFindPointFinish(std::any(seed));
    ASSERT_EQ(facade->Names(), std::vector<std::string>{N::SEND_USER_ITEM});
    EXPECT_EQ(std::any_cast<UserItemVo>(facade->heard.front().body).index, 4);
}

TEST_F(BagActionsTest, EquipChecksTheClanThenClosesTheBagForTheRoleWindowsListOfTheSlot) {
    Facade();
    auto iron = Record(1, kIron);
    // Record leaves the record's own subType unset. It is given the same 1 as the table row, which
    // is the slot number the equipment list is opened with below.
    iron->subType = 1;
    const std::vector<ItemVOPtr> bag{iron, Record(2, kQingfeng), Record(3, kStone)};
    Choose(bag, 1);
    TapEquip();
    // The order is part of the rule: the bag closes, the role window shows, and then the list of
    // the slot opens.
    EXPECT_EQ(facade->Names(), (std::vector<std::string>{N::BAGPACK_CLOSE, N::ROLE_ATTRIBUTE_TAB_SHOW,
                                                         N::EQUIPMENT_LIST_OPEN_TYPE}));
    EXPECT_FALSE(facade->heard[1].body.has_value()) << "the role window's first tab";
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard[2].body), 1);

    // Career 2 refuses a clan-1 player; a career-0 piece passes every clan.
    Choose(bag, 2);
    TapEquip();
    // The clan check comes before anything is raised, so a refused piece leaves the bag open.
    EXPECT_TRUE(facade->heard.empty());
    EXPECT_EQ(Tips(), std::vector<std::string>{"N_CantEquip"});
    for (const std::int32_t clan : {2, 5}) {
        RoleInfoProxy::Current()->roleBaseInfo().clan = clan;
        EXPECT_TRUE(Page().DoEquipCheck(*StaticDataManager::Instance().GetStaticData<NewItemPo>(kIron)));
    }

    // A soul stone goes to the soul-stone window's first tab.
    Choose(bag, 3);
    TapEquip();
    ASSERT_EQ(facade->Names(), std::vector<std::string>{N::OPEN_SOULSTONE_SOMEONE_TAB});
    // The body is a list of any values: the tab number 0, then an empty entry, since no particular
    // stone is handed over.
    const auto body = std::any_cast<std::vector<std::any>>(facade->heard.front().body);
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(std::any_cast<std::int32_t>(body[0]), 0);
    EXPECT_FALSE(body[1].has_value());
}

}  // namespace
