// The codex: the suits folded by rank, the opening with and without a suit, the scroll to a suit
// of a long rank, the stars, the parts with their held marks and the skills of each stage.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoulStoneScreensFixture.h"
#include "features/soulstone/model/SoulStoneRecords.h"
#include "features/soulstone/model/SoulStoneSuitPo.h"
#include "features/soulstone/pokedex/SoulStonePokedexMediator.h"
#include "features/soulstone/pokedex/SoulStonePokedexView.h"
#include "features/soulstone/suits/SuitCommponentBtn.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"

namespace soulstone_screens_test {
namespace {

// Every row names every column: the table takes its columns from its first row.
// Rank 1: suit 301 of three parts, with four stage groups of skills, and 302 of one part whose
// skills are not in four groups; rank 2: suits 401 to 408 of one part; rank 3: suit 501 of four.
std::string Suits() {
    // Commas part the stages and bars part the skills within one: "11|12,13|14|15,16,17" is {11,
    // 12}, {13, 14, 15}, {16}, {17}. Suit 301 carries them on its part 1 row alone, and that row
    // stands second, so neither the skills nor the part order can be taken from the first row met.
    std::string rows =
        R"(<R id="3002" suitid="301" suitname="青龙" partsNumber="3" partsid="2" partsname="爪" rank="1" icon="suit_301" suitPassiveSkillId="" battlePower="1|2|3|4"/>)"
        R"(<R id="3001" suitid="301" suitname="青龙" partsNumber="3" partsid="1" partsname="角" rank="1" icon="suit_301" suitPassiveSkillId="11|12,13|14|15,16,17" battlePower="1|2|3|4"/>)"
        R"(<R id="3003" suitid="301" suitname="青龙" partsNumber="3" partsid="3" partsname="鳞" rank="1" icon="suit_301" suitPassiveSkillId="" battlePower="1|2|3|4"/>)"
        R"(<R id="3010" suitid="302" suitname="白虎" partsNumber="1" partsid="1" partsname="牙" rank="1" icon="suit_302" suitPassiveSkillId="1,2,3" battlePower="1|2|3|4"/>)";
    // Gives row ids 4010 to 4080 for suits 401 to 408. Eight entries make rank 2 long enough for
    // the scroll position to matter.
    for (int s = 1; s <= 8; ++s)
        rows += "<R id=\"40" + std::to_string(s) + "0\" suitid=\"40" + std::to_string(s) +
                "\" suitname=\"玄武" + std::to_string(s) +
                "\" partsNumber=\"1\" partsid=\"1\" partsname=\"甲\" rank=\"2\" icon=\"suit_4\" "
                "suitPassiveSkillId=\"11,11,11,11\" battlePower=\"1|2|3|4\"/>";
    // Row ids 5001 to 5004 end in the part number, which makes the affix ids worn in the star test
    // easy to match to parts.
    for (int p = 1; p <= 4; ++p)
        rows +=
            "<R id=\"500" + std::to_string(p) +
            "\" suitid=\"501\" suitname=\"朱雀\" partsNumber=\"4\" partsid=\"" + std::to_string(p) +
            "\" partsname=\"羽" + std::to_string(p) +
            "\" rank=\"3\" icon=\"suit_501\" suitPassiveSkillId=\"11,12,13,14\" battlePower=\"1|2|3|4\"/>";
    return R(rows);
}

class SoulStonePokedexTest : public SoulStoneScreensTest {
protected:
    // The tables are written before the facade is built. The suit rows replace the fixture's empty
    // table, while PassiveSkill is an extra table the fixture does not write by itself.
    void SetUp() override {
        SoulStoneScreensTest::SetUp();
        std::string skills;
        // Covers the skill ids of suits 301, 401 to 408 and 501. Ids 1 to 3 of suit 302 have no
        // row here.
        for (int id = 11; id <= 17; ++id)
            skills += "<R id=\"" + std::to_string(id) + "\" name=\"技" + std::to_string(id) +
                      "\" descrip=\"效果" + std::to_string(id) + "\"/>";
        UseTables({{"SoulStoneSuit", Suits()}, {"PassiveSkill", R(skills)}});
        Build([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<SoulStonePokedexMediator>());
        });
    }
    SoulStonePokedexMediator& Codex() {
        return *dynamic_cast<SoulStonePokedexMediator*>(
            facade->RetrieveMediator(SoulStonePokedexMediator::NAME));
    }
    // An empty body asks for no particular suit; otherwise the body holds a std::int32_t suit id,
    // which callers spell out because std::any keeps the exact type. The wait matters for the
    // first opening, since later ones find the view already there. The result can be null after a
    // failed wait, so tests assert it before use.
    SoulStonePokedexView* Open(std::any body = {}) {
        Say(N::OPEN_SOULSTONE_POKEDEX, std::move(body));
        EXPECT_TRUE(FramesUntil([&] { return Codex().view() != nullptr; }));
        return Codex().view();
    }
    // Reads each entry's own active flag, in list order, so the result also checks how the suits
    // are sorted.
    std::vector<std::int32_t> ShownSuits() const {
        std::vector<std::int32_t> shown;
        for (const SuitCommponentBtn* entry : Codex().SuitList)
            if (entry->GetGameObject().ActiveSelf()) shown.push_back(entry->SuitId);
        return shown;
    }
    // Returns a list and not one id, so that a mark left behind on an earlier entry would show up.
    std::vector<std::int32_t> MarkedSuits() const {
        std::vector<std::int32_t> marked;
        for (const SuitCommponentBtn* entry : Codex().SuitList)
            if (entry->Select->ActiveSelf()) marked.push_back(entry->SuitId);
        return marked;
    }
    SoulStonePokedexMediator& Codex() const {
        return *dynamic_cast<SoulStonePokedexMediator*>(
            facade->RetrieveMediator(SoulStonePokedexMediator::NAME));
    }
    // Takes the rank counted from 1, while ArrowList counts from 0; the turn is in degrees.
    float ArrowTurn(std::size_t rank) const {
        return Codex().view()->ArrowList[rank - 1]->GetTransform().LocalEulerAngles().z;
    }
    // Puts a stone at a worn index, 4001 or above. The affixes are row ids of the suit table, one
    // per part, not suit ids: 3002 is part 2 of suit 301.
    void Wear(std::int32_t index, std::vector<std::int32_t> affixes) {
        ItemVOPtr stone = Stone(index, 520001, {});
        stone->soulStoneSuitAffixList = std::move(affixes);
    }
    float SkillHeight() const {
        return Codex().view()->SuitAttrRect->GetComponent<host::RectTransform>()->SizeDelta().y;
    }
};

TEST_F(SoulStonePokedexTest, OpeningWithoutASuitUnfoldsRankOneAndAHeaderPressFoldsItKeepingTheDetail) {
    SoulStonePokedexView* codex = Open();
    ASSERT_NE(codex, nullptr);
    // One entry per suit, not per part row: 2 + 8 + 1 = 11 from 16 rows.
    ASSERT_EQ(Codex().SuitList.size(), 11u);
    EXPECT_EQ(Codex().listRank2.size(), 8u);
    EXPECT_EQ(ShownSuits(), (std::vector<std::int32_t>{301, 302}));
    EXPECT_EQ(MarkedSuits(), (std::vector<std::int32_t>{301}));
    EXPECT_EQ(Codex().suitId, 301);
    EXPECT_EQ(codex->SuitName->text, "青龙");
    EXPECT_EQ(codex->SuitIcon->sprite.name, "suit_301");
    // The headers lead their entries in the list.
    EXPECT_EQ(codex->RankBtn1->GetGameObject().GetSiblingIndex(), 0);
    // Header 1 and its two entries fill places 0 to 2, so header 2 stands at 3; its eight entries
    // then put header 3 at 12. Folded entries keep their places.
    EXPECT_EQ(codex->RankBtn2->GetGameObject().GetSiblingIndex(), 3);
    EXPECT_EQ(codex->RankBtn3->GetGameObject().GetSiblingIndex(), 12);
    Frames(20);  // past the half second of the turn
    EXPECT_NEAR(ArrowTurn(1), 180.0f, 0.5f);
    EXPECT_NEAR(ArrowTurn(2), 0.0f, 0.5f);

    Press(codex->RankBtn1);
    Frames(20);
    EXPECT_TRUE(ShownSuits().empty());
    EXPECT_TRUE(MarkedSuits().empty());
    EXPECT_EQ(Codex().suitId, 301) << "the detail stays";
    EXPECT_NEAR(std::abs(ArrowTurn(1)), 0.0f, 0.5f);
}

TEST_F(SoulStonePokedexTest, ASuitFromOutsideUnfoldsItsRankAndScrollsToItsPlace) {
    SoulStonePokedexView* codex = Open(std::int32_t{405});
    ASSERT_NE(codex, nullptr);
    EXPECT_EQ(ShownSuits(), (std::vector<std::int32_t>{401, 402, 403, 404, 405, 406, 407, 408}));
    EXPECT_EQ(MarkedSuits(), (std::vector<std::int32_t>{405}));
    EXPECT_EQ(codex->SuitName->text, "玄武5");
    // 405 is at index 4 of its rank, and the divisor is the number of entries beyond three.
    EXPECT_FLOAT_EQ(codex->LeftScrollView->NormalizedPosition().y, 0.2f) << "1 - 4 / (8 - 3)";

    // Three or fewer in the rank: the list stays at the top.
    Open(std::int32_t{302});
    EXPECT_EQ(ShownSuits(), (std::vector<std::int32_t>{301, 302}));
    EXPECT_FLOAT_EQ(codex->LeftScrollView->NormalizedPosition().y, 1.0f);

    // The same suit again redraws its detail although its entry is marked already.
    codex->SuitName->text = "";
    Open(std::int32_t{302});
    EXPECT_EQ(codex->SuitName->text, "白虎");
    // A suit the codex does not know opens as no suit.
    Open(std::int32_t{999});
    // Suit 302 was marked just before, so the mark on 301 shows that the codex returned to its
    // default and did not keep the last suit.
    EXPECT_EQ(MarkedSuits(), (std::vector<std::int32_t>{301}));
}

TEST_F(SoulStonePokedexTest, StarsLightForACompleteSuitAndThePartsShowWhatTheWornStonesCarry) {
    Wear(4001, {3001, 3002});
    // Part 3 of suit 301 comes from this second stone, so completeness has to be gathered over all
    // worn stones. For suit 501 the stone brings two parts of four.
    Wear(4002, {3003, 5002, 5004});
    Model().StageRecordOf(301)->Stage = 2;
    // Both suits get the same stage, which leaves completeness as the difference that decides the
    // stars.
    Model().StageRecordOf(501)->Stage = 2;
    SoulStonePokedexView* codex = Open(std::int32_t{301});
    ASSERT_NE(codex, nullptr);
    EXPECT_TRUE(codex->StarList[0]->ActiveSelf());
    EXPECT_TRUE(codex->StarList[1]->ActiveSelf());
    EXPECT_FALSE(codex->StarList[2]->ActiveSelf());

    Open(std::int32_t{501});  // incomplete at stage 2
    for (host::GameObject* star : codex->StarList) EXPECT_FALSE(star->ActiveSelf());
    std::vector<std::string> names;
    std::vector<bool> held;
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(codex->CommponentList[i]->ActiveSelf());
        names.push_back(SoulStonePokedexView::PartText(*codex->CommponentList[i]).text);
        held.push_back(SoulStonePokedexView::HeldMark(*codex->CommponentList[i]).ActiveSelf());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"朱雀·羽1", "朱雀·羽2", "朱雀·羽3", "朱雀·羽4"}));
    // Rows 5002 and 5004 are worn, hence the marks at indices 1 and 3.
    EXPECT_EQ(held, (std::vector<bool>{false, true, false, true}));
    // Slots past the suit's part count are hidden.
    EXPECT_FALSE(codex->CommponentList[4]->ActiveSelf());
    EXPECT_FALSE(codex->CommponentList[5]->ActiveSelf());
}

