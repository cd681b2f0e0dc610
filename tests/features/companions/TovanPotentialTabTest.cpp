// The potential tab against a loopback realm: the slots and the grid of a companion, locks at
// their price in lock items, the checks before a study and the study request's bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/companions/model/HeroSkillPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/window/TovanSkillItem.h"
#include "features/companions/window/potential/TovanPotentialView.h"
#include "features/companions/window/potential/TovanPotentialViewMediator.h"
#include "features/items/model/ItemProxy.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "support/TestFolder.h"
#include "tests/core/data/NormalTables.h"
#include "ui/tips/PopTips.h"
#include "world/HeroFixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using N = NotificationConstant;
// Must stay the item named in SystemParam row 17 below, which sets the lock prices.
constexpr std::int32_t kLockItem = 200017;
// The book that teaches skill 3002, as its HeroSkill row says. It is the one book the tests put in
// the bag.
constexpr std::int32_t kBook = 300202;

// Keeps other traffic on the loopback connection out of the comparisons. The study request, 19131,
// lies inside this range.
bool IsCompanionRequest(std::int32_t id) { return id >= 19101 && id <= 19133; }

// Builds the tab with its own small tables, the two models and the mediator. A test first sets up
// the companion and the bag, then calls Open, and after that drives the mediator or the toggles
// and reads the widgets.
class TovanPotentialTabTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // mkdtemp replaces the six X characters in place, so the path has to be a writable string,
        // and it is stored in folder_ only after the call. A null result means no folder was made,
        // and the setup stops there.
        std::string pattern = (std::filesystem::temp_directory_path() / "potential_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        host::BundleRegistry::SetFolder(folder_);
        std::string error;
        // Quality 3 gets four slots and quality 4 gets two. Of the skills, 3004 alone is of
        // quality 4. Row 17 prices one, two and three locks at 1, 2 and 3 of item 200017. The
        // expected values in the tests below come from these rows, so change them together.
        ASSERT_TRUE(WriteNormalTableRows(
            {{"Hero", R"(<R id="1001" name="云中鹤" quality="3"/><R id="1002" name="铁掌僧" quality="4"/>)"},
             {"HeroTrain", R"(<R id="1" Reincarnation="0" Quality="3" Mlv="60" SkillSlot="4"/>)"
                           R"(<R id="2" Reincarnation="0" Quality="4" Mlv="60" SkillSlot="2"/>)"},
             {"HeroSkill",
              R"(<R id="3001" name="铁壁" quality="3" itemId="300201" descrip="减伤{0}" descripParam="ff0000|1|10|5"/>)"
              R"(<R id="3002" name="回春" quality="3" itemId="300202" descrip="回复"/>)"
              R"(<R id="3003" name="疾风" quality="3" itemId="300203" descrip="加速"/>)"
              R"(<R id="3004" name="金身" quality="4" itemId="300204" descrip="免伤"/>)"
              R"(<R id="3005" name="破军" quality="3" itemId="300205" descrip="破甲"/>)"},
             {"SystemParam", R"(<R id="17" param="200017|1,200017|2,200017|3"/>)"}},
            error))
            << error;
        facade.RegisterProxy(std::make_unique<TovanProxy>());
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterMediator(std::make_unique<TovanPotentialViewMediator>());
        tab = &host::GameObject::Create("TovanPotentialView").AddComponent<TovanPotentialView>();
    }
    // The loaded tables and the bundle registry are dropped before the folder they were set up
    // from is deleted.
    void TearDown() override {
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        HeroFixture::TearDown();
        test::RemoveTree(folder_);
    }

    TovanProxy& model() { return *TovanProxy::Current(); }
    TovanPotentialViewMediator& mediator() {
        return *facade.RetrieveMediator<TovanPotentialViewMediator>(TovanPotentialViewMediator::NAME);
    }
    // Companion 5001 of the window, with these passive skills.
    void Companion(std::int32_t templateId, std::vector<std::int32_t> passive) {
        // The list and the current companion share one record. The id is fixed at 5001, so a
        // second call in the same test needs the list cleared first, or two records would carry
        // the same id.
        auto vo = std::make_shared<TovanVO>();
        vo->id = 5001;
        vo->name = "云中鹤";
        vo->templateId = templateId;
        vo->lv = 3;
        vo->skillListB = std::move(passive);
        model().tovanVOList.push_back(vo);
        model().curTovanVO = vo;
    }
    // Adds a separate bag entry at the next index, counted from 1, and leaves an existing entry of
    // the same item as it is.
    void Put(std::int32_t itemId, std::int32_t num) {
        ItemProxy* items = ItemProxy::Current();
        auto item = std::make_shared<ItemVO>();
        item->itemId = itemId;
        item->num = num;
        item->index = static_cast<std::int32_t>(items->parcel_itemList.size()) + 1;
        items->parcel_itemList.push_back(std::move(item));
    }
    void Open() { facade.SendNotification(N::OPEN_TOVAN_POTENTIAL_VIEW, static_cast<BaseUIView*>(tab)); }
    // Selects slot `i` and taps the lock button.
    void Lock(std::size_t i) {
        // The toggle acts on the selected skill, so the tap must come first. Slot i has to hold a
        // skill: a tap on an empty slot keeps the earlier selection, and the toggle would then hit
        // that skill. A second call for the same slot unlocks it.
        mediator().OnSlotTap(*tab->skillInfoList[i]);
        mediator().LockToggle();
    }
    // The newest waiting tip, or an empty text when none waits.
    std::string LastTip() const { return PopTips::waiting().empty() ? "" : PopTips::waiting().back().text; }
    // Reads up to the marker, so an empty result means that no companion request was sent, not
    // that one is still on its way.
    std::vector<realm::Bytes> Sent() { return loopback.UntilMarker(&IsCompanionRequest); }

    TovanPotentialView* tab = nullptr;
    std::filesystem::path folder_;
};

