// The gem panel of the role window on the manual clock: the holes of the selected slot (locked with
// their levels, open and empty, holding a gem, the quick level-up button up to level 6), the summed
// attribute line, the bag gems of the slot's kind with their counts, putting gems in and taking
// them out, opening holes with and without enough copper (the exchange's continuation sends the
// opening, whose bytes reach the realm), the chamber of commerce on the kind's row and the red
// points.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EnhanceFixture.h"
#include "features/enhance/GemAgreement.h"
#include "features/enhance/gems/Equiphole.h"
#include "features/enhance/gems/GemMediator.h"
#include "features/enhance/gems/GemQuickUpLevelVO.h"
#include "features/enhance/gems/GemSet.h"
#include "features/enhance/gems/GemView.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/LocalizedTexts.h"

namespace enhance_test {
namespace gem_panel_test {
namespace {

// Drives the gem panel's mediator with small tables, hand-set holes and bag stacks, then reads the
// widgets and the notifications that clicks cause. A test sets role level, holes and bag first and
// then opens the panel, because the setters only change proxy data and the panel draws on opening
// or on an update notification. Clicks end in notifications that carry slot, hole and gem, which
// the tests read back by name. Slots and holes count from 1 in those bodies but from 0 in the
// view's arrays, so holes[1] is hole 2.
constexpr std::int32_t kRed1 = 600101;
constexpr std::int32_t kRed2 = 600102;
constexpr std::int32_t kRed6 = 600106;
constexpr std::int32_t kRed7 = 600107;
constexpr std::int32_t kRed8 = 600108;
constexpr std::int32_t kYellow1 = 600201;

// Kind and position share one number here, so a gem gives its attribute only in the slot of its
// own kind's number. Attribute 1 is worth ten a level: kRed2 gets "1|20". The second position
// stays unused.
std::string GemRow(std::int32_t id, std::int32_t kind, std::int32_t level) {
    // Red gems give strength in the weapon slot, ten a level; yellow ones give it in the chest.
    const std::string value = std::to_string(level * 10);
    return "<R id=\"" + std::to_string(id) + "\" name=\"" + std::to_string(level) +
           "级宝石\" type=\"1\" subType=\"17\" " + "packTab=\"3\" max=\"9999\" quality=\"2\" icon=\"gem" +
           std::to_string(id) + "\" gemType=\"" + std::to_string(kind) + "\" gemLv=\"" +
           std::to_string(level) + "\" gemPositon1=\"" + std::to_string(kind) + "\" gemAtb1=\"1|" + value +
           "\" gemPositon2=\"0\" gemAtb2=\"\"/>";
}

// Holds the facade's role, copper, slots and bag for one test and wraps the panel's widgets in
// small readers.
class GemPanelTest : public EnhanceTest {
protected:
    // The notifications these tests look up with Last and BodyOf. A new check that a notification
    // was not sent needs its name here, or it could pass without proving anything.
    std::vector<std::string> HeardAlso() const override {
        return {N::SEND_SETGEM,           N::SEND_REMOVEGEM,           N::SEND_GEMUNLOCK,
                N::OPEN_PE_SILVER,        N::COMMERCETOTALVIEW_OPEN,   N::GEM_SHOWREDPOINT,
                N::OPEN_GEM_QUICKUPLEVEL, N::GEMORDINARYSYNTHESIS_OPEN};
    }
    void SetUp() override {
        EnhanceTest::SetUp();
        std::string gemRows;
        // Levels 6, 7 and 8 are here for the limits of the quick level-up; the yellow gem is the
        // one that does not fit slot 1.
        for (const auto& [id, kind, level] : {std::tuple{kRed1, 1, 1},
                                              {kRed2, 1, 2},
                                              {kRed6, 1, 6},
                                              {kRed7, 1, 7},
                                              {kRed8, 1, 8},
                                              {kYellow1, 2, 1}})
            gemRows += GemRow(id, kind, level);
        std::string slotRows;
        // The eight slots share the same hole levels 1, 10 and 20, so the role level alone decides
        // which locked hole could be opened.
        for (int slot = 1; slot <= 8; ++slot)
            slotRows += "<R id=\"" + std::to_string(slot) +
                        "\" position=\"p\" firstGem=\"1\" secondGem=\"10\" thirdGem=\"20\"/>";
        // The eight entries of row 13 line up with the eight slots: the second is 2, the yellow
        // kind that slot 2 takes.
        WriteTables({{"NewItem", Records(gemRows)},
                     {"GemsSlot", Records(slotRows)},
                     {"SystemParam", Records(R"(<R id="13" param="1|2|3|4|1|2|3|4"/>)")},
                     {"Attribute", Records(R"(<R id="1" name="臂力" isPercent="0"/>)")},
                     {"OpenSystem", Records(R"(<R id="5232" openLv="1"/>)")}});
        // Both proxies have to be in place before the level and copper are set below, which look
        // them up by type.
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterMediator(std::make_unique<GemMediator>());
        // The facade owns the mediator after the move, so the fixture keeps only a borrowed
        // pointer.
        mediator = dynamic_cast<GemMediator*>(capture->RetrieveMediator(GemMediator::NAME));
        // Level 10 reaches hole 2 but not hole 3; tests that need the third hole raise it to 20.
        role()->roleBaseInfo().level = 10;
        // Well above the 20000 an opening costs, so copper stands in the way only where a test
        // lowers it.
        SetCopper(50000);
    }