TEST_F(SoulStonePokedexTest, EachStageListsItsSkillsAndSizesTheSkillArea) {
    SoulStonePokedexView* codex = Open(std::int32_t{301});
    ASSERT_NE(codex, nullptr);
    EXPECT_TRUE(codex->ToggleList[0]->IsOn());
    EXPECT_EQ(codex->SuitAttrText->text, "效果11\n效果12\n");
    // The height is 15 plus 27 for each skill line: two lines give 15 + 54 = 69, three give 96,
    // and none leaves 15.
    EXPECT_FLOAT_EQ(SkillHeight(), 69.0f);
    codex->ToggleList[1]->SetIsOn(true);
    EXPECT_EQ(codex->SuitAttrText->text, "效果13\n效果14\n效果15\n");
    EXPECT_FLOAT_EQ(SkillHeight(), 96.0f);
    // A toggle also reports being switched off, and that report must not redraw the text.
    codex->ToggleList[1]->SetIsOn(false);
    EXPECT_EQ(codex->SuitAttrText->text, "效果13\n效果14\n效果15\n") << "switching off shows nothing else";

    // Without four stage groups every stage is empty.
    Open(std::int32_t{302});
    // The text of suit 301 must be cleared here, not left over: "1,2,3" makes three groups, not
    // the four needed.
    EXPECT_EQ(codex->SuitAttrText->text, "");
    EXPECT_FLOAT_EQ(SkillHeight(), 15.0f);
    codex->ToggleList[3]->SetIsOn(true);
    EXPECT_EQ(codex->SuitAttrText->text, "");
}

