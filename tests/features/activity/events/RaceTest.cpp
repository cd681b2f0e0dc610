// The race over its messages as literal bytes: the records and the current race, the start's
// answer, the checkpoint lookup, the best-records text, the race NPCs' menus and the finish panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ActivityEventsFixture.h"
#include "base/text/LocalizationText.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewMonsterPo.h"
#include "features/activity/race/ParkourFinishView.h"
#include "features/activity/race/ParkourNpcMenus.h"
#include "features/activity/race/RaceSceneSeams.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"
#include "world/SceneSeams.h"

namespace {

using namespace activity_test;

// The keys for which a real text is given. The tests below expect the other keys to come back as
// the key itself, so "Parkour_ckjl" in an expectation means that no text was found for it. In the
// two record formats {0} is the holder and {1} the best time.
constexpr const char* kTexts = R"(<?xml version="1.0" encoding="utf-8"?>
<Localization><Texts>
<TextKey name="GangSevenDays_zw"><CN>暂无</CN></TextKey>
<TextKey name="Parkour_ptsys"><CN>普通赛:{0} {1}</CN></TextKey>
<TextKey name="Parkour_dssys"><CN>大师赛:{0} {1}</CN></TextKey>
<TextKey name="Parkour_ptspjfzcncjdss"><CN>{0}分钟内完成可参加大师赛</CN></TextKey>
</Texts></Localization>)";

// 10200 with one normal record (start 1000, end 4600, checkpoint 1, finished, best 60 s by a
// holder whose name carries markup), then the current race: normal, rank 3, the reward.
const Bytes kFinishedRace = Cat({{0xD8, 0x27, 0x01, 0x00, 0x01, 0xE8, 0x07, 0xF8, 0x23, 0x01, 0x02},
                                 Str("<b>飞</b>"),
                                 {0x3C, 0x01, 0x03},
                                 Str("100014|150,200011|3")});

// 10200 of one record of the type at the checkpoint index, running, and the current race.
Bytes Running(std::uint8_t type, std::uint8_t idx) {
    // Bytes in order: the id 0x27D8 = 10200 low byte first, a 16-bit count of 1, then the record's
    // type, start 1, end 0, checkpoint index, status 1, empty holder and best time 0. The current
    // race follows with the same type, rank 0 and an empty reward, so the record and the race
    // match in type and the checkpoint lookup can join them.
    return Cat({{0xD8, 0x27, 0x01, 0x00, type, 0x01, 0x00, idx, 0x01}, Str(""), {0x00, type, 0x00}, Str("")});
}

// Adds the race's texts and two ways to reach a finished race to the shared activity fixture: Feed
// with kFinishedRace goes through the decoder, Finished sets the model directly and so lets a test
// choose the type, the duration and the reward.
class RaceTest : public ActivityEventsTest {
protected:
    // The text table and the tips are static and outlive a test object, so both are reset here.
    // The text reset comes before the loader is assigned, so that nothing the reset does can undo
    // this test's loader.
    void SetUp() override {
        ActivityEventsTest::SetUp();
        LocalizationText::ResetForTests();
        // Ignores both arguments and gives the same table to whichever file is asked for.
        LocalizationText::loadSync = [](const std::string&,
                                        const std::string&) -> std::optional<std::string> {
            return std::string(kTexts);
        };
        PopTips::ResetForTests();
    }
    // The panel does not exist when the notification returns, so frames are run until the mediator
    // holds a view. The reference is good only while that view is open; ask again after closing
    // it.
    ParkourFinishView& OpenFinishPanel() {
        Say(N::PARKOUR_FINISH_VIEW_OPEN);
        EXPECT_TRUE(FramesUntil([&] { return Mediator<ParkourFinishViewMediator>().view() != nullptr; }));
        return *Mediator<ParkourFinishViewMediator>().view();
    }
    // The race as a 10200 would leave it: one normal record of that duration, the reward given.
    void Finished(std::int32_t type, std::int32_t duration, const std::string& reward) {
        // The start is fixed at 100, so the elapsed time is exactly the duration: 601 gives an end
        // of 701. Status 2 is the finished one, the rank is 7, and the holder and best time stay
        // empty.
        race->ResponeParkourInfo({ParkourInfoVO{type, 100, 100 + duration, 2, 2, "", 0}},
                                 ParkourVO{type, 7, reward});
        // Drops the refresh this raised, so that a later check hears nothing but its own step.
        Heard();
    }
};