    // A bag stack of a gem, with the sub type the item message gives it.
    void HoldGem(std::int32_t itemId, std::int32_t num) {
        auto item = std::make_shared<ItemVO>();
        // A new cell for each call keeps two stacks of one gem apart, as the 600 and 400 of kRed2
        // need to be.
        item->index = ++bagCell_;
        item->itemId = itemId;
        item->num = num;
        item->subType = GemMediator::kGemSubType;
        items->UpateItem({item});
    }
    RoleInfoProxy* role() { return capture->RetrieveProxy<RoleInfoProxy>(); }
    void SetCopper(std::int32_t amount) {
        capture->RetrieveProxy<ResourcePointProxy>()->SetNumById(100002, amount, amount);
    }
    // The slot runs from 1 to 8; 0 would turn into a huge index. A hole value is kClosed for
    // locked, kEmpty for open and empty, or the item id of its gem. An open panel does not hear of
    // the change until a notification is sent.
    void SetSlot(std::int32_t slot, std::int32_t hole1, std::int32_t hole2, std::int32_t hole3) {
        gems->gemList[static_cast<std::size_t>(slot - 1)] = GemVO{slot, hole1, hole2, hole3};
    }
    // The role window shows tab 4: the panel opens with slot 1 selected.
    void Open() {
        // The panel object is made once and used again if a test opens a second time.
        if (!panel) panel = &host::GameObject::Create("GemPanel");
        capture->SendNotification(N::ROLE_STRENGTHEN_BAOSHI_SHOW, panel);
        // A failed ASSERT leaves this helper but not the calling test.
        ASSERT_NE(mediator->View(), nullptr);
        // Drops what opening itself sent, and the next line its tips, so later checks see only
        // what the test's own steps caused.
        Heard();
        PopTips::ResetForTests();
    }
    // Valid only once the panel has been shown; before that the mediator has no view to refer to.
    GemView& View() { return *mediator->View(); }
    // A null widget counts as hidden, so a check for hidden does not prove that the widget exists.
    static bool Shown(const host::Component* widget) {
        return widget && widget->GetGameObject().ActiveSelf();
    }
    // Walks the children in their order under the content object, which is the order the sorting
    // checks rely on, and leaves out hidden cells.
    std::vector<GemSet*> ShownCells() {
        std::vector<GemSet*> cells;
        host::GameObject& content = View().GemContent->GetGameObject();
        for (std::size_t i = 0; i < content.ChildCount(); ++i)
            if (GemSet* cell = content.GetChild(i).GetComponent<GemSet>();
                cell && cell->GetGameObject().ActiveSelf())
                cells.push_back(cell);
        return cells;
    }
    // Reads the newest notification of a name as a T. A missing notification or a body of another
    // type fails the test but does not stop it: the caller gets a default T and its comparisons go
    // on without a null pointer.
    template <class T>
    const T& BodyOf(const std::string& name) {
        const host::Notification* n = Last(name);
        EXPECT_NE(n, nullptr) << name;
        // Static because the function returns a reference, which has to outlive the call; T
        // therefore needs a default constructor.
        static const T none{};
        const T* body = n ? n->BodyAs<T>() : nullptr;
        EXPECT_NE(body, nullptr) << name;
        return body ? *body : none;
    }
    // The numbers are slot, hole and gem id; removing and unlocking leave the gem id 0.
    static void ExpectAgreement(const GemAgreement& got, std::int32_t a1, std::int32_t a2, std::int32_t a3) {
        EXPECT_EQ(got.Agreement1, a1);
        EXPECT_EQ(got.Agreement2, a2);
        EXPECT_EQ(got.Agreement3, a3);
    }

