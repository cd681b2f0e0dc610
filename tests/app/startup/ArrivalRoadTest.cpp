// The demo road's arrival through the client as the executable builds it: the realm tells the
// test scene's notices after the spawn and, once the HUD is ready, levels the hero up and tells it
// the title it wears. The world, the HUD and the role model show each, through the seams their
// providers fill at registration.

#include "ClientWorldRoad.h"

#include <algorithm>

#include "host/widgets/Graphic.h"
#include "role/RoleInfoProxy.h"
#include "role/TitleViewProxy.h"
#include "role/VipProxy.h"
#include "tests/realm/RawClient.h"
#include "ui/tips/TipsMsgBox.h"
#include "world/characters/CharacterVo.h"
#include "world/headbar/CharacterInfoBar.h"

namespace world_road {
namespace {

constexpr std::int32_t kWanderer = 8003;
const std::string kBox = std::string(kGame) + "MainUIPrefab/TipsMsgBox";

class ArrivalRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        arrival = true;
        script.mapNotices = {{1, 3}, {2, 1}};
        ClientWorldRoad::SetUp();
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    }
    static RoleInfoProxy& Role() { return *GameFacade::Instance().RetrieveProxy<RoleInfoProxy>(); }
    static CharacterInfoBar* BarOf(std::int32_t id) {
        Character* character = SceneController::instance()->getCharacter(id);
        return character ? character->infoBar() : nullptr;
    }
    // The title text a bar shows, or "" while its title text is hidden.
    static std::string TitleShown(std::int32_t id) {
        CharacterInfoBar* bar = BarOf(id);
        if (!bar) return "<no bar>";
        bar->bind();
        return bar->titleName && bar->titleName->GetGameObject().ActiveSelf() ? bar->titleName->text : "";
    }
    TipsMsgBox* Box() {
        host::GameObject* panel = host::GameObject::Find(kBox);
        return panel ? panel->GetComponent<TipsMsgBox>() : nullptr;
    }
    std::size_t SaidCount(const std::string& part) {
        std::lock_guard lock(linesMutex);
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
};

TEST_F(ArrivalRoad, TheWornTitleReachesTheHerosHeadBarAndAnothersTitleItsBar) {
    const realm::RoleFixture::Title& worn = demo.titles.at(0);
    ASSERT_EQ(worn.id, demo.role.title);
    Hero& hero = TheHero();
    ASSERT_TRUE(FramesUntil([&] { return hero.characterVo->title == worn.id; })) << AllSaid();
    EXPECT_EQ(hero.characterVo->titleName, "武林新秀");
    EXPECT_EQ(hero.characterVo->titleNo, worn.titleId);
    ASSERT_TRUE(FramesUntil([&] {
        return TitleShown(hero.characterVo->id).find("武林新秀") != std::string::npos;
    })) << TitleShown(hero.characterVo->id);
    EXPECT_TRUE(Said("world: the hero's head bar shows the title 武林新秀")) << AllSaid();

    // Another player, the wanderer (role 10002), now wears record 777 of title 3002: its record
    // and its bar take it; the own title model keeps only the role's own titles.
    const std::size_t owned = GameFacade::Instance().RetrieveProxy<TitleViewProxy>()->titles.size();
    ASSERT_TRUE(FramesUntil([] { return BarOf(kWanderer) != nullptr; })) << "the wanderer has no head bar";
    EXPECT_EQ(TitleShown(kWanderer), "");
    ASSERT_TRUE(server.Send(
        test::Hex("DF 17  89 06  12 27 00 00 00 00 00 00  BA 17  02  00  00 00 00 00 00 00 00 00"
                  "  00 00 00 00 00 00 00 00  0C 00 E6 B1 9F E6 B9 96 E6 B8 B8 E4 BE A0  00 00  89 06  00 00"
                  "  00 00 00 00 00 00 00 00")));
    Character& wanderer = *SceneController::instance()->getCharacter(kWanderer);
    // The bar shows it in the frame the message arrives, not only at its once-a-second refresh.
    ASSERT_TRUE(FramesUntil([&] { return wanderer.characterVo->title == 777; }));
    EXPECT_NE(TitleShown(kWanderer).find("江湖游侠"), std::string::npos) << TitleShown(kWanderer);
    EXPECT_EQ(wanderer.characterVo->titleName, "江湖游侠");
    EXPECT_EQ(wanderer.characterVo->titleNo, 3002);
    EXPECT_EQ(GameFacade::Instance().RetrieveProxy<TitleViewProxy>()->titles.size(), owned);
    EXPECT_EQ(hero.characterVo->title, worn.id);
}

TEST_F(ArrivalRoad, ALevelUpFromTheServerPlaysTheLevelUpEffectOnTheHero) {
    ASSERT_TRUE(FramesUntil([&] { return Role().roleBaseInfo().level == demo.role.level + 1; }));
    EXPECT_TRUE(FramesUntil([&] { return Said("world: the level-up effect 150128 plays on the hero"); }))
        << AllSaid();
    // Another level-up (19002: the hero 7001, level 32) plays it again once the first has ended; a
    // level-up of another entity plays nothing.
    ASSERT_TRUE(server.Send(test::Hex("3A 4A  C3 3E  20")));
    ASSERT_TRUE(server.Send(test::Hex("3A 4A  D9 36  20")));
    ASSERT_TRUE(FramesUntil([&] { return Role().roleBaseInfo().level == 32; }));
    EXPECT_TRUE(FramesUntil([&] { return SaidCount("world: the level-up effect 150128") == 2; }))
        << AllSaid();
    Frames(30);
    EXPECT_EQ(SaidCount("world: the level-up effect 150128"), 2u) << AllSaid();
}

TEST_F(ArrivalRoad, TheScenesNoticeBoxListsTheMapsNoticeCountsAndNoTipFloats) {
    ASSERT_TRUE(FramesUntil([&] { return Box() != nullptr; }));
    TipsMsgBox& box = *Box();
    ASSERT_NE(box.m_TxtMsg, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return box.m_TxtMsg->text == "本地图精英怪：3只\n本地图宝箱：1个"; }))
        << box.m_TxtMsg->text;
    EXPECT_TRUE(box.m_TxtMsg->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(Said("hud: the scene notice box shows 本地图精英怪：3只|本地图宝箱：1个")) << AllSaid();
    for (const std::string& tip : Tips()) EXPECT_EQ(tip.find("本地图"), std::string::npos) << tip;

    // 19670: the elites are gone (kind 1, count 0), then the chest (kind 2, count 0): the box lists
    // what is left, then hides.
    ASSERT_TRUE(server.Send(test::Hex("D6 4C  01  00")));
    ASSERT_TRUE(FramesUntil([&] { return box.m_TxtMsg->text == "本地图宝箱：1个"; })) << box.m_TxtMsg->text;
    ASSERT_TRUE(server.Send(test::Hex("D6 4C  02  00")));
    ASSERT_TRUE(FramesUntil([&] { return !box.m_TxtMsg->GetGameObject().ActiveSelf(); }));
    EXPECT_EQ(box.m_TxtMsg->text, "");
    EXPECT_TRUE(Said("hud: the scene notice box is hidden")) << AllSaid();
}

TEST_F(ArrivalRoad, TheGameReadyStepAsksTheVipModelWhichBuildsItsLevelsAndAnswersItsChecks) {
    VipProxy& vip = *GameFacade::Instance().RetrieveProxy<VipProxy>();
    // The realm answers 17506 with the demo role's VIP experience 250: level 1 of the table's rows
    // (levels 0 to 3), whose functions include one-key strengthening (1) and ten more bag cells (14).
    ASSERT_TRUE(FramesUntil([&] { return vip.CurrentVip().has_value(); }));
    EXPECT_EQ(vip.VipConfigs().size(), 4u);
    EXPECT_EQ(vip.CurrentLevel(), 1);
    EXPECT_TRUE(vip.VipDetect(1, false));
    std::int32_t extraCells = 0;
    EXPECT_TRUE(vip.VipDetect(14, extraCells, false));
    EXPECT_EQ(extraCells, 10);
    EXPECT_FALSE(vip.VipDetect(2, false)) << "quick gem synthesis comes with level 2";
    // The request went out once, with no field.
    Frames(30);
    EXPECT_EQ(server.ReceivedWithId(17506), (std::vector<realm::Bytes>{test::Hex("62 44")}));
}

}  // namespace
}  // namespace world_road