// Pins the field order and the number format. Start and end take seven bits a byte, low part
// first: 0xE8 0x07 is 104 + 7 * 128 = 1000, and 0xF8 0x23 is 120 + 35 * 128 = 4600.
TEST_F(RaceTest, TheRecordsAndTheCurrentRaceReadInWireOrder) {
    Feed(kFinishedRace);
    ASSERT_TRUE(race->parkourInfoVOList.has_value());
    ASSERT_EQ(race->parkourInfoVOList->size(), 1u);
    const ParkourInfoVO& info = race->parkourInfoVOList->front();
    EXPECT_EQ(info.type, 1);
    EXPECT_EQ(info.startSec, 1000);
    EXPECT_EQ(info.endSec, 4600);
    EXPECT_EQ(info.idx, 1);
    EXPECT_EQ(info.status, 2);
    EXPECT_EQ(info.topRoleName, "<b>飞</b>");
    EXPECT_EQ(info.topSec, 60);
    ASSERT_TRUE(race->parkourVO.has_value());
    EXPECT_EQ(race->parkourVO->type, 1);
    EXPECT_EQ(race->parkourVO->rank, 3);
    EXPECT_EQ(race->parkourVO->reward, "100014|150,200011|3");
    EXPECT_TRUE(race->isParkourReward);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::PARKOUR_REFRESH_INFO});

    // No race: a record exists but nothing refreshes and no reward waits; the flag stays until
    // the panel is shown.
    race->isParkourReward = false;
    // A 16-bit count of 0, then type 0, rank 0 and an empty reward. The flag was lowered by hand
    // just before, so finding it still false shows that this message does not raise it.
    Feed(Cat({{0xD8, 0x27, 0x00, 0x00, 0x00, 0x00}, Str("")}));
    // The list is present but empty, unlike the state before the first message or after a logout,
    // where the optional itself has no value.
    EXPECT_TRUE(race->parkourInfoVOList->empty());
    EXPECT_EQ(race->parkourVO->type, 0);
    EXPECT_FALSE(race->isParkourReward);
    EXPECT_EQ(Heard(), std::vector<std::string>{});
}

TEST_F(RaceTest, ALogoutForgetsTheRecordsAndTheRaceButKeepsTheOpenAndRewardFlags) {
    Feed(kFinishedRace);
    // Both flags must be true before the reset; otherwise the last two checks could not tell a
    // kept flag from one that was never set.
    race->SetOpen(true);
    ASSERT_TRUE(race->isParkourReward);
    DataModelManager::ResetDataModel();
    EXPECT_FALSE(race->parkourInfoVOList.has_value());
    EXPECT_FALSE(race->parkourVO.has_value());
    // The lookup has neither records nor a race to go by now and must answer null instead of
    // reading them.
    EXPECT_EQ(race->GetParkourNpcInfo(), nullptr);
    EXPECT_TRUE(race->isOpen);
    EXPECT_TRUE(race->isParkourReward);
}

TEST_F(RaceTest, AStartAnsweredOneWalksTheHeroToTheCheckpointOfParameter131) {
    // The walk needs a target: the current race of type 1 and its record at index 0 lead to NPC
    // 9001. The refresh this message raises is dropped on the next line.
    Feed(Running(1, 0));
    Heard();
    // 0x27D9 = 10201 with the answer 0; the same message with 1 follows and is the one that starts
    // the walk.
    Feed({0xD9, 0x27, 0x00});
    EXPECT_EQ(Heard(), std::vector<std::string>{}) << "a refused start leaves the player where they are";
    Feed({0xD9, 0x27, 0x01});
    EXPECT_EQ(Heard(), std::vector<std::string>{N::PARKOUR_MOVE_TO_NPC});
    // Searched for among the log lines because others may stand before or after it. It proves
    // which checkpoint was chosen, which the notification's name alone does not tell.
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "race: running to the checkpoint 石碑 (NPC 9001, scene 1001)"),
        lines.end());
    // A checkpoint's answer is read and changes nothing.
    Feed({0xDA, 0x27, 0x01});
    EXPECT_EQ(Heard(), std::vector<std::string>{});
}

