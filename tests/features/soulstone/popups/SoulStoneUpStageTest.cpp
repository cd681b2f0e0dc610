// The stage advance popup on the manual clock: the suits by rank under their headers, the rank
// without a complete suit, the right side's stars, parts, points and spacing, folding a rank, the
// seal item chosen by hand or by the put-in button, feeding and its refusals, the request the realm
// receives and the redraw after the answer.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "features/items/widgets/ItemCellView.h"
#include "features/soulstone/SoulStonePopupFixture.h"
#include "features/soulstone/cells/SoulIndivOperationItem.h"
#include "features/soulstone/suits/SuitCommponentBtn.h"
#include "features/soulstone/upstage/SoulStoneUpStageMediator.h"
#include "host/scene/GameObject.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/UiDriver.h"
#include "ui/pointer/PointerClickListener.h"

namespace soulstone_test {
namespace soul_stone_up_stage_test {
namespace {

// Suit gives kSealA to the first part of a suit and kSealB to the others, while kOtherSeal shares
// their type and subType in the item table but belongs to no part. A test can therefore tell a
// part's own seal from one that merely is a seal.
constexpr std::int32_t kSealA = 105301;
constexpr std::int32_t kSealB = 105302;
constexpr std::int32_t kOtherSeal = 105309;

// A null pointer counts as not shown, so a lookup that may find nothing can be passed straight in.
bool Shown(const host::GameObject* object) { return object && object->ActiveSelf(); }
// A host::GameObject pointer still picks the plain overload above, because a non-template function
// wins when both match equally well.
template <class W>
bool Shown(const W* widget) {
    return widget && widget->GetGameObject().ActiveSelf();
}

// Builds one table record per part with ids counting up from first: 301 with two parts gets 3001
// and 3002, the affix ids that worn stones must carry to complete it. kParts holds six names, so
// parts must not exceed 6.
std::string Suit(std::int32_t suit, std::int32_t rank, std::int32_t first, int parts, const char* name) {
    static const char* const kParts[] = {"角", "爪", "鳞", "尾", "目", "心"};
    std::string rows;
    for (int p = 0; p < parts; ++p)
        rows += "<R id=\"" + std::to_string(first + p) + "\" suitid=\"" + std::to_string(suit) +
                "\" suitname=\"" + name + "\" partsNumber=\"" + std::to_string(parts) + "\" partsid=\"" +
                std::to_string(p + 1) + "\" partsname=\"" + kParts[p] + "\" rank=\"" + std::to_string(rank) +
                "\" levelUpNeed=\"5|10|20\" sealItemId=\"" + std::to_string(p == 0 ? kSealA : kSealB) +
                "\" icon=\"" + std::to_string(300000 + (suit - 300) * 100 + 1) +
                "\" battlePower=\"1|2|3|4\"/>";
    return rows;
}

// Tests fill the model and the bag through the helpers, open the popup by notification, and read
// the live view back as plain lists of strings and flags, so that one comparison covers content,
// order and visibility together.
class SoulStoneUpStageTest : public SoulStonePopupTest {
protected:
    // The mediator is handed over as a unique_ptr, so it has to be fetched back by name to be used
    // here. A fatal failure in SetUp keeps the test body from running with a null popup.
    void SetUp() override {
        SoulStonePopupTest::SetUp();
        // Rank 1: 301 of two parts, 302 of five; rank 2: 303 of four; rank 3: 304 of one.
        WriteTables(
            {{"SoulStoneSuit", Records(Suit(301, 1, 3001, 2, "青龙") + Suit(302, 1, 3011, 5, "朱雀") +
                                       Suit(303, 2, 3021, 4, "玄武") + Suit(304, 3, 3031, 1, "麒麟"))},
             {"NewItem",
              Records(
                  R"(<R id="520001" name="魂石" type="4" subType="1" packTab="1" lv="60" max="1" quality="4"/>)"
                  R"(<R id="105301" name="青龙印" type="2" subType="45" packTab="1" max="99" quality="2"/>)"
                  R"(<R id="105302" name="朱雀印" type="2" subType="45" packTab="1" max="99" quality="2"/>)"
                  R"(<R id="105309" name="杂印" type="2" subType="45" packTab="1" max="99" quality="2"/>)"
                  R"(<R id="105212" name="熔炼石" type="2" subType="3" packTab="1" max="999" quality="2"/>)")},
             {"SystemParam", Records(R"(<R id="272" param="3000"/>)")}});
        ASSERT_TRUE(capture->RegisterMediator(std::make_unique<SoulStoneUpStageMediator>()));
        popup = capture->RetrieveMediator<SoulStoneUpStageMediator>(SoulStoneUpStageMediator::NAME);
        ASSERT_NE(popup, nullptr);
    }