    GemMediator* mediator = nullptr;
    // Null until the panel is first opened, which is how Open knows whether to create it.
    host::GameObject* panel = nullptr;
};

TEST_F(GemPanelTest, TheHolesShowLockedOpenAndSocketedStates) {
    // Kept as a named local so that it lives through the whole test. The hole's level replaces
    // {0}, so level 20 reads 20级开启.
    const LocalizedTexts texts(std::map<std::string, std::string>{{"Gem_Level", "{0}级开启"}});
    // Role level 10: holes 1 and 2 may be open, hole 3 (level 20) not.
    SetSlot(1, kRed6, GemVO::kEmpty, GemVO::kClosed);
    Open();
    const auto& holes = View().holes;
    EXPECT_FALSE(Shown(holes[0].lock));
    EXPECT_TRUE(Shown(holes[0].icon));
    // Only Gem_Level has a text in this test, so the word after the number appears as the bare key
    // Grade.
    EXPECT_EQ(holes[0].level->text, "6Grade");
    EXPECT_TRUE(Shown(holes[0].upLevel)) << "a level-6 gem can be raised";
    EXPECT_FALSE(Shown(holes[0].add));
    EXPECT_TRUE(Shown(holes[1].add));
    EXPECT_FALSE(Shown(holes[1].icon));
    EXPECT_FALSE(Shown(holes[1].upLevel));
    EXPECT_TRUE(Shown(holes[2].lock));
    EXPECT_EQ(holes[2].lockText->text, "20级开启");
    EXPECT_FALSE(Shown(holes[2].red)) << "below its level the locked hole earns no red point";
    // False marks a hole that can take a gem: hole 2 is open and empty, while the gem in hole 1
    // and the lock on hole 3 both give true.
    EXPECT_EQ(mediator->GemPart, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(View().slots[0]->PartInfoTxt->text, "SLOT_WEAPON.STRENGTHEN_SLOT");
    EXPECT_TRUE(Shown(View().slots[0]->GemIcons[0]));
    EXPECT_FALSE(Shown(View().slots[0]->GemIcons[1]));

    // A level-7 gem shows no quick level-up button.
    SetSlot(1, kRed7, GemVO::kEmpty, GemVO::kClosed);
    // SetSlot changed only the data; this makes the panel draw it.
    capture->SendNotification(N::UPDATE_ROELGEM_ITEM);
    EXPECT_FALSE(Shown(View().holes[0].upLevel));
}

TEST_F(GemPanelTest, AtTheUnlockLevelALockedHoleEarnsItsRedPointEverywhere) {
    // Exactly the level of hole 3, so the boundary itself must count as reached.
    role()->roleBaseInfo().level = 20;
    SetSlot(1, GemVO::kEmpty, GemVO::kEmpty, GemVO::kClosed);
    // The other slots have no locked hole, so slot 1 alone can earn a red point.
    for (int slot = 2; slot <= 8; ++slot) SetSlot(slot, GemVO::kEmpty, GemVO::kEmpty, GemVO::kEmpty);
    // Shown without Open, because Open throws away the notifications of the opening and the red
    // point's would be among them.
    capture->SendNotification(N::ROLE_STRENGTHEN_BAOSHI_SHOW, panel = &host::GameObject::Create("GemPanel"));
    EXPECT_TRUE(Shown(View().holes[2].red));
    EXPECT_TRUE(Shown(View().slots[0]->RedPoint));
    EXPECT_FALSE(Shown(View().slots[1]->RedPoint));
    EXPECT_TRUE(Shown(View().Red));
    ASSERT_NE(Last(N::GEM_SHOWREDPOINT), nullptr);
    EXPECT_TRUE(BodyOf<bool>(N::GEM_SHOWREDPOINT));

    // Once the hole is open and nothing in the bag beats the empty holes, every red point goes.
    SetSlot(1, GemVO::kEmpty, GemVO::kEmpty, GemVO::kEmpty);
    capture->SendNotification(N::UPDATE_ROELGEM_ITEM);
    // BodyOf takes the newest one, so this false comes from the redraw and not from the opening.
    EXPECT_FALSE(BodyOf<bool>(N::GEM_SHOWREDPOINT));
    EXPECT_FALSE(Shown(View().Red));
}

TEST_F(GemPanelTest, TwoGemsGivingOneAttributeShowOneSummedLine) {
    role()->roleBaseInfo().level = 20;
    SetSlot(1, kRed1, GemVO::kEmpty, kRed2);
    Open();
    EXPECT_TRUE(Shown(View().Attr));
    // Level 1 gives 10 and level 2 gives 20; both are attribute 1, so they add up to 30 on one
    // line.
    EXPECT_EQ(View().Attr->text, "臂力+30");
    // A yellow gem gives nothing in the weapon slot, and no gem no line.
    SetSlot(1, kYellow1, GemVO::kEmpty, GemVO::kEmpty);
    capture->SendNotification(N::UPDATE_ROELGEM_ITEM);
    EXPECT_FALSE(Shown(View().Attr));
}

TEST_F(GemPanelTest, TheBagListHoldsTheSlotsKindHighestFirstWithItsCounts) {
    SetSlot(1, GemVO::kEmpty, GemVO::kEmpty, GemVO::kClosed);
    // The counts sit on both sides of the display's limit: 999 is drawn with three digit images,
    // 600 + 400 = 1000 as text.
    HoldGem(kRed1, 999);
    HoldGem(kYellow1, 5);
    HoldGem(kRed2, 600);
    HoldGem(kRed2, 400);
    Open();
    const std::vector<GemSet*> cells = ShownCells();
    ASSERT_EQ(cells.size(), 2u) << "one cell per red item id; the yellow gem fits another slot";
    EXPECT_EQ(cells[0]->record.itemId, kRed2);
    EXPECT_EQ(cells[0]->record.count, 1000);
    EXPECT_TRUE(Shown(cells[0]->Count)) << "1000 is text";
    EXPECT_EQ(cells[0]->Count->text, "1000");
    EXPECT_FALSE(Shown(cells[0]->Digits[0]));
    EXPECT_EQ(cells[1]->record.count, 999);
    EXPECT_FALSE(Shown(cells[1]->Count)) << "999 is three digit images";
    for (host::Image* digit : cells[1]->Digits) EXPECT_TRUE(Shown(digit));
    EXPECT_EQ(cells[1]->GemInfo->text, "臂力+10");
    ASSERT_TRUE(mediator->CanUseGem.has_value());
    // The best bag gem is the one of the highest level, not the one with the largest count.
    EXPECT_EQ(mediator->CanUseGem->itemId, kRed2);
    // The cell's button puts the gem into the first open empty hole.
    cells[1]->Button->onClick.Invoke();
    ExpectAgreement(BodyOf<GemAgreement>(N::SEND_SETGEM), 1, 1, kRed1);
}

TEST_F(GemPanelTest, WithEveryHoleFullAnInsertTipsAndAHoleClickTakesTheGemOut) {
    role()->roleBaseInfo().level = 20;
    SetSlot(1, kRed1, kRed1, kRed2);
    HoldGem(kRed1, 3);
    Open();
    // Stops the test before the index below if the list is empty.
    ASSERT_EQ(ShownCells().size(), 1u);
    ShownCells()[0]->Button->onClick.Invoke();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"NotHoleUse"}));
    // The tip has to replace the request, not accompany it.
    EXPECT_EQ(Last(N::SEND_SETGEM), nullptr);
    // Clicking a hole that holds a gem asks for its removal.
    View().holes[1].bg->onClick.Invoke();
    ExpectAgreement(BodyOf<GemAgreement>(N::SEND_REMOVEGEM), 1, 2, 0);
}

TEST_F(GemPanelTest, AnEmptyHoleTakesTheBestBagGemOrOpensTheChamberOnTheKindsRow) {
    SetSlot(2, GemVO::kEmpty, GemVO::kClosed, GemVO::kClosed);
    HoldGem(kRed1, 2);
    Open();
    // Slot 2 takes yellow gems (kind 2): the bag has none, so the chamber opens on row 3 × 2 + 8.
    View().slots[1]->toggle->SetIsOn(true);
    // The selection counts from 0, so slot 2 is 1.
    EXPECT_EQ(mediator->nowSelectEquip, 1);
    EXPECT_FALSE(mediator->CanUseGem.has_value());
    View().holes[0].bg->onClick.Invoke();
    EXPECT_EQ(BodyOf<std::vector<std::int32_t>>(N::COMMERCETOTALVIEW_OPEN),
              (std::vector<std::int32_t>{1, 0, 14}));
    EXPECT_EQ(Last(N::SEND_SETGEM), nullptr);
    // Slot 1 (red): the bag gem goes into the clicked hole.
    View().slots[0]->toggle->SetIsOn(true);
    SetSlot(1, GemVO::kEmpty, GemVO::kEmpty, GemVO::kClosed);
    // The holes were changed behind the panel's back; the bag update makes it work them out again
    // before the click.
    capture->SendNotification(N::UPDATE_PARCEL_ITEM);
    // Hole 1 is empty too, yet the gem goes into the clicked hole, unlike a bag cell's button,
    // which picks the first free one.
    View().holes[1].bg->onClick.Invoke();
    ExpectAgreement(BodyOf<GemAgreement>(N::SEND_SETGEM), 1, 2, kRed1);
    View().Buy->onClick.Invoke();
    // Red is kind 1, so the row is 3 × 1 + 8 = 11. The Buy button opens the chamber even though
    // the bag holds a fitting gem.
    EXPECT_EQ(BodyOf<std::vector<std::int32_t>>(N::COMMERCETOTALVIEW_OPEN),
              (std::vector<std::int32_t>{1, 0, 11}));
}

TEST_F(GemPanelTest, OpeningAHoleNeedsItsLevelAndTwentyThousandCopper) {
    SetSlot(1, GemVO::kEmpty, GemVO::kClosed, GemVO::kClosed);
    Open();
    // At level 10 the level check decides, although the 50000 copper would pay for the opening.
    View().holes[2].lock->onClick.Invoke();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"LevelNotEnough20Grade"}));
    EXPECT_EQ(Last(N::SEND_GEMUNLOCK), nullptr);

    // Exactly the price is enough and must not bring up the exchange.
    SetCopper(20000);
    View().holes[1].lock->onClick.Invoke();
    ExpectAgreement(BodyOf<GemAgreement>(N::SEND_GEMUNLOCK), 1, 2, 0);
    EXPECT_EQ(Last(N::OPEN_PE_SILVER), nullptr);
    // Clears the request just checked, so the null check after the next click speaks for that
    // click alone.
    Heard();

    SetCopper(19999);
    View().holes[1].lock->onClick.Invoke();
    EXPECT_EQ(Last(N::SEND_GEMUNLOCK), nullptr);
    const auto& prompt = BodyOf<std::vector<std::any>>(N::OPEN_PE_SILVER);
    ASSERT_EQ(prompt.size(), 2u);
    // The prompt carries the gap, 20000 - 19999 = 1, and then the continuation.
    EXPECT_EQ(std::any_cast<std::int32_t>(prompt[0]), 1);
    // The exchange runs the continuation once it is paid.
    std::any_cast<std::function<void()>>(prompt[1])();
    // Copper is still 19999 here: the continuation sends the opening without checking the price
    // again.
    ExpectAgreement(BodyOf<GemAgreement>(N::SEND_GEMUNLOCK), 1, 2, 0);
}