TEST_F(SoulStonePokedexTest, ClosingHidesTheCodexAndANewLoginBuildsItsEntriesOnceAgain) {
    SoulStonePokedexView* codex = Open();
    ASSERT_NE(codex, nullptr);
    Press(codex->CloseBtn);
    EXPECT_FALSE(codex->GetGameObject().ActiveSelf());
    // Press calls the click handler directly, so the button answers although its view is hidden.
    Press(codex->SpriteBtn);
    EXPECT_EQ(Count(N::ELFVIEW_OPEN), 1);
    // Closing hides the view without destroying it, so reopening returns the same pointer.
    EXPECT_EQ(Open(), codex);
    EXPECT_TRUE(codex->GetGameObject().ActiveSelf());

    // Reset drops the mediator's state while the view lives on, so the next opening has to fill
    // the same parent anew.
    Codex().Reset();
    EXPECT_EQ(Codex().suitId, 0);
    EXPECT_TRUE(Codex().SuitList.empty());
    Open();
    Frames(2);  // the old entries go at the end of the frame
    std::size_t entries = 0;
    // Counted by name because the rank headers are children of the same parent. Entries left from
    // before the reset would push the count above 11.
    for (std::size_t i = 0; i < codex->LeftSuitParent->ChildCount(); ++i)
        entries += codex->LeftSuitParent->GetChild(i).Name() == "SuitCommponentBtn";
    EXPECT_EQ(entries, 11u);
    EXPECT_EQ(Codex().SuitList.size(), 11u);
    EXPECT_EQ(MarkedSuits(), (std::vector<std::int32_t>{301}));
}

}  // namespace
}  // namespace soulstone_screens_test