    // Worn stones carrying every affix of the suits 301, 302 and 303 (304 stays incomplete).
    void WearSuits(bool rankOne = true) {
        // Passing false leaves 303 as the only complete suit, so rank 1, where the popup opens by
        // default, has none to offer.
        if (rankOne) {
            Hold(Stone(4001, 520001, {}, {3001, 3002}));
            Hold(Stone(4002, 520001, {}, {3011, 3012, 3013, 3014, 3015}));
        }
        Hold(Stone(4003, 520001, {}, {3021, 3022, 3023, 3024}));
    }
    // Writes straight into the model and sends no notification, so an open popup keeps its old
    // figures until something redraws it. Surplus points are ignored, and parts beyond the given
    // list keep what they had.
    void Points(std::int32_t suit, std::int32_t stage, std::vector<std::int32_t> points) {
        SoulStoneSuitStageVO* record = model->StageRecordOf(suit);
        ASSERT_NE(record, nullptr);
        record->Stage = stage;
        for (std::size_t i = 0; i < points.size() && i < record->StageList.size(); ++i)
            record->StageList[i].point = points[i];
    }
    // An empty body opens on rank 1, while a std::int32_t body asks for that suit. The view may
    // take some frames to appear after the first notification; once it exists, reopening spends no
    // frame in the loop.
    SoulStoneUpStageView& Open(std::any body = {}) {
        Say(N::OPEN_SOULSTONE_UPSTAGE, std::move(body));
        for (int i = 0; i < 10 && !popup->View(); ++i) Frame();
        // This is EXPECT because the ASSERT macros return without a value, which a function
        // returning a reference cannot do.
        EXPECT_NE(popup->View(), nullptr);
        return *popup->View();
    }
    // The left list as it stands: headers by name, shown suit buttons by id with "*" when marked.
    std::vector<std::string> Left() const {
        std::vector<std::string> shown;
        host::GameObject& list = *popup->View()->LeftSuitParent;
        // Children are read in list order, so a comparison also proves that suits stand under the
        // header of their own rank.
        for (std::size_t i = 0; i < list.ChildCount(); ++i) {
            host::GameObject& child = list.GetChild(i);
            // Hidden children are skipped, so a folded rank contributes its header alone.
            if (!child.ActiveSelf()) continue;
            if (auto* button = child.GetComponent<SuitCommponentBtn>())
                shown.push_back(std::to_string(button->SuitId) + (Shown(button->Select) ? "*" : ""));
            else
                shown.push_back(child.Name());
        }
        return shown;
    }
    // The shown part slots: name and points.
    std::vector<std::string> Parts() const {
        std::vector<std::string> parts;
        // The separating space stays when the points text is empty, so a part of a full suit reads
        // as its name followed by one space.
        for (const SoulStoneUpStageView::Part& part : popup->View()->CommponentList)
            if (Shown(part.root)) parts.push_back(part.name->text + " " + part.points->text);
        return parts;
    }
    std::vector<bool> Stars() const {
        std::vector<bool> lit;
        for (host::GameObject* star : popup->View()->StarList) lit.push_back(Shown(star));
        return lit;
    }
    // Ranks count from 1 and ArrowList from 0. The turn is animated, so call Settle before reading
    // the angle: about 180 degrees for an open rank, 0 for a folded one.
    float Arrow(std::size_t rank) const {
        return popup->View()->ArrowList[rank - 1]->GetTransform().LocalEulerAngles().z;
    }
    void Settle() { Frames(20); }
    // The row is found by bag index rather than item id, because several bag slots may hold the
    // same seal. Returning from inside the loop leaves the failure below for the case where no
    // shown row matches.
    void PickSeal(std::int32_t index) {
        for (SoulIndivOperationItem* row : popup->SealRows())
            if (Shown(row) && row->Itemvo && row->Itemvo->index == index) {
                host::GameObject& select = row->Btn_Select->GetGameObject();
                return PointerClickListener::Get(select).onClick(&select);
            }
        ADD_FAILURE() << "no seal row shows " << index;
    }

