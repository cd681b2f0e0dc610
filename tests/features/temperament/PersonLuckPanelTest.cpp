// The personal fortune panel: the count line and buttons by the group's status, a running group's
// rows (done marks, the active row's background), the reward preview from the task of lowest
// quality, a scaled experience reward, a reward without an item, and the refresh's limit, token
// request and ways to obtain the token; the pick accepts and closes.

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/temperament/fortune/PersonLuckItem.h"
#include "features/temperament/fortune/PersonLuckMediator.h"
#include "features/temperament/fortune/PersonLuckPanel.h"
#include "features/temperament/fortune/PersonLuckSeams.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "realm/net/Frames.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "world/RealmReports.h"

namespace {

using N = NotificationConstant;

// Tasks 10040 to 10042 of 5, 3 and 1 steps; fortunes of qualities 2, 1 and 1.
std::vector<std::pair<std::string, std::string>> Tables() {
    // An award is a list of id|count pairs: the first is the amount shown on the row, the second,
    // if there is one, the item in its cell. Fortune 2 has one pair and so leaves its cell without
    // an item. Ids 100014 and 100015 have no NewItem row because they are shown as 100001 and
    // 100011. lvExpParam is in hundredths, so 150 multiplies an experience award by 1.5.
    return {
        {"NewTask", R"(<R id="10040" name="一" taskDesc="运势之一" taskCondtionNum="5"/>)"
                    R"(<R id="10041" name="二" taskDesc="运势之二" taskCondtionNum="3"/>)"
                    R"(<R id="10042" name="三" taskDesc="运势之三" taskCondtionNum="1"/>)"},
        {"Fortune",
         R"(<R id="1" quality="2" award="100014|50,103020|2" groupDropPreview="103020|103025"/>)"
         R"(<R id="2" quality="1" award="100002|2000" groupDropPreview="103025"/>)"
         R"(<R id="3" quality="1" award="100015|30,103025|1" groupDropPreview="103006|103020|103025"/>)"},
        {"NewItem", R"(<R id="100001" name="经验" type="3" icon="item_100001"/>)"
                    R"(<R id="100002" name="铜钱" type="3" icon="item_100002"/>)"
                    R"(<R id="100011" name="修为" type="3" icon="item_100011"/>)"
                    R"(<R id="103012" name="运势刷新令" type="1" icon="item_103012"/>)"},
        {"NewLvConfig", R"(<R id="40" lvExpParam="150"/>)"},
    };
}

// Puts a fortune group straight into NewTaskProxy and checks what the mediator makes of it in the
// panel. Item cells are not drawn but noted in cells, the token count comes from a field, and
// requests are read as bytes from a loopback connection. SetGroup changes the model and nothing
// else: an open panel redraws when ONRESPONSE_PERSONLUCK_FORTUNE is sent, while a click on a
// button reads the model as it is at that moment.
class PersonLuckPanelTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        WriteTables(Tables());
        host::Resources::Instance().AddAtlas("SpriteSheet/icon",
                                             {"item_100001", "item_100002", "item_100011"});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<NewTaskProxy>());
            },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<PersonLuckMediator>()); },
            {N::OPEN_NAVIGATION, N::CLOSE_NAVIGATION, N::SHOW_GET_WAY_VIEW});
        // Matches the single NewLvConfig row, which the reward scaling needs.
        RoleInfoProxy::Current()->roleBaseInfo().level = 40;
        // Only the refresh token's id gets the count; any other item counts as not owned.
        seams.Set(PersonLuckSeams::Instance().parcelItemNum,
                  [this](std::int32_t itemId) { return itemId == PersonLuckMediator::ITEMID ? tokens : 0; });
        // Notes each request for a cell in call order, which lets a test check items and counts
        // without the real cell widget.
        seams.Set(PersonLuckSeams::Instance().showItemCell,
                  [this](host::GameObject& cell, std::int32_t itemId, std::int32_t count) {
                      cells.push_back({&cell, itemId, count});
                  });
    }
    static PersonLuckFortuneVO& Group() { return NewTaskProxy::Current()->GetPersonLuckFortuneVO(); }
    // The tasks and fortunes are fixed, so the tests vary progress, weekly count and status alone.
    // Status 0 is a group that can be taken, 1 a running one, and 2 leaves neither button.
    static void SetGroup(std::array<std::int32_t, 3> values, std::int32_t finishNum, std::int32_t status) {
        PersonLuckFortuneVO& vo = Group();
        vo.QuestID0 = 10040, vo.QuestID1 = 10041, vo.QuestID2 = 10042;
        vo.FortuneID0 = 1, vo.FortuneID1 = 2, vo.FortuneID2 = 3;
        vo.Value0 = values[0], vo.Value1 = values[1], vo.Value2 = values[2];
        vo.FinishNum = finishNum;
        vo.Status = status;
    }
    static PersonLuckPanel* Panel() {
        return dynamic_cast<PersonLuckPanel*>(UIManager::GetUI(PersonLuckPanel::kAssetName));
    }
    // The panel can exist before its rows do, so the wait also covers the first item that the
    // tests go on to read.
    bool Open() {
        Say(N::OPEN_PERSONLUCKPANEL);
        return FramesUntil([] { return Panel() != nullptr && Panel()->m_Items[0] != nullptr; });
    }
    static void Tap(host::Component* widget) {
        host::PointerEventData data;
        data.pointerPress = &widget->GetGameObject();
        PointerClickListener::Get(widget->GetGameObject()).OnPointerClick(data);
    }
    static bool Shown(const host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }
    // Keeps the two fortune requests, 15005 for accepting and 15006 for refreshing, and wraps each
    // payload in its frame, so the tests compare complete bytes with the length in front.
    static std::vector<realm::Bytes> Sent(RealmReports& loopback) {
        std::vector<realm::Bytes> sent;
        for (const realm::Bytes& payload :
             loopback.UntilMarker([](std::int32_t id) { return id == 15005 || id == 15006; }))
            sent.push_back(realm::Frame(payload));
        return sent;
    }
    // The cells drawn below an object, with their items and counts.
    std::vector<std::pair<std::int32_t, std::int32_t>> CellsBelow(const host::GameObject& parent) const {
        std::vector<std::pair<std::int32_t, std::int32_t>> drawn;
        // Direct children only, so the rows' own cells are left out when the preview's parent is
        // given. The objects are read through stored pointers, so the panel must still be open.
        for (const Cell& c : cells)
            if (c.object->GetTransform().Parent() == &parent.GetTransform())
                drawn.emplace_back(c.itemId, c.count);
        return drawn;
    }

    struct Cell {
        host::GameObject* object;
        std::int32_t itemId, count;
    };
    // Grows with every redraw and is not cleared between steps of a test.
    std::vector<Cell> cells;
    std::int32_t tokens = 0;
};