TEST_F(GemPanelTest, TheOpeningOfHoleTwoOfSlotOneReachesTheRealm) {
    Connect();
    SetSlot(1, GemVO::kEmpty, GemVO::kClosed, GemVO::kClosed);
    Open();
    View().holes[1].lock->onClick.Invoke();
    // 7064 is 0x1B98, the unlock command; slot 1 and hole 2 follow as one byte each.
    EXPECT_EQ(Requests(7064, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x04, 0x98, 0x1B, 0x01, 0x02}}));
}

TEST_F(GemPanelTest, TheQuickLevelUpOpensBelowLevelEight) {
    role()->roleBaseInfo().level = 20;
    SetSlot(1, kRed6, kRed8, GemVO::kEmpty);
    Open();
    // Called directly because a gem above level 6 has no button to click.
    mediator->QuickUpLevel(2);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"最高只能快速升级到7级"}));
    EXPECT_EQ(Last(N::OPEN_GEM_QUICKUPLEVEL), nullptr);
    View().holes[0].upLevel->onClick.Invoke();
    const auto& vo = BodyOf<GemQuickUpLevelVO>(N::OPEN_GEM_QUICKUPLEVEL);
    EXPECT_EQ(vo.equipIndex, 1);
    EXPECT_EQ(vo.gemIndex, 1);
}

TEST_F(GemPanelTest, TheCompanionTabOnlyTipsAndTheOtherButtonsDoTheirOneThing) {
    Open();
    View().TabPet->SetIsOn(true);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"FuntionNotOpen"}));
    // The tab switches back by itself, so the equipment page stays the current one.
    EXPECT_TRUE(View().TabEquip->IsOn());
    EXPECT_EQ(mediator->nowPage, 0);
    View().Synthesis->onClick.Invoke();
    EXPECT_NE(Last(N::GEMORDINARYSYNTHESIS_OPEN), nullptr);
    View().InfoButton->onClick.Invoke();
    EXPECT_TRUE(Shown(View().GemTips));
    View().GemTips->onClick.Invoke();
    EXPECT_FALSE(Shown(View().GemTips));
}

}  // namespace
}  // namespace gem_panel_test
}  // namespace enhance_test