    // Not owned here; the pointer is valid only while the mediator stays registered.
    SoulStoneUpStageMediator* popup = nullptr;
};

TEST_F(SoulStoneUpStageTest, OpeningChoosesTheFirstCompleteSuitOfRankOneAndDrawsItsStageAndParts) {
    WearSuits();
    // Stage 1 lights one star and selects the second need, so 3 and 7 points are drawn as 3/10 and
    // 7/10.
    Points(301, 1, {3, 7});
    SoulStoneUpStageView& view = Open();
    EXPECT_EQ(Left(), (std::vector<std::string>{"LevelBtn1", "301*", "302", "LevelBtn2", "LevelBtn3"}));
    EXPECT_EQ(popup->suitId, 301);
    EXPECT_EQ(popup->Stage, 1);
    EXPECT_EQ(Stars(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Parts(), (std::vector<std::string>{"角 3/10", "爪 7/10"}));
    EXPECT_EQ(view.group->CellSpacing(), glm::vec2(60, 0));
    // The fixture atlas holds the icon of 301 alone.
    EXPECT_EQ(view.SuitIcon->sprite.name, "300101");
    EXPECT_FALSE(Shown(view.LeftTip));
    // The add button stands in the seal's place until a seal is chosen; then the two swap.
    EXPECT_TRUE(Shown(view.AddSoulIndiaBtn));
    EXPECT_FALSE(Shown(view.SoulIndiaBtn));
    Settle();
    // Half a turn may be reported as 180 or -180, so the sign is dropped.
    EXPECT_NEAR(std::fabs(Arrow(1)), 180.0f, 0.01f);
    EXPECT_NEAR(Arrow(2), 0.0f, 0.01f);

    // A suit of five parts packs them closer.
    popup->ButtonOf(302)->OnClick();
    EXPECT_EQ(Left(), (std::vector<std::string>{"LevelBtn1", "301", "302*", "LevelBtn2", "LevelBtn3"}));
    EXPECT_EQ(Parts().size(), 5u);
    // No points were set for 302, so it stands at stage 0 with the first need of 5.
    EXPECT_EQ(Parts().front(), "角 0/5");
    EXPECT_EQ(view.group->CellSpacing(), glm::vec2(15, 0));
    EXPECT_EQ(Stars(), (std::vector<bool>{false, false, false}));

    // The open rank's header folds it: the arrow turns back, the right side keeps its suit.
    Click(view.RankBtn[0]);
    EXPECT_EQ(Left(), (std::vector<std::string>{"LevelBtn1", "LevelBtn2", "LevelBtn3"}));
    Settle();
    EXPECT_NEAR(Arrow(1), 0.0f, 0.01f);
    EXPECT_EQ(popup->suitId, 302);
    EXPECT_EQ(Parts().size(), 5u);
    EXPECT_EQ(popup->tempItemVO, nullptr);

    // Rank 2 opens with its suit of four; the codex opens on it.
    Click(view.RankBtn[1]);
    // Unfolding a rank also chooses its first complete suit, so 303 is marked without a tap on its
    // button, and rank 1 stays folded.
    EXPECT_EQ(Left(), (std::vector<std::string>{"LevelBtn1", "LevelBtn2", "303*", "LevelBtn3"}));
    EXPECT_EQ(view.group->CellSpacing(), glm::vec2(60, 0));
    Click(view.OpenPokedxBtn);
    ASSERT_NE(Last<std::int32_t>(N::OPEN_SOULSTONE_POKEDEX), nullptr);
    EXPECT_EQ(*Last<std::int32_t>(N::OPEN_SOULSTONE_POKEDEX), 303);
    Click(view.SpriteBtn);
    EXPECT_EQ(Count(N::ELFVIEW_OPEN), 1);

    // Opening again for a suit chooses its rank and the suit.
    Click(view.CloseBtn);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    Open(std::int32_t{302});
    // Rank 2 was open when the popup closed, so this shows that the suit in the body, not the last
    // state, decides which rank unfolds.
    EXPECT_EQ(Left(), (std::vector<std::string>{"LevelBtn1", "301", "302*", "LevelBtn2", "LevelBtn3"}));
    EXPECT_EQ(popup->suitId, 302);
}

TEST_F(SoulStoneUpStageTest, ARankWithoutACompleteSuitShowsTheNoticeAndLeavesPutInAndFeedIdle) {
    WearSuits(false);
    // With a seal in the bag, the idle buttons below can only be due to the missing suit.
    Bag(14, kSealA);
    SoulStoneUpStageView& view = Open();
    EXPECT_EQ(Left(), (std::vector<std::string>{"LevelBtn1", "LevelBtn2", "LevelBtn3"}));
    EXPECT_TRUE(Shown(view.LeftTip));
    EXPECT_FALSE(Shown(view.SuitIcon));
    EXPECT_FALSE(Shown(view.OpenPokedxBtn));
    EXPECT_EQ(Stars(), (std::vector<bool>{false, false, false}));
    // The star backgrounds are hidden too, unlike a suit at stage 0, which merely has no star lit.
    for (host::GameObject* background : view.StarList2) EXPECT_FALSE(Shown(background));
    EXPECT_TRUE(Parts().empty());
    EXPECT_TRUE(Shown(view.SoulIndiaBtn));
    // Without a suit the seal button is shown empty, in place of the add button seen when a suit
    // is chosen.
    EXPECT_TRUE(view.SoulIndiaBtn->IsEmpty());
    Click(view.PutInBtn);
    Click(view.AffixBtn);
    // No seal has been put in, yet the feed does not even give its tip about a missing seal, as it
    // would with a suit chosen.
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(popup->tempItemVO, nullptr);

    // The headers still work.
    Click(view.RankBtn[1]);
    EXPECT_EQ(Left(), (std::vector<std::string>{"LevelBtn1", "LevelBtn2", "303*", "LevelBtn3"}));
    EXPECT_FALSE(Shown(view.LeftTip));
    EXPECT_EQ(Parts().size(), 4u);
}

TEST_F(SoulStoneUpStageTest, PutInTakesTheSealOfTheAffixWithFewestPointsOrAnySealAndTheListMarksIt) {
    WearSuits();
    // The second part has fewer points, 3 against 7, and its seal is kSealB in slot 7. Slot 2
    // comes first in the bag and slot 5 holds the first part's seal, so a choice by bag or part
    // order would give a different index.
    Points(301, 0, {7, 3});
    Bag(2, kOtherSeal);
    Bag(5, kSealA);
    Bag(7, kSealB);
    SoulStoneUpStageView& view = Open();
    Click(view.PutInBtn);
    ASSERT_NE(popup->tempItemVO, nullptr);
    EXPECT_EQ(popup->tempItemVO->index, 7);
    EXPECT_TRUE(Shown(view.SoulIndiaBtn));
    EXPECT_FALSE(Shown(view.AddSoulIndiaBtn));

    // Without either affix's own seal, the first seal of the bag.
    items->DeleteItem(5);
    items->DeleteItem(7);
    Click(view.PutInBtn);
    ASSERT_NE(popup->tempItemVO, nullptr);
    EXPECT_EQ(popup->tempItemVO->index, 2);
    // Without any, the tip and the choice kept.
    items->DeleteItem(2);
    Click(view.PutInBtn);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"当前没有真义"}));