TEST_F(PersonLuckPanelTest, TheCountLineAndButtonsFollowTheStatus) {
    struct Case {
        std::array<std::int32_t, 3> values;
        std::int32_t finishNum, status;
        const char* count;
        bool pick, refresh;
        const char* label;
    };
    // With status 0 or 2 the line shows the weekly count against 20. With status 1 it shows the
    // task in progress: of the steps 5, 1 and 0 against 5, 3 and 1, one task is done, so the
    // second of three is running, and the weekly 4 plays no part.
    const Case cases[] = {
        {{0, 0, 0}, 4, 0, "本周可领：4/20", true, true, "领取任务"},
        {{5, 1, 0}, 4, 1, "任务进度：2/3", true, false, "前 往"},
        {{0, 0, 0}, 20, 2, "本周可领：20/20", false, false, "前 往"},
    };
    // Set before opening, since the panel writes the token line then: two held, one needed.
    tokens = 2;
    ASSERT_TRUE(Open());
    PersonLuckPanel& panel = *Panel();
    EXPECT_EQ(panel.m_TxtNum->text, "运势刷新令:2/1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        SetGroup(c.values, c.finishNum, c.status);
        // Redraws the open panel within the call, so the checks follow without a frame.
        Say(N::ONRESPONSE_PERSONLUCK_FORTUNE);
        EXPECT_EQ(panel.m_TxtPickCount->text, c.count);
        EXPECT_EQ(Shown(panel.m_BtnPick), c.pick);
        EXPECT_EQ(Shown(panel.m_BtnRefresh), c.refresh);
        EXPECT_EQ(Shown(panel.m_TxtNum), c.refresh);
        EXPECT_EQ(panel.m_BtnPickText->text, c.label);
    }
}

