/*
 * Checks how buff descriptions are filled with numbers, and how the buff popup and the icon row
 * present a list of buffs. The popup tests work through notifications: an open or an update
 * carries the records, the mediator creates, refills or destroys the view, and the rows take their
 * texts from the Buff table and their time from the cool-down started under the buff's id.
 * Cool-downs live in the shared GameCDMgr, so SetUp starts them before a popup opens and Tick has
 * to run the manager before times appear. The icon row is tested without the mediator, with its
 * list and click handler set directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RoleScreensFixture.h"
#include "core/constants/NotificationConstant.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/UiDriver.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/buffs/BuffDescription.h"
#include "role/screens/buffs/BuffListView.h"
#include "role/screens/buffs/BuffListViewMediator.h"
#include "role/screens/buffs/BuffView.h"
#include "util/cd/GameCD.h"
#include "util/cd/GameCDMgr.h"
#include "util/sceneobject/SceneObjectUtility.h"

namespace {

using role_screens_test::RoleScreensTest;

// The defaults stand for one stack at skill level 0, so a call names just the values its expected
// text depends on.
BufferVO Buff(std::int32_t id, std::int32_t stacks = 1, std::int32_t skillLv = 0, std::int32_t param = 0) {
    BufferVO vo;
    vo.id = id;
    vo.overlayCount = stacks;
    vo.skillLv = skillLv;
    vo.param = param;
    return vo;
}

TEST(BuffDescriptionTest, TheParametersFillTheDescription) {
    struct Case {
        const char* description;
        const char* param;
        BufferVO vo;
        const char* shown;
    };
    // In the second case skill level 2 and 3 stacks give (10 + 2 * 2) * 3 = 42 and (0.5 + 0.25 *
    // 2) * 3 = 3. With the entry 0|0 the record's param supplies the number, and a negative one
    // shows as 0. In the last case "2|" still counts 2, because its missing second half adds
    // nothing, and {2} finds no third entry.
    const Case cases[] = {
        {"攻击提高", "", Buff(1, 3, 2), "攻击提高"},
        // Each entry a + b * skillLv, times the stacks.
        {"攻击+{0}，防御+{1}", "10|2,0.5|0.25", Buff(1, 3, 2), "攻击+42，防御+3"},
        {"{0}/{0}", "1|0", Buff(1, 2), "2/2"},
        {"经验+{0}%", "0|0", Buff(1, 1, 0, 15), "经验+15%"},
        {"经验+{0}%", "0|0", Buff(1, 1, 0, -4), "经验+0%"},
        // Seven significant digits at most, no trailing zeros.
        {"{0}", "0.1|0", Buff(1, 3), "0.3"},
        {"{0}", "1234567.8|0", Buff(1, 1), "1234568"},
        // A broken entry counts 0; a placeholder without a value stays.
        {"{0} {1} {2}", "x|y,2|", Buff(1, 1), "0 2 {2}"},
    };
    for (const Case& c : cases) {
        // Text can write to the record it is given, so each case works on a copy and the table
        // stays const.
        BufferVO vo = c.vo;
        EXPECT_EQ(BuffDescription::Text(c.description, c.param, vo), c.shown) << c.param;
    }
    BufferVO negative = Buff(1, 1, 0, -4);
    BuffDescription::Text("{0}", "0|0", negative);
    EXPECT_EQ(negative.param, 0) << "the record keeps the corrected value";
}

class BuffScreensTest : public RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // The rows differ in the condition they serve: 11 has a description that scales with level
        // and stacks, 12 is permanent, 13 has no icon, and 14 gets no cool-down below.
        WriteTables(
            {{"Buff",
              R"(<R id="11" name="铁壁" icon="buff/tiebi" description="防御+{0}" descriptionParam="10|5" effectTime="3600"/>)"
              R"(<R id="12" name="疾风" icon="buff/jifeng" description="移速提高" effectTime="-1"/>)"
              R"(<R id="13" name="暗伤" icon="" description="无图标" effectTime="60"/>)"
              R"(<R id="14" name="余毒" icon="buff/yudu" description="中毒" effectTime="60"/>)"}});
        MakeFacade([](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<RoleInfoProxy>()); },
                   [](login_test::ScreensFacade& f) {
                       f.RegisterMediator(std::make_unique<BuffListViewMediator>());
                   },
                   {});
        mediator = facade->RetrieveMediator<BuffListViewMediator>(BuffListViewMediator::NAME);
        // Buff 11 runs for 7200.5 s although its table row says 3600, so the text read later
        // proves that the time comes from the cool-down. The extra half second keeps the first
        // readings from dropping below two hours, to 01:59.
        GameCDMgr::getInstance().startCDTimer(11, 7200.5f, 0.2f);
        GameCDMgr::getInstance().startCDTimer(12, GameCDMgr::permanentCD, 0.2f, std::nullopt, true);
        GameCDMgr::getInstance().startCDTimer(13, 60, 0.2f);
        // 14 has no running cool-down.
    }
    // Waits for the view to exist, so the result is false when the popup does not appear. A list
    // that closes the popup at once therefore cannot be tested through this helper.
    bool Open(const std::vector<BufferVO>& list) {
        Say(NotificationConstant::BUFF_LIST_VIEW_OPEN, list);
        return FramesUntil([&] { return mediator->View() != nullptr; });
    }
    // Collects the rows in child order and skips children without the row component. The pointers
    // go stale when an update rebuilds the list, so call this again after each refill.
    std::vector<BuffListItemView*> Rows() const {
        std::vector<BuffListItemView*> rows;
        BuffListView* view = mediator->View();
        if (!view) return rows;
        host::GameObject& root = view->root();
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (auto* row = root.GetChild(i).GetComponent<BuffListItemView>()) rows.push_back(row);
        return rows;
    }
    // Running frames alone leaves the time texts empty, so each step also updates the cool-down
    // manager, whose ticks write them.
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            GameCDMgr::getInstance().update();
        }
    }

    BuffListViewMediator* mediator = nullptr;
};

TEST_F(BuffScreensTest, TheTimeLeftReadsMinutesUpToAnHourAndHoursAboveIt) {
    struct Case {
        float seconds;
        bool permanent;
        const char* shown;
    };
    // Fractions of a second are dropped, so 59.5 reads 00:59. The permanent flag wins over the
    // remaining seconds, which is why the last case passes 30 and still expects the word for
    // permanent.
    const Case cases[] = {
        {59.5f, false, "00:59"},
        {3600.5f, false, "00:00"},  // an hour exactly is still written as minutes and seconds
        {3601.5f, false, "01:00:01"},
        {30, true, "永久"},
    };
    // Each case takes a fresh key, starting at 901, so it neither reuses the timer of the case
    // before nor touches those of buffs 11 to 13.
    std::int32_t key = 900;
    for (const Case& c : cases) {
        const auto cd =
            GameCDMgr::getInstance().startCDTimer(++key, c.seconds, 0.2f, std::nullopt, c.permanent);
        EXPECT_EQ(BuffListItemView::TimeText(*cd), c.shown) << c.seconds;
    }
}

TEST_F(BuffScreensTest, ThePopupListsTheTimedBuffsWithIconsAndFollowsTheirCoolDowns) {
    // Buff 11 comes with 2 stacks at skill level 1, and its parameters 10|5 give (10 + 5 * 1) * 2
    // = 30 in the description below.
    ASSERT_TRUE(Open({Buff(11, 2, 1), Buff(12), Buff(13), Buff(14)}));
    std::vector<BuffListItemView*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u) << "no row for the buff without an icon nor the one without a cool-down";
    EXPECT_EQ(rows[0]->buffID, 11);
    EXPECT_EQ(rows[0]->txtName->text, "铁壁");
    EXPECT_EQ(rows[0]->txtDes->text, "防御+30");
    EXPECT_EQ(rows[0]->icon->sprite.name, "tiebi");
    EXPECT_EQ(rows[0]->txtTime->text, "") << "the time comes with the first tick";

    Tick(10);
    EXPECT_EQ(rows[0]->txtTime->text.size(), 8u) << rows[0]->txtTime->text;  // hh:mm:ss
    EXPECT_EQ(rows[0]->txtTime->text.substr(0, 6), "02:00:");
    EXPECT_EQ(rows[1]->txtTime->text, "永久");

    // A refill rebuilds the rows, and the old rows leave their cool-downs.
    Say(NotificationConstant::BUFF_LIST_UPDATE, std::vector<BufferVO>{Buff(12)});
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0]->buffID, 12);
    // A row subscribes to the cool-down of its buff. If it stayed in this list after the rebuild,
    // the next tick would still be addressed to a row that is no longer shown.
    EXPECT_TRUE(GameCDMgr::getInstance().getGameCD(11)->listTimeTick.empty());
}

TEST_F(BuffScreensTest, AnUpdateWithoutIconsClosesThePopupAndAHiddenOneIsNotRefilled) {
    ASSERT_TRUE(Open({Buff(11), Buff(12)}));
    // The update sent while the popup is inactive names one buff, so finding two rows after
    // reactivation proves that it was ignored and not merely delayed.
    mediator->View()->GetGameObject().SetActive(false);
    Say(NotificationConstant::BUFF_LIST_UPDATE, std::vector<BufferVO>{Buff(12)});
    mediator->View()->GetGameObject().SetActive(true);
    EXPECT_EQ(Rows().size(), 2u) << "hidden, it kept its rows";

    Say(NotificationConstant::BUFF_LIST_UPDATE, std::vector<BufferVO>{Buff(13)});
    EXPECT_EQ(mediator->View(), nullptr);
    EXPECT_EQ(Find(BuffListView::kAssetName), nullptr) << "closing destroys the popup";

    // Opening with nothing to show closes at once; the close button and the close notification
    // close an open one.
    Say(NotificationConstant::BUFF_LIST_VIEW_OPEN, std::vector<BufferVO>{Buff(13)});
    // Open() would wait for a view that is not going to stay, so the test lets a few frames pass
    // and then checks that nothing is left.
    Frames(5);
    EXPECT_EQ(mediator->View(), nullptr);
    EXPECT_EQ(Find(BuffListView::kAssetName), nullptr);
    ASSERT_TRUE(Open({Buff(12)}));
    EXPECT_TRUE(host::UiDriver::Click("UIRoot/CanvasLayers/Game/BuffListTemplate/BtnClose").reached);
    EXPECT_EQ(mediator->View(), nullptr);
    ASSERT_TRUE(Open({Buff(12)}));
    Say(NotificationConstant::BUFF_LIST_VIEW_CLOSE);
    EXPECT_EQ(mediator->View(), nullptr);
}

TEST_F(BuffScreensTest, TheIconRowShowsEveryBuffWithAnIconAndOpensOnAClick) {
    // The row hangs under the Game canvas layer so that the click further down can reach it
    // through the event system.
    host::GameObject& row = host::GameObject::Create(
        "BuffRow", &UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject());
    row.AddComponent<host::RectTransform>();
    BuffView& view = row.AddComponent<BuffView>();
    int clicks = 0;
    view.onBuffAddHandler = [&clicks] { ++clicks; };
    const std::vector<BufferVO> list{Buff(11), Buff(14)};
    view.showBuff(&list);
    ASSERT_EQ(row.ChildCount(), 2u) << "the buff without a cool-down still has its icon";
    auto* second = row.GetChild(1).GetComponent<BuffItemView>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->icon->sprite.name, "yudu");
    // Clicks the centre of the second icon on the canvas, which checks that the item itself
    // receives the click and that its handler leads to the row's callback.
    const auto* icon = row.GetChild(1).GetComponent<host::RectTransform>();
    const host::EventSystem::Result click = host::EventSystem::Click(icon->WorldRect().center());
    EXPECT_EQ(click.handler, &row.GetChild(1));
    EXPECT_EQ(clicks, 1);

    // A null list is a valid argument and empties the row.
    view.showBuff(nullptr);
    EXPECT_EQ(row.ChildCount(), 0u);
}

}  // namespace
