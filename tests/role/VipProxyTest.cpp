// The VIP level from the VIP experience, the level records and the VIP checks with their tips.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "RoleTestSupport.h"
#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "role/VipProxy.h"
#include "ui/tips/PopTips.h"

namespace {

// Runs the proxy on small VIP tables. A test writes its table first, then calls CreateConfigs if
// it needs the level records, and sets the level through an experience answer.
class VipProxyTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{NotificationConstant::OnUpdateVipInfo});
        capture->RegisterProxy(std::make_unique<VipProxy>());
        vip = capture->RetrieveProxy<VipProxy>();
    }
    void TearDown() override {
        // The proxy belongs to the capture, so vip is dead after this line.
        capture.reset();
        RoleTestBase::TearDown();
    }
    void ThreeLevels() {
        // A row's exp is what it takes to leave that level, not a running total: level 1 starts at
        // 100, level 2 at 300, and the last row is used up at 600.
        WriteTables({{"Vip", Records(R"(<R id="1" level="0" exp="100"/>)"
                                     R"(<R id="2" level="1" exp="200"/>)"
                                     R"(<R id="3" level="2" exp="300"/>)")}});
    }
    // One-key strengthening first at 3, then 5; quick gems held at 1 without the grant, granted at
    // 4; bag cells grow 10, 5, 20; the mall limit of item 5001 grows at 2 and 4; the one-yuan
    // voucher opens at 4.
    void SixLevels() {
        // Entries are split by commas and their fields by bars: "14|10,3|5001|2" is function 14
        // with 10 and function 3 for item 5001 with 2. The last row's exp of 0 does not matter to
        // AtLevel(5), since 50 already fills the five rows before it.
        WriteTables({{"Vip", Records(R"(<R id="1" level="0" exp="10" function=""/>)"
                                     R"(<R id="2" level="1" exp="10" function="2|0"/>)"
                                     R"(<R id="3" level="2" exp="10" function="14|10,3|5001|2"/>)"
                                     R"(<R id="4" level="3" exp="10" function="1|1,14|5"/>)"
                                     R"(<R id="5" level="4" exp="10" function="3|5001|6,4|1,2|1"/>)"
                                     R"(<R id="6" level="5" exp="0" function="1|1,14|20,4|0"/>)")}});
    }
    // Experience that lands exactly on a level of SixLevels.
    void AtLevel(int level) { vip->OnResponseVipInfo(10 * level); }
    std::vector<std::string> Tips() const {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    // Builds the expected tip from the same localized text, with the level in place of {0}. A text
    // without the mark is returned unchanged.
    static std::string Alert(int level) {
        std::string text = LocalizationText::GetText("vipalert");
        if (const auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(level));
        return text;
    }

    std::unique_ptr<NotificationCapture> capture;
    VipProxy* vip = nullptr;
};

TEST_F(VipProxyTest, TheLevelFollowsTheExperienceThroughTheRows) {
    ThreeLevels();
    EXPECT_EQ(vip->CurrentLevel(), 0) << "before the first VIP information";
    struct Case {
        int exp, level, lvExp;
    } cases[] = {
        {0, 0, 0},     {99, 0, 99},          {100, 1, 0},
        {250, 1, 150}, {299, 1, 199},        {300, 2, 0},
        {599, 2, 299}, {600, 2, 2147483647}, {2147483647, 2, 2147483647},
    };
    // LvExp is the rest above the level's start: 250 less the 100 of level 0 leaves 150 at level
    // 1. From 600 on there is no next level, so the level stays 2 and LvExp is the largest int.
    for (const Case& c : cases) {
        vip->OnResponseVipInfo(c.exp);
        EXPECT_EQ(vip->CurrentLevel(), c.level) << c.exp;
        EXPECT_EQ(vip->LvExp(), c.lvExp) << c.exp;
    }
    // Each answer raises one update, including those that leave the level where it was.
    EXPECT_EQ(capture->Heard().size(), std::size(cases));
}

