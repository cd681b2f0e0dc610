// The finals' mini-map: the revive form's count-down that takes the middle point, the choice and
// its confirmation, the immediate revive, the scene's revive ways, the ZuZhouHua places and the
// markers' placement on the map.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/ScenePo.h"
#include "features/guildwar/war/final/GangWarsFinalMiniMapMediator.h"
#include "map/revive/ReviveProxy.h"
#include "tests/features/guildwar/GuildWarFixture.h"
#include "world/scene/SceneController.h"

namespace {

// Drives the finals' mini-map window by notifications, direct calls and manual ticks, then judges
// it by its widgets and by the revive frames it sends. Each test starts in scene 7003 with four
// revive ways, 11 to 14, from which the window's point buttons and the immediate revive take their
// ids. Map data goes in through war().FinalGetSmallMap(), which refills an open window. TearDown
// clears the current scene, since that is static and would otherwise reach later tests.
class GangWarsFinalMiniMapTest : public GuildWarTest {
protected:
    void SetUp() override {
        GuildWarTest::SetUp();
        UseReliveWay("11|12|13|14");
        capture->RegisterProxy(std::make_unique<ReviveProxy>());
        capture->RegisterMediator(std::make_unique<GangWarsFinalMiniMapMediator>());
    }
    void TearDown() override {
        SceneController::curScenePo.reset();
        GuildWarTest::TearDown();
    }
    // Rewrites the scene row and makes it the current scene. It can be called again in mid-test to
    // change the ways.
    void UseReliveWay(const std::string& ways) {
        WriteTables({{"Scene", Records(R"(<R id="7003" name="决赛" reliveWay=")" + ways + R"("/>)")}});
        // Drops the table data already loaded, so that the row just written is read and not an
        // earlier one.
        StaticDataManager::ResetForTests();
        SceneController::curScenePo = ScenePo{};
        SceneController::curScenePo->id = 7003;
    }
    GangWarsFinalMiniMapMediator& map() {
        return *capture->RetrieveMediator<GangWarsFinalMiniMapMediator>(GangWarsFinalMiniMapMediator::NAME);
    }
    // Opens the window with a type, 2 for the revive form or 1 for the prompt, or with no body at
    // all. The assertion only leaves this helper when it fails; the calling test goes on.
    void Open(std::optional<std::int32_t> type) {
        if (type)
            capture->SendNotification(N::GANG_WARS_FINAL_OPEN_MINI_MAP_UI, *type);
        else
            capture->SendNotification(N::GANG_WARS_FINAL_OPEN_MINI_MAP_UI);
        Frames();
        ASSERT_NE(map().view(), nullptr);
    }
    // The revive requests (1104) sent since the last call, as their way ids.
    std::vector<std::int32_t> Revives() {
        std::vector<std::int32_t> ways;
        // The way id is the last four bytes of the frame, lowest byte first, so the final byte is
        // shifted highest.
        for (const Bytes& frame : Sent(1104, 1104))
            ways.push_back(frame.back() << 24 | frame[frame.size() - 2] << 16 | frame[frame.size() - 3] << 8 |
                           frame[frame.size() - 4]);
        return ways;
    }
    std::vector<bool> Checks(bool blue) {
        std::vector<bool> marks;
        for (const auto& button : blue ? map().view()->buleButtonList : map().view()->redButtonList)
            marks.push_back(button->img_check->GetGameObject().ActiveSelf());
        return marks;
    }
};

TEST_F(GangWarsFinalMiniMapTest, TheReviveFormTakesTheMiddlePointAfterSixTicks) {
    // A name with markup in it would be read as rich text by the prompt, so its angle brackets
    // must come out as full-width ones.
    war().guildBattleFinalBattleKillerName = "<b>刀客";
    Open(2);
    EXPECT_EQ(map().view()->txt_revive_prompt1->text, "你被＜b＞刀客击败") << "the name is escaped";
    EXPECT_TRUE(map().view()->gb_revive->ActiveSelf());
    EXPECT_FALSE(map().view()->gb_prompt->ActiveSelf());
    EXPECT_EQ(Sent(19560, 19560).size(), 1u) << "the opening asks for the map";
    // Five ticks leave the window open, one short of the limit. Reading the frames above has
    // already removed the opening's own request, so exactly five remain to be counted.
    for (int tick = 1; tick <= 5; ++tick) map().Tick();
    EXPECT_EQ(Sent(19560, 19560).size(), 5u) << "each tick asks for the map";
    EXPECT_NE(map().view(), nullptr);
    map().Tick();
    EXPECT_EQ(map().view(), nullptr) << "the sixth tick closes the window";
    // Of the ways 11|12|13|14, the second is the middle point.
    EXPECT_EQ(Revives(), std::vector<std::int32_t>{12}) << "and revives at the middle point";
}

TEST_F(GangWarsFinalMiniMapTest, AChoiceIsMarkedAloneAndConfirmed) {
    Open(2);
    // Confirming without a choice must only give a tip: the window stays open, as the following
    // lines still use its buttons.
    map().OnConfirm();
    EXPECT_EQ(Tips(), std::vector<std::string>{"GuildBattle_qxzygfhdfh"}) << "no point chosen yet";
    ASSERT_EQ(map().view()->buleButtonList.size(), 3u);
    EXPECT_EQ(map().view()->buleButtonList[2]->id, 13);
    EXPECT_EQ(map().view()->redButtonList[0]->id, 11);
    EXPECT_EQ(map().view()->buleButtonList[1]->txt_text->text, "GuildBattle_zhong");
    // Two choices in a row show that the second takes the mark from the first instead of adding to
    // it.
    map().OnReviveButton(map().view()->buleButtonList[0]);
    map().OnReviveButton(map().view()->buleButtonList[2]);
    EXPECT_EQ(Checks(true), (std::vector<bool>{false, false, true}));
    map().OnConfirm();
    EXPECT_EQ(map().view(), nullptr);
    EXPECT_EQ(Revives(), std::vector<std::int32_t>{13});

    // The view was gone in between, so both the form type and the chosen point must live in the
    // mediator and not in the view.
    Open(std::nullopt);
    EXPECT_TRUE(map().view()->gb_revive->ActiveSelf()) << "without a body the revive form stays";
    map().OnConfirm();
    EXPECT_EQ(Revives(), std::vector<std::int32_t>{13}) << "the earlier choice is used";
}

TEST_F(GangWarsFinalMiniMapTest, RevivesNeedExactlyFourWays) {
    // With any count other than four the positions have no agreed meaning, so neither the sixth
    // tick nor the immediate revive may send a way.
    UseReliveWay("11|12|13");
    Open(2);
    EXPECT_EQ(map().view()->buleButtonList[1]->id, 0) << "three ways give the buttons no ids";
    for (int tick = 0; tick < 6; ++tick) map().Tick();
    EXPECT_TRUE(Revives().empty());
    capture->SendNotification(N::GANG_WARS_FINAL_BATTLE_REVIVE);
    EXPECT_TRUE(Revives().empty());

    // The immediate revive picks the fourth way, 14, when no revives are left and the second, 12,
    // when at least one is. The same table serves both outcomes; only the scene record changes.
    UseReliveWay("11|12|13|14");
    capture->SendNotification(N::GANG_WARS_FINAL_BATTLE_REVIVE);
    EXPECT_EQ(Revives(), std::vector<std::int32_t>{14}) << "no scene record: no revives left";
    war().guildBattleFinalBattleSceneEnterVo = GuildBattleFinalBattleSceneEnterVo{};
    war().guildBattleFinalBattleSceneEnterVo->canReliveNum = 1;
    capture->SendNotification(N::GANG_WARS_FINAL_BATTLE_REVIVE);
    EXPECT_EQ(Revives(), std::vector<std::int32_t>{12});
}

// Follows one open window through two refills: first with the ShenZhang one second away, then with
// it present.
TEST_F(GangWarsFinalMiniMapTest, TheMapRefillPlacesMarkersAndCountsDown) {
    Open(1);
    EXPECT_TRUE(map().view()->gb_prompt->ActiveSelf());
    EXPECT_FALSE(map().view()->gb_time->ActiveSelf());
    GuildBattleFinalBattleMapInfoVo info;
    info.infoList = {{25300, 0, 25500}, {30000, 0, 30000}};
    // Seventy seconds are shown as minutes and seconds, 01:10.
    info.nextZuZhouHuaTime = 70;
    info.nextZuZhouHuaPos = 1;
    info.nextShenZhangTime = 1;
    info.ShenZhangTmp = 2;
    war().FinalGetSmallMap(info);
    ASSERT_EQ(map().miniMapList.size(), 2u) << "a ShenZhang still to come has no marker";
    EXPECT_TRUE(map().view()->gb_time->ActiveSelf());
    EXPECT_TRUE(map().miniMapList[0]->img_friend->GetGameObject().ActiveSelf());
    EXPECT_EQ(map().view()->txt_huaTime->text, "01:10");
    std::vector<bool> icons;
    for (const auto& icon : map().view()->huaIconList) icons.push_back(icon->GetGameObject().ActiveSelf());
    EXPECT_EQ(icons, (std::vector<bool>{true, false, true})) << "place 1 hides the middle icon";
    // This tick takes the ShenZhang's remaining second to 0, where the text replaces the time and
    // the icon is hidden.
    map().Tick();
    EXPECT_EQ(map().view()->txt_zhangTime->text, "GuildBattle_ysx");
    EXPECT_FALSE(map().view()->gb_zhangIcon->ActiveSelf());

    // With no time left the ShenZhang gets a marker of its own after the two from infoList, which
    // makes three. ShenZhangTmp 2 selects img_diZhang over img_zhang.
    info.nextShenZhangTime = 0;
    info.nextZuZhouHuaPos = 3;
    war().FinalGetSmallMap(info);
    ASSERT_EQ(map().miniMapList.size(), 3u);
    EXPECT_TRUE(map().miniMapList[2]->img_diZhang->GetGameObject().ActiveSelf());
    EXPECT_FALSE(map().miniMapList[2]->img_zhang->GetGameObject().ActiveSelf());
    // The list is reused, so the icons of the first refill must be cleared before the new ones are
    // read.
    icons.clear();
    for (const auto& icon : map().view()->huaIconList) icons.push_back(icon->GetGameObject().ActiveSelf());
    EXPECT_EQ(icons, (std::vector<bool>{false, false, false})) << "a place outside 0 to 2 hides all";
}

TEST_F(GangWarsFinalMiniMapTest, MarkersAreCopiesOfTheWindowsMarkerTemplate) {
    Open(1);
    // The look is changed on the template before any marker exists, so a marker that shows it can
    // only have got it by being copied from here.
    GangWarsFinalMiniMapPointInfo& templ = *map().view()->pointInfo;
    // The template's look, as the window asset gives it.
    templ.img_friend->sprite = host::Sprite{.atlas = "SpriteSheet/GangWars", .name = "point_friend"};
    templ.img_diZhang->sprite = host::Sprite{.atlas = "SpriteSheet/GangWars", .name = "zhang_red"};
    templ.img_friend->color = {0.2F, 0.8F, 0.2F, 1.0F};
    GuildBattleFinalBattleMapInfoVo info;
    info.infoList = {{25300, 0, 25500}, {30000, 0, 30000}};
    info.nextShenZhangTime = 0;
    info.ShenZhangTmp = 2;
    war().FinalGetSmallMap(info);
    ASSERT_EQ(map().miniMapList.size(), 3u);
    for (const auto& marker : map().miniMapList) {
        ASSERT_TRUE(marker);
        // A marker must be a separate object under gb_content; handing out the template itself
        // would make a refill destroy or move it.
        EXPECT_NE(marker.Get(), &templ);
        EXPECT_TRUE(marker->GetGameObject().ActiveSelf());
        EXPECT_EQ(marker->GetGameObject().Parent(), map().view()->gb_content.Get());
    }
    EXPECT_EQ(map().miniMapList[0]->img_friend->sprite.name, "point_friend");
    EXPECT_EQ(map().miniMapList[0]->img_friend->color, templ.img_friend->color);
    EXPECT_EQ(map().miniMapList[2]->img_diZhang->sprite.name, "zhang_red");
    EXPECT_FALSE(templ.GetGameObject().ActiveSelf()) << "the template itself stays hidden";
    // A refill replaces the copies and leaves the template.
    war().FinalGetSmallMap(info);
    // The children are counted after a frame has run, so the result describes what remains once
    // the removal is done.
    Frames();
    EXPECT_EQ(map().miniMapList.size(), 3u);
    std::size_t shown = 0;
    host::GameObject& content = *map().view()->gb_content;
    // Counts active marker children only. A hidden template among the children is left out, so
    // three shown means one copy for each marker.
    for (std::size_t i = 0; i < content.ChildCount(); ++i)
        shown += content.GetChild(i).GetComponent<GangWarsFinalMiniMapPointInfo>() &&
                 content.GetChild(i).ActiveSelf();
    EXPECT_EQ(shown, 3u) << "the old copies are gone";
    ASSERT_TRUE(map().view()->pointInfo);
}

// Calls the placement directly, without a window. World z gives the horizontal map position and
// world x the vertical one; each is divided by 100 as an integer and then scaled by 1.6 or 1.75.
TEST_F(GangWarsFinalMiniMapTest, MarkersAreCorrectedByTheFirstRegionThatHoldsThem) {
    struct Case {
        std::int32_t x, z;
        float u, v;
    };
    // In the first case z 25500 becomes 255 * 1.6 - 3 = 405 and x 25300 becomes 253 * 1.75 + 8 =
    // 450.75. The second lies in no region and gets no correction. In the last, flooring would
    // give -3 and -2 where truncation gives -2 and -1.
    const Case cases[] = {
        {25300, 25500, 255 * 1.6F - 3, 253 * 1.75F + 8},
        {30000, 30000, 300 * 1.6F, 300 * 1.75F},
        {22300, 22200, 222 * 1.6F + 0, 223 * 1.75F + 12},  // regions 11 and 24: 11 wins
        {-150, -250, -2 * 1.6F, -1 * 1.75F},               // truncation toward zero, no region
    };
    for (const Case& c : cases) {
        const glm::vec3 at = GangWarsFinalMiniMapMediator::MarkerPosition(c.x, c.z);
        EXPECT_FLOAT_EQ(at.x, c.u) << c.x << "," << c.z;
        EXPECT_FLOAT_EQ(at.y, c.v) << c.x << "," << c.z;
    }
}

}  // namespace