TEST_F(TovanPotentialTabTest, TheSlotsShowTheSkillsThenOpenThenClosedAndTheFirstIsExplained) {
    Companion(1001, {3001, 3003});
    Open();
    ASSERT_EQ(tab->skillInfoList.size(), TovanPotentialView::kSlots);
    EXPECT_EQ(mediator().skillSlot, 4);
    EXPECT_EQ(tab->skillInfoList[0]->skillId, 3001);
    EXPECT_EQ(tab->skillInfoList[1]->skillId, 3003);
    // Two skills on four slots leave indexes 2 and 3 open, and the closed ones start at index 4.
    EXPECT_FALSE(tab->skillInfoList[2]->Lock->ActiveSelf()) << "an open empty slot";
    EXPECT_TRUE(tab->skillInfoList[4]->Lock->ActiveSelf()) << "beyond the quality's slots";
    EXPECT_EQ(mediator().curTovanSkillId, 3001);
    EXPECT_EQ(tab->txt_tovan_skillName->text, "铁壁");
    EXPECT_EQ(tab->txt_tovan_skillExplain->text, "减伤<color=#ff0000>25</color>");
    EXPECT_EQ(tab->txt_tovan_lockCount->text, "0/3");
    // Without locks the price is 0, yet owning none still shows in red. The colour alone does not
    // mean that a study is refused.
    EXPECT_EQ(tab->txt_itemCount->text, "<color=#ff0000>0</color>/0") << "no lock item owned";

    // An empty slot still reports its tap; it selects nothing.
    mediator().OnSlotTap(*tab->skillInfoList[2]);
    EXPECT_EQ(mediator().curTovanSkillId, 3001);
}

TEST_F(TovanPotentialTabTest, TheGridFollowsTheGradeToggledLastAndTheOwnedBooksFilter) {
    Companion(1001, {3001});
    Put(kBook, 1);
    Open();
    // Reads the mediator's list anew at each call, so the same lambda serves after every toggle.
    auto ids = [this] {
        std::vector<std::int32_t> shown;
        for (const HeroSkillPo* row : mediator().skillList) shown.push_back(row->id);
        return shown;
    };
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{3001, 3002, 3003, 3005}));
    EXPECT_EQ(mediator().curLearnSkillId, 3001) << "the first cell is picked";
    EXPECT_TRUE(tab->gb_alreadyLearn->ActiveSelf()) << "the companion has skill 3001";
    EXPECT_FALSE(tab->btn_learn->GetGameObject().ActiveSelf());

    // The grid shows one grade at a time: the four quality 3 skills give way to 3004, the single
    // one of quality 4.
    tab->tog_high->SetIsOn(true);
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{3004}));
    tab->tog_lower->SetIsOn(false);  // the state it reports does not count: it was changed last
    EXPECT_EQ(mediator().quality, 3);
    // Of the four quality 3 rows only 3002 has its book in the bag. The picked cell moves there
    // too, and since the companion lacks that skill the learn button appears.
    tab->showToggle->SetIsOn(true);
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{3002})) << "only the book the player owns";
    EXPECT_EQ(mediator().curItemId, kBook);
    EXPECT_TRUE(tab->btn_learn->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tab->btn_tuJing->GetGameObject().ActiveSelf());

    // Switching the high toggle off still makes it the one changed last, so the grid turns to
    // quality 4. The book of 3004 is not owned, and with the filter on nothing is left.
    tab->tog_high->SetIsOn(false);
    EXPECT_TRUE(mediator().skillList.empty()) << "no high-grade book owned";
    EXPECT_FALSE(tab->gb_have->ActiveSelf());
    EXPECT_TRUE(tab->gb_noHave->ActiveSelf());
}