TEST_F(VipProxyTest, ARecordReadsItsFunctionsAndGiftEntries) {
    WriteTables(
        {{"Vip",
          Records(R"(<R id="1" level="0" exp="10" present="" function=""/>)"
                  R"(<R id="2" level="1" exp="10" present="30001|2,30002|1" function="1|1,3|5001|4,10|2"/>)"
                  R"(<R id="3" level="2" exp="10" function="1"/>)"
                  R"(<R id="4" level="3" exp="10" function="1|x"/>)")}});
    // The argument is a level, not a row id: level 0 is row 1. An empty gift text gives no list at
    // all rather than an empty one.
    const VipSVO first(0);
    EXPECT_TRUE(first.funs.empty());
    EXPECT_FALSE(first.ParsePackages().has_value());

    const VipSVO second(1);
    ASSERT_EQ(second.funs.size(), 3u);
    EXPECT_EQ(second.funs[1].func, 3);
    EXPECT_EQ(second.funs[1].param0, 5001);
    EXPECT_EQ(second.funs[1].param1, 4);
    // The entry "10|2" has its 2 in param0, and that is the count GetOpenFunState answers below.
    // With an item id, param0 must match the item and param1 is the answer: 4 for 5001.
    EXPECT_EQ(second.funs[2].param1, 0) << "two fields leave param1 0";
    EXPECT_EQ(second.ParsePackages(), (std::vector<std::string>{"30001|2", "30002|1"}));
    EXPECT_TRUE(second.ContainKeyItemId(3, 5001));
    EXPECT_FALSE(second.ContainKeyItemId(3, 5002));
    int addNum = -1;
    EXPECT_TRUE(second.GetOpenFunState(10, addNum));
    EXPECT_EQ(addNum, 2);
    EXPECT_TRUE(second.GetOpenFunState(3, 5001, addNum));
    EXPECT_EQ(addNum, 4);
    EXPECT_FALSE(second.GetOpenFunState(14, addNum));
    // A miss overwrites the output with 0, so callers cannot keep an earlier value in it by
    // accident.
    EXPECT_EQ(addNum, 0);
    EXPECT_TRUE(second.GetOpenFunState(1));

    // The constructor parses the function text, so a malformed entry fails here and not at a later
    // check.
    EXPECT_THROW(VipSVO{2}, std::invalid_argument) << "an entry of one field";
    EXPECT_THROW(VipSVO{3}, std::invalid_argument) << "a field that is no number";
    try {
        VipSVO missing(9);
        FAIL() << "made a level the table lacks";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "config error");
    }
}

TEST_F(VipProxyTest, AYesNoCheckLooksAtTheFirstLevelThatHoldsIt) {
    SixLevels();
    // The checks search the level records made here, so the table has to be written before this
    // call.
    vip->CreateConfigs();
    AtLevel(2);
    EXPECT_FALSE(vip->VipDetect(1, false)) << "first held at level 3";
    EXPECT_TRUE(Tips().empty());
    EXPECT_FALSE(vip->VipDetect(1, true));
    EXPECT_EQ(Tips(), (std::vector<std::string>{Alert(3), Alert(5)})) << "one tip per granting level above 2";
    // Level 3 grants the function itself, so asking with tips on adds none; the count at the end
    // of the test is still 2.
    AtLevel(3);
    EXPECT_TRUE(vip->VipDetect(1, true));
    AtLevel(5);
    // Function 2 is "2|0" at level 1 and "2|1" at level 4. The search stops at the first, so level
    // 5 gets no.
    EXPECT_FALSE(vip->VipDetect(2, false)) << "the first level's entry has 0, whatever level 4 grants";
    EXPECT_FALSE(vip->VipDetect(7, true)) << "no level holds it: no tip";
    EXPECT_EQ(Tips().size(), 2u);
}