    // The seal list shows the bag's seals and ticks the one chosen; it stays open.
    Bag(3, kSealB);
    Bag(4, 105212);
    Bag(6, kSealA);
    popup->ChooseSuit(301);
    Click(view.AddSoulIndiaBtn);
    EXPECT_TRUE(Shown(view.SoulIndivListView));
    // Of the three items added, 105212 has subType 3 and is left out, which leaves slots 3 and 6.
    ASSERT_EQ(popup->SoulIndivVoList.size(), 2u);
    EXPECT_EQ(popup->SoulIndivVoList[0]->index, 3);
    PickSeal(6);
    EXPECT_TRUE(Shown(view.SoulIndivListView));
    EXPECT_EQ(popup->tempItemVO->index, 6);
    std::vector<bool> ticks;
    for (SoulIndivOperationItem* row : popup->SealRows()) ticks.push_back(Shown(row->Hook));
    EXPECT_EQ(ticks, (std::vector<bool>{false, true}));
    Click(view.CloseSoulIndiaBtn);
    EXPECT_FALSE(Shown(view.SoulIndivListView));
}

TEST_F(SoulStoneUpStageTest, AFullSuitShowsNoPointsAndRefusesTheFeed) {
    WearSuits();
    Points(301, 3, {20, 20});
    SoulStoneUpStageView& view = Open();
    EXPECT_EQ(Stars(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Parts(), (std::vector<std::string>{"角 ", "爪 "}));
    Click(view.AffixBtn);
    // A single click without a seal gives both tips: the feed reports the missing seal and still
    // goes on to report the full suit.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"当前没有真义", "该真义已经满级"}));
    // Earlier tips are dropped so that the next list holds only what the second feed says.
    PopTips::ResetForTests();
    Bag(14, kSealA);
    Click(view.PutInBtn);
    Click(view.AffixBtn);
    // The tip about the missing seal is gone, so a full suit still accepts a seal and only the
    // feed is refused.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"该真义已经满级"}));
}

TEST_F(SoulStoneUpStageTest, FeedingSendsTheSuitAndTheSealsBagIndexAndOnlyItsOwnAnswerRedraws) {
    Connect();
    WearSuits();
    // The first part has the fewest points, so put-in takes its seal, kSealA, from slot 14.
    Points(301, 0, {3, 4});
    Bag(14, kSealA);
    SoulStoneUpStageView& view = Open();
    Click(view.AffixBtn);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"当前没有真义"}));
    Click(view.PutInBtn);
    Click(view.AffixBtn);
    // The request names the seal by its bag index, 14, and not by its item id, 105301.
    EXPECT_EQ(Requests(1), (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x0A, 0xC8, 0x1B, 0x2D, 0x01, 0x00,
                                                       0x00, 0x0E, 0x00, 0x00, 0x00}}));
    // The server's 7101 came first; an answer for another suit changes nothing.
    Points(301, 1, {8, 4});
    Feed(&Message::SoulStoneMessage::SoulStoneSuitUpGradee, {0xAE, 0x02});  // 302
    // The model already holds 8 points and stage 1, so the old figures prove that neither the
    // model change nor the answer for 302 redrew the popup.
    EXPECT_EQ(Parts(), (std::vector<std::string>{"角 3/5", "爪 4/5"}));
    EXPECT_NE(popup->tempItemVO, nullptr);
    Feed(&Message::SoulStoneMessage::SoulStoneSuitUpGradee, {0xAD, 0x02});  // 301
    EXPECT_EQ(Parts(), (std::vector<std::string>{"角 8/10", "爪 4/10"}));
    EXPECT_EQ(Stars(), (std::vector<bool>{true, false, false}));
    // The chosen seal is dropped with the suit's own answer, so another feed needs a new choice.
    EXPECT_EQ(popup->tempItemVO, nullptr);
    // The redraw reaches the left list as well: the button of 301 lights its first star.
    EXPECT_TRUE(Shown(popup->ButtonOf(301)->LitStar(0)));
}