TEST_F(RaceTest, TheScenesDroppedPathEndsTheAutomaticRunToTheCheckpoint) {
    // Connects the scene's seam to the race, so it has to run before the seam is called.
    FillRaceSceneSeams();
    // Raised by hand first, since a flag that was false from the start would pass the check
    // without the seam doing a thing.
    ParkourProxy::Current()->isParkourAutoFind = true;
    SceneSeams::Instance().clearParkourAutoFind();
    EXPECT_FALSE(ParkourProxy::Current()->isParkourAutoFind);
}

TEST_F(RaceTest, TheCheckpointIsTheEntryOfTheIndexInTheTypesList) {
    struct Case {
        const char* what;
        std::optional<Bytes> message;
        std::optional<std::int32_t> npc;
    };
    // The index counts from 0 and the normal race's list has two entries: 0 gives 9001, 1 gives
    // 9002, and 2 is already past the end. The cases share one race, so the case without a message
    // has to stay first, before a record has been fed.
    const Case cases[] = {
        {"no record yet", std::nullopt, std::nullopt},
        {"the first checkpoint", Running(1, 0), 9001},
        {"the second", Running(1, 1), 9002},
        {"an index equal to the list's length", Running(1, 2), std::nullopt},
        {"the master race without its list", Running(2, 0), std::nullopt},
        {"another type", Running(3, 0), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.message) Feed(*c.message);
        const NewMonsterPo* npc = race->GetParkourNpcInfo();
        // A null pointer is turned into an empty optional, so that "no checkpoint" and a wrong id
        // are compared in one expectation.
        EXPECT_EQ(npc ? std::optional<std::int32_t>(npc->id) : std::nullopt, c.npc);
    }
    // A current race without its own record has no checkpoint either.
    race->ResponeParkourInfo({ParkourInfoVO{2, 0, 0, 0, 1, "", 0}}, ParkourVO{1, 0, ""});
    EXPECT_EQ(race->GetParkourNpcInfo(), nullptr);
}

TEST_F(RaceTest, TheBestRecordsEscapeTheHolderAndShowThePlaceholderForWhatIsMissing) {
    EXPECT_EQ(race->GetHistory(), "暂无") << "before the first message";
    Feed(kFinishedRace);
    // The angle brackets of the holder's name come out as their full-width forms, so rich text
    // shows them as characters and does not take them for a tag. 60 s is written 01:00.
    EXPECT_EQ(race->GetHistory(), "普通赛:＜b＞飞＜/b＞ 01:00");
    race->ResponeParkourInfo(
        {ParkourInfoVO{1, 0, 0, 0, 1, "<b>飞</b>", 75}, ParkourInfoVO{2, 0, 0, 0, 0, "", 0}},
        ParkourVO{1, 0, ""});
    // One line for each record, joined by a line break. 75 s is 01:15; the second record has no
    // holder and a time of 0, and each of the two gets its own placeholder.
    EXPECT_EQ(race->GetHistory(), "普通赛:＜b＞飞＜/b＞ 01:15\n大师赛:暂无 暂无");
    race->ResponeParkourInfo({ParkourInfoVO{5, 0, 0, 0, 1, "x", 1}}, ParkourVO{1, 0, ""});
    EXPECT_EQ(race->GetHistory(), "暂无") << "a type without a format gives an empty text";
}