TEST_F(PersonLuckPanelTest, ARunningGroupMarksTheDoneRowsAndTheActiveRowAndScalesItsRewards) {
    SetGroup({5, 1, 0}, 3, 1);
    ASSERT_TRUE(Open());
    PersonLuckPanel& panel = *Panel();
    const PersonLuckItem& first = *panel.m_Items[0];
    const PersonLuckItem& second = *panel.m_Items[1];
    const PersonLuckItem& third = *panel.m_Items[2];
    EXPECT_EQ(first.m_TxtTaskName->text, "运势之一");
    EXPECT_EQ(first.m_TxtProcess->text, "5/5");
    EXPECT_EQ(second.m_TxtProcess->text, "1/3");
    EXPECT_TRUE(first.m_GoFinished->ActiveSelf());
    EXPECT_FALSE(second.m_GoFinished->ActiveSelf());
    // The digit follows the fortune's quality, 2 for the first row and 1 for the others. The
    // letter c marks the active row, which is the first one not yet done; the done row and the
    // waiting one have n.
    EXPECT_EQ(first.m_ImgBg->sprite.name, "n2");
    EXPECT_EQ(second.m_ImgBg->sprite.name, "c1");
    EXPECT_EQ(third.m_ImgBg->sprite.name, "n1");
    // 100014 × 50 at lvExpParam 150 shows as 100001 with 75; 100015 × 30 as 100011 with 45.
    EXPECT_EQ(first.m_TxtAward->text, "75");
    EXPECT_EQ(first.m_ImgAward->sprite.name, "item_100001");
    EXPECT_EQ(third.m_TxtAward->text, "45");
    EXPECT_EQ(third.m_ImgAward->sprite.name, "item_100011");
    // Copper is not scaled by level; at 1.5 it would read 3000.
    EXPECT_EQ(second.m_TxtAward->text, "2000");
    // An award without an item part hides the row's cell; the others draw theirs.
    EXPECT_TRUE(first.m_ItemCell->ActiveSelf());
    EXPECT_FALSE(second.m_ItemCell->ActiveSelf());
    // Searches all noted cells, because those of the preview and the other rows are in the same
    // list.
    bool firstCell = false;
    for (const Cell& c : cells)
        firstCell = firstCell || (c.object == first.m_ItemCell && c.itemId == 103020 && c.count == 2);
    EXPECT_TRUE(firstCell);
}

// Qualities 2, 1 and 1 leave the second and third task at the lowest. The third wins the tie,
// which shows in the preview: its fortune lists three items, the second's just 103025.
TEST_F(PersonLuckPanelTest, ThePreviewComesFromTheLaterOfTheLowestQualityTasks) {
    SetGroup({0, 0, 0}, 0, 0);
    ASSERT_TRUE(Open());
    PersonLuckPanel& panel = *Panel();
    EXPECT_EQ(CellsBelow(panel.m_AwardItemsObject->GetGameObject()),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{103006, 1}, {103020, 1}, {103025, 1}}));
    // The panel has a fixed set of preview slots, and those past the three items are hidden.
    for (std::size_t k = 0; k < panel.m_AwardItems.size(); ++k)
        EXPECT_EQ(panel.m_AwardItems[k]->ActiveSelf(), k < 3);
    EXPECT_EQ(panel.m_TxtAward->text, "完成全部任务有几率获得Quality1品质奖励");
}

TEST_F(PersonLuckPanelTest, TheRefreshStopsAtTheLimitAsksWithATokenElseShowsWhereToGetOne) {
    RealmReports loopback;
    loopback.Connect(*engine);
    ASSERT_TRUE(Open());
    PersonLuckPanel& panel = *Panel();
    // The limit is checked before the token: with 20 of 20 used the click ends in a tip, even
    // though no token is held either.
    SetGroup({0, 0, 0}, 20, 0);
    Tap(panel.m_BtnRefresh);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"本周次数已达上限，无法刷新"}));
    // One below the limit, so the click gets as far as the token. None is held, so the panel asks
    // for the ways to get one, passing the item id and the number needed, and sends no request.
    SetGroup({0, 0, 0}, 19, 0);
    Tap(panel.m_BtnRefresh);
    ASSERT_FALSE(facade->heard.empty());
    EXPECT_EQ(facade->heard.back().name, N::SHOW_GET_WAY_VIEW);
    EXPECT_EQ((std::any_cast<std::array<std::int32_t, 2>>(facade->heard.back().body)),
              (std::array<std::int32_t, 2>{103012, 1}));
    EXPECT_TRUE(Sent(loopback).empty());
    tokens = 1;
    Tap(panel.m_BtnRefresh);
    // Four length bytes, high byte first, say 2; then comes the id with its low byte first: 0x3A9E
    // is 15006.
    EXPECT_EQ(Sent(loopback), (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0x9E, 0x3A}}));
    loopback.Disconnect();
}

TEST_F(PersonLuckPanelTest, ThePickAcceptsAGroupAndClosesThePanel) {
    RealmReports loopback;
    loopback.Connect(*engine);
    SetGroup({0, 0, 0}, 2, 0);
    ASSERT_TRUE(Open());
    Tap(Panel()->m_BtnPick);
    // The same frame layout with 0x3A9D, which is 15005, the request to accept.
    EXPECT_EQ(Sent(loopback), (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0x9D, 0x3A}}));
    ASSERT_TRUE(FramesUntil([] { return Panel() == nullptr; }));
    // Closing after a pick also closes the navigation, so the two notifications come as a pair.
    EXPECT_EQ(facade->Names(), (std::vector<std::string>{N::OPEN_NAVIGATION, N::CLOSE_NAVIGATION}));
    loopback.Disconnect();
}

}  // namespace