// Unlike the other tests, which call handlers directly, this one clicks by scene path, and reached
// tells whether the click arrived at the named object. Renaming or moving an object in the view
// breaks these paths.
TEST_F(SoulStoneUpStageTest, APlayersTapsReachTheHeadersTheSuitsTheSealsAndTheFeedButton) {
    Connect();
    WearSuits();
    Bag(14, kSealA);
    Open();
    Frame();
    const std::string at = "UIRoot/CanvasLayers/Game/SoulStoneUpStageView/";
    const std::string list = at + "Bg/LeftScrollView/Viewport/Content/";
    EXPECT_TRUE(host::UiDriver::Click(list + "LevelBtn2").reached);
    EXPECT_EQ(popup->suitId, 303);
    EXPECT_TRUE(host::UiDriver::Click(list + "LevelBtn1").reached);
    Frame();
    // Suit buttons carry the suit id in their object name, and seal rows carry the bag index, as
    // in SoulIndivOperationItem_14 below.
    EXPECT_TRUE(host::UiDriver::Click(list + "SuitCommponentBtn302").reached);
    EXPECT_EQ(popup->suitId, 302);
    EXPECT_TRUE(host::UiDriver::Click(list + "SuitCommponentBtn301").reached);
    EXPECT_TRUE(host::UiDriver::Click(at + "Bg/AddSoulIndiaBtn").reached);
    Frame();
    EXPECT_TRUE(
        host::UiDriver::Click(
            at + "SoulIndivListView/Scroll View/Viewport/Content/SoulIndivOperationItem_14/Btn_Select")
            .reached);
    EXPECT_TRUE(host::UiDriver::Click(at + "SoulIndivListView/CloseBtn1").reached);
    EXPECT_TRUE(host::UiDriver::Click(at + "Bg/AffixBtn").reached);
    // The taps end on suit 301 and slot 14, so the request must equal the one in the feeding test.
    EXPECT_EQ(Requests(1), (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x0A, 0xC8, 0x1B, 0x2D, 0x01, 0x00,
                                                       0x00, 0x0E, 0x00, 0x00, 0x00}}));
}

}  // namespace
}  // namespace soul_stone_up_stage_test
}  // namespace soulstone_test