TEST_F(RaceTest, TheStartMenuOffersTheRacesOnlyWhileOpenAndQualifiesByTheThreshold) {
    int closed = 0;
    std::vector<std::string> shown;
    // The menu reaches its dialog through two callbacks, one to close it and one to show a text.
    // Here they count and collect, so the test sees which entry did what.
    const ParkourDialog dialog{[&closed] { ++closed; },
                               [&shown](const std::string& text) { shown.push_back(text); }};
    // Builds the menu anew on each call, so it reflects the race's state at that moment.
    const auto captions = [&] {
        std::vector<std::string> names;
        for (const ParkourMenuEntry& entry : ParkourNpcMenus::StartMenu(dialog))
            names.push_back(entry.caption);
        return names;
    };
    EXPECT_EQ(captions(), (std::vector<std::string>{"Parkour_ckjl", "GangSevenDays_ckpm"}));
    race->isOpen = true;
    EXPECT_EQ(captions(), (std::vector<std::string>{"Parkour_ckjl", "GangSevenDays_ckpm"}))
        << "no record yet";
    // 601 s is one second more than the 10 minutes that qualify for the master race. Both races
    // are still listed; whether the player may enter is decided when an entry is chosen.
    Finished(1, 601, "");
    ASSERT_EQ(captions(), (std::vector<std::string>{"Parkour_cjpts", "Parkour_cjdss", "Parkour_ckjl",
                                                    "GangSevenDays_ckpm"}));
    std::vector<ParkourMenuEntry> menu = ParkourNpcMenus::StartMenu(dialog);
    menu[0].action();
    EXPECT_EQ(Tips(), std::vector<std::string>{"Parkour_hdcsyhjwfjx"}) << "the normal race is done today";
    // Clears the first entry's tip, so that the next check sees the second entry's alone.
    PopTips::ResetForTests();
    menu[1].action();
    EXPECT_EQ(Tips(), std::vector<std::string>{"10分钟内完成可参加大师赛"}) << "601 s is past the threshold";
    // A refused choice leaves the dialog open.
    EXPECT_EQ(closed, 0);
    menu[2].action();
    // The finished record carries neither a holder nor a best time, so its line shows the
    // placeholder twice.
    EXPECT_EQ(shown, std::vector<std::string>{"普通赛:暂无 暂无"});
    menu[3].action();
    ASSERT_EQ(facade->heard.size(), 1u);
    // The cast throws unless the body is exactly a vector of 32-bit integers, so the type is
    // checked along with the two values.
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(facade->heard[0].body),
              (std::vector<std::int32_t>{27, 0}));
    EXPECT_EQ(closed, 1);
}

TEST_F(RaceTest, TheFinishNpcCongratulatesDuringARaceAndTheClosedDialogOpensThePanelOnce) {
    std::vector<std::string> shown;
    const ParkourDialog dialog{[] {}, [&shown](const std::string& text) { shown.push_back(text); }};
    race->isOpen = true;
    Feed(Running(1, 1));
    // While a race is on, the finish NPC offers no entries and shows its text through the callback
    // instead.
    EXPECT_TRUE(ParkourNpcMenus::EndMenu(dialog).empty());
    EXPECT_EQ(shown, std::vector<std::string>{"Parkour_gxnslwclpts"});
    Feed(kFinishedRace);
    Heard();
    ParkourNpcMenus::DialogClosed();
    // The order counts: the open-or-close notification goes out before the one that opens the
    // panel. Sending them also lowers the reward flag, which is why a second close is silent.
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::PARKOUR_OPEN_OR_CLOSE, N::PARKOUR_FINISH_VIEW_OPEN}));
    EXPECT_FALSE(race->isParkourReward);
    ParkourNpcMenus::DialogClosed();
    EXPECT_EQ(Heard(), std::vector<std::string>{}) << "the panel shows once";
    // No records and type 0 stand for "no race", which turns the NPC's congratulation into an
    // ordinary menu.
    race->ResponeParkourInfo({}, ParkourVO{0, 0, ""});
    EXPECT_EQ(ParkourNpcMenus::EndMenu(dialog).size(), 2u) << "no race: the records and the ranking";
}