TEST_F(TovanPotentialTabTest, LocksCostOneTwoThreeAndAFourthIsRefusedWhileUnlockingIsFree) {
    Companion(1001, {3001, 3002, 3003, 3005});
    // The price goes by the number of locks held and is not summed over them: the second lock asks
    // for 2 in all, not 1 + 2. Two items therefore cover two locks, and a third, which asks for 3,
    // is refused.
    Put(kLockItem, 2);
    Open();
    Lock(0);
    Lock(1);
    EXPECT_EQ(model().LockIdList, (std::vector<std::int32_t>{3001, 3002}));
    EXPECT_EQ(tab->txt_itemCount->text, "2/2");
    EXPECT_TRUE(mediator().isItemCountEnough);
    Lock(2);
    EXPECT_EQ(LastTip(), "锁定技能的道具不足！");
    EXPECT_EQ(model().LockIdList.size(), 2u);
    // The same tap and toggle now releases skill 3001, and the shown count falls from two to one.
    Lock(0);
    EXPECT_EQ(model().LockIdList, (std::vector<std::int32_t>{3002})) << "unlocking needs no item";
    EXPECT_EQ(tab->txt_tovan_lockCount->text, "1/3");

    Put(kLockItem, 5);
    Lock(0);
    Lock(2);
    // The list keeps the order of locking, not that of the slots: 3002 stayed from before, and
    // 3001 and 3003 were added behind it.
    EXPECT_EQ(model().LockIdList, (std::vector<std::int32_t>{3002, 3001, 3003}));
    // There are items enough by now, so this refusal comes from the limit of three and has its own
    // tip.
    Lock(3);
    EXPECT_EQ(LastTip(), "最多只能锁定三个技能！");
    EXPECT_EQ(model().LockIdList.size(), 3u);
    Lock(1);
    EXPECT_EQ(model().LockIdList, (std::vector<std::int32_t>{3001, 3003})) << "one of the three unlocks";

    // Another companion empties the locks.
    facade.SendNotification(N::UPDATE_TOVAN_INFO);
    EXPECT_TRUE(model().LockIdList.empty());
}

TEST_F(TovanPotentialTabTest, AStudyIsRefusedWithoutAFreeSlotOrLockItemsAndSentWithItsLocks) {
    // Quality 4 has two slots: two locks leave none.
    Companion(1002, {3001, 3003});
    // Three items more than cover the price of two locks, which is 2. The refusal below can
    // therefore come only from the slots: 2 slots less 2 locks leaves 0.
    Put(kLockItem, 3);
    Open();
    Lock(0);
    Lock(1);
    mediator().Study();
    EXPECT_EQ(LastTip(), "当前没有可用的技能格子!");
    EXPECT_TRUE(Sent().empty());

    // A study without a lock needs no lock item.
    model().tovanVOList.clear();
    // Takes the lock items away as well, so the study that follows really runs with none in the
    // bag.
    ItemProxy::Current()->parcel_itemList.clear();
    Companion(1001, {3001});
    Put(kBook, 1);
    Open();
    EXPECT_EQ(tab->txt_itemCount->text, "<color=#ff0000>0</color>/0");
    // Narrows the grid to the owned book, which makes 3002 the picked skill for the study.
    tab->showToggle->SetIsOn(true);
    mediator().Study();
    // The fields are little-endian: the request id 19131 (BB 4A), the companion 5001 in eight
    // bytes (89 13 and six zeros), the skill 3002 in four (BA 0B 00 00), and one byte for the
    // number of locks, here 0.
    EXPECT_EQ(Sent(),
              (std::vector<realm::Bytes>{{0xBB, 0x4A, 0x89, 0x13, 0, 0, 0, 0, 0, 0, 0xBA, 0x0B, 0, 0, 0}}));
}