TEST_F(VipProxyTest, CountAndItemChecksAnswerTheLargestValueUpToTheCurrentLevel) {
    SixLevels();
    vip->CreateConfigs();
    int addNum = -1;
    AtLevel(1);
    EXPECT_FALSE(vip->VipDetect(14, addNum, false));
    EXPECT_EQ(addNum, 0);
    AtLevel(3);
    EXPECT_TRUE(vip->VipDetect(14, addNum, false));
    EXPECT_EQ(addNum, 10) << "level 2's 10 beats level 3's own 5";
    AtLevel(5);
    // The answer is the maximum over the levels reached, not a sum: of 10, 5 and 20 it is 20.
    EXPECT_TRUE(vip->VipDetect(14, addNum, false));
    EXPECT_EQ(addNum, 20);
    EXPECT_FALSE(vip->VipDetect(1, addNum, true)) << "not a count function";
    EXPECT_TRUE(Tips().empty());

    AtLevel(1);
    EXPECT_FALSE(vip->VipDetect(3, 5001, addNum, true));
    // Tips go to the levels above the current one that raise the item's limit, here 2 and 4.
    EXPECT_EQ(Tips(), (std::vector<std::string>{Alert(2), Alert(4)}));
    AtLevel(3);
    // Level 3 has no entry for item 5001; the 2 carries over from level 2.
    EXPECT_TRUE(vip->VipDetect(3, 5001, addNum, false));
    EXPECT_EQ(addNum, 2);
    AtLevel(4);
    EXPECT_TRUE(vip->VipDetect(3, 5001, addNum, false));
    EXPECT_EQ(addNum, 6);
    EXPECT_FALSE(vip->VipDetect(3, 5002, addNum, false));
    EXPECT_EQ(addNum, 0);
}

TEST_F(VipProxyTest, AVoucherOpensAtTheFirstLevelWithAPositiveParameter) {
    SixLevels();
    vip->CreateConfigs();
    AtLevel(3);
    EXPECT_FALSE(vip->VipDetect2(4, true));
    EXPECT_EQ(Tips(), (std::vector<std::string>{Alert(4)})) << "level 5's entry has 0";
    AtLevel(4);
    EXPECT_TRUE(vip->VipDetect2(4, false));
    EXPECT_FALSE(vip->VipDetect2(14, false)) << "not a voucher";
}

TEST_F(VipProxyTest, BoughtLevelsAreMarkedAndTheResetKeepsOnlyTheirTexts) {
    SixLevels();
    vip->CreateConfigs();
    // "x" is no number and level 9 does not exist. Both are passed over without an error, and the
    // whole answer raises one update.
    vip->OnResponseVipBuyState({"1", "3", "x", "9"});
    EXPECT_EQ(capture->Heard().size(), 1u);
    EXPECT_TRUE(vip->FindVipSvoByLevel(1)->BuyState);
    EXPECT_FALSE(vip->FindVipSvoByLevel(2)->BuyState);
    EXPECT_TRUE(vip->FindVipSvoByLevel(3)->BuyState);

    AtLevel(2);
    vip->Reset();
    EXPECT_TRUE(vip->VipConfigs().empty());
    EXPECT_EQ(vip->CurrentLevel(), 0);
    // Reset drops the records and the level but keeps the texts as received, even the two that
    // marked nothing.
    EXPECT_EQ(vip->StateB(), (std::vector<std::string>{"1", "3", "x", "9"}));
    vip->CreateConfigs();
    EXPECT_FALSE(vip->FindVipSvoByLevel(1)->BuyState) << "new records start unbought";
}

TEST_F(VipProxyTest, ABuyAboveTheCurrentLevelOnlyTips) {
    SixLevels();
    // The level is worked out without CreateConfigs, as in the first test. Level 3 is one above
    // it, so the request ends in a tip.
    AtLevel(2);
    vip->RequestBuy(3);
    EXPECT_EQ(Tips(), (std::vector<std::string>{Alert(3)}));
}

}  // namespace