TEST_F(RaceTest, TheFinishPanelShowsTimeRankExperienceAndTheItem) {
    std::vector<std::vector<std::int32_t>> drawn;
    // Records each item the panel wants drawn in place of drawing it. The list is captured by
    // reference and is declared first, so it outlives the panel's use of it.
    seams.Set(ActivitySeams::Instance().showItemCell,
              [&drawn](host::GameObject&, std::int32_t id, std::int32_t count, bool big) {
                  drawn.push_back({id, count, big ? 1 : 0});
              });
    Feed(kFinishedRace);
    ParkourFinishView& view = OpenFinishPanel();
    // 4600 - 1000 = 3600 s. The hours appear from 3600 on; the table in the next test has 3599 as
    // 59:59.
    EXPECT_EQ(view.timeCost->text, "01:00:00") << "3600 s as hours, minutes and seconds";
    EXPECT_EQ(view.rank->text, "3");
    EXPECT_EQ(view.exp->text, "1500") << "150 at lvExpParam 1000";
    EXPECT_TRUE(view.itemCell->GetGameObject().ActiveSelf());
    // The reward is a list of id|count pairs split by commas. 100014 goes to the experience text
    // and not to the cell, so one item is drawn: 200011, three times, small.
    EXPECT_EQ(drawn, (std::vector<std::vector<std::int32_t>>{{200011, 3, 0}}));
    EXPECT_EQ(view.content->text, "10分钟内完成可参加大师赛");
    EXPECT_TRUE(view.joinMaster->GetGameObject().ActiveSelf());
    // The close button moves aside to make room for the join button; without that button it stands
    // at -10.
    EXPECT_FLOAT_EQ(view.closeBtn1->GetTransform().LocalPosition().x, -82.0f);
    EXPECT_EQ(lines.back(),
              "race: finish panel: 10分钟内完成可参加大师赛 | time 01:00:00 | rank 3 | experience 1500 | "
              "item 200011 x3");
}

TEST_F(RaceTest, TheFinishPanelByTypeAndDuration) {
    struct Case {
        const char* what;
        std::int32_t type;
        std::int32_t duration;
        std::string reward;
        const char* content;
        bool join;
        const char* time;
        bool item;
    };
    // The threshold is inclusive: 600 s qualifies and 601 s does not. An item cell needs an item
    // other than the experience, so "100014|150" alone shows none, and neither does the id 0 of
    // "0|9". The join button belongs to type 1 whatever the time was.
    const Case cases[] = {
        {"exactly the threshold qualifies", 1, 600, "", "Parkour_gxnhdlcjdssdzg", true, "10:00", false},
        {"one second more does not", 1, 601, "", "10分钟内完成可参加大师赛", true, "10:01", false},
        {"below an hour as minutes", 1, 3599, "100014|150", "10分钟内完成可参加大师赛", true, "59:59", false},
        {"the master race", 2, 30, "5|1,6|2", "Parkour_gxnslwcldss", false, "00:30", true},
        {"another type", 3, 30, "0|9", "", false, "00:30", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Finished(c.type, c.duration, c.reward);
        ParkourFinishView& view = OpenFinishPanel();
        EXPECT_EQ(view.content->text, c.content);
        EXPECT_EQ(view.joinMaster->GetGameObject().ActiveSelf(), c.join);
        EXPECT_FLOAT_EQ(view.closeBtn1->GetTransform().LocalPosition().x, c.join ? -82.0f : -10.0f);
        EXPECT_EQ(view.timeCost->text, c.time);
        EXPECT_EQ(view.itemCell->GetGameObject().ActiveSelf(), c.item);
        host::PointerEventData tap;
        view.closeBtn1->GetGameObject().GetComponent<PointerClickListener>()->OnPointerClick(tap);
        // Waits until the mediator has let go of the view and its object is gone. If the old view
        // were still held, the next round's OpenFinishPanel would return at once with the previous
        // case's panel.
        EXPECT_TRUE(FramesUntil([&] {
            return Mediator<ParkourFinishViewMediator>().view() == nullptr &&
                   Find("ParkourFinishView") == nullptr;
        }));
    }
}

}  // namespace