TEST_F(TovanPotentialTabTest, TheStudyOf3002WithLock3001TravelsAsTheServerReadsIt) {
    Companion(1001, {3001});
    Put(kBook, 1);
    Put(kLockItem, 1);
    Open();
    Lock(0);
    tab->showToggle->SetIsOn(true);
    // The request below carries this id, so a wrong pick should end the test here and not show up
    // as a byte mismatch.
    ASSERT_EQ(mediator().curLearnSkillId, 3002);
    mediator().Study();
    // Called for its waiting alone: once the marker has arrived, the study request is in the raw
    // stream too.
    Sent();
    const Bytes stream = loopback.server.ReceivedStream();
    // The four leading bytes are the length, big-endian and without themselves: 2 + 8 + 4 + 1 + 4
    // = 19, or 0x13. After the lock count of 1 comes the locked skill 3001 in four bytes (B9 0B 00
    // 00).
    const Bytes expected = {0x00, 0x00, 0x00, 0x13, 0xBB, 0x4A, 0x89, 0x13, 0x00, 0x00, 0x00, 0x00,
                            0x00, 0x00, 0xBA, 0x0B, 0x00, 0x00, 0x01, 0xB9, 0x0B, 0x00, 0x00};
    // Searches for the frame within the stream, since other frames may stand before or after it.
    EXPECT_NE(std::search(stream.begin(), stream.end(), expected.begin(), expected.end()), stream.end());

    // The reply's success empties the locks and redraws.
    facade.SendNotification(N::UPDATE_TOVAN_STUDYSKILL_SUCCESSED);
    EXPECT_TRUE(model().LockIdList.empty());
    EXPECT_EQ(tab->txt_tovan_lockCount->text, "0/3");
}

TEST(TovanPotentialTexts, TheLockCostsReadEachEntryAndTheFirstNamesTheItem) {
    struct Case {
        const char* param;
        std::vector<std::int32_t> counts;
        std::int32_t item;
    } cases[] = {
        {"200017|1,200017|2,200017|3", {1, 2, 3}, 200017},
        {"", {}, 0},
        {"x|1,200017|y", {1, 0}, 0},
        {"200017", {0}, 200017},
    };
    // An unreadable number counts as 0 and keeps its place: in "x|1,200017|y" the counts are 1 and
    // 0. The item stays 0 there because the first entry alone names it, even though the second one
    // is readable. An entry without a bar names the item at a count of 0.
    for (const Case& c : cases) {
        const auto costs = TovanPotentialViewMediator::LockCostsOf(c.param);
        EXPECT_EQ(costs.counts, c.counts) << c.param;
        EXPECT_EQ(costs.itemId, c.item) << c.param;
    }
}

TEST(TovanPotentialTexts, TheBoneKindIsWorkedOutInWholeNumbersCutTowardZero) {
    // Where single precision and whole numbers part: a sum that crosses zero, a figure past 2^24
    // and a number that is no whole one.
    struct Case {
        const char* param;
        std::int32_t bone;
        const char* explained;
    } cases[] = {
        {"ff0000|4|12000|7", 250, "加<color=#ff0000>307</color>"},
        {"ff0000|4|12345|-310", 251, "加<color=#ff0000>-1</color>"},
        {"ff0000|4|1000001|1", 200000, "加<color=#ff0000>20000021</color>"},
        {"ff0000|4|12000|0.6", 250, "加<color=#ff0000></color>"},
    };
    // The figure is the first number times the bone over 10000, plus the second: 12000 x 250 /
    // 10000 + 7 = 307. The quotient is cut before the addition: 12345 x 251 / 10000 becomes 309,
    // and less 310 gives -1, where cutting at the end would give 0. In the third case the product
    // is 200000200000, beyond int32. A second number of 0.6 leaves the figure empty.
    TovanVO vo;
    vo.lv = 1;
    for (const Case& c : cases) {
        HeroSkillPo row;
        row.descrip = "加{0}";
        row.descripParam = c.param;
        vo.bone = c.bone;
        // Twice the assigned value, so reading the wrong field would show: the first case would
        // then give 607, not 307.
        vo.real_bone = c.bone * 2;  // the assigned points count, not the real ones
        EXPECT_EQ(TovanPotentialViewMediator::ExpandedDescription(row, vo).value_or("none"), c.explained)
            << c.param;
    }
}

}  // namespace
