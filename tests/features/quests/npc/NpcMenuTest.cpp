// The NPC menus: which buttons a kind shows for the player's clan, level and the tuning
// parameters, what the buttons do, and the menu cell's layout and clicks.

#include <gtest/gtest.h>

#include <stdexcept>

#include "NpcDialogFixture.h"
#include "core/clock/GameApp.h"
#include "features/quests/NpcMenuSeams.h"
#include "features/quests/OpenNpcDialogNetVO.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "host/prefs/Prefs.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/tips/PopTips.h"

namespace npc_dialog_test {
namespace {

std::vector<std::string> Captions(std::int32_t npcId) {
    std::vector<std::string> captions;
    for (const OpenNpcDialogVO::ClickAction& action : OpenNpcDialogVO(npcId, 0).GetClickActions())
        captions.push_back(action.m_BtnName);
    return captions;
}

using NpcMenuTest = NpcDialogTest;

TEST_F(NpcMenuTest, KindsGiveTheirButtonsByClanLevelAndParameters) {
    struct Case {
        const char* what;
        std::int32_t npc, clan, level;
        std::vector<std::string> captions;
    };
    const Case cases[] = {
        {"kind 13, the clan's school NPC at the level", 30001, 1, 20, {"领取师门"}},
        {"kind 13 below the sect's level", 30001, 1, 19, {}},
        {"kind 13 of another clan", 30001, 2, 30, {}},
        {"kind 13 for a clan past parameter 123's end", 30001, 3, 30, {}},
        {"kind 7 is walked to, not offered", 30002, 1, 30, {}},
        {"kind 50 lists the maps the level reaches, in parameter order",
         30003,
         1,
         30,
         {"青龙原(10级)", "朱雀台(30级)", "退出"}},
        {"kind 50 below every map", 30003, 1, 5, {"退出"}},
        {"kind 12", 30004, 1, 30, {"报名", "进入活动", "算了"}},
        {"an unnamed kind", 30009, 1, 30, {}},
        {"kind 17 without the race model", 30010, 1, 30, {}},
    };
    for (const Case& c : cases) {
        Role("侠客", c.clan, c.level);
        EXPECT_EQ(Captions(c.npc), c.captions) << c.what;
    }
    EXPECT_TRUE(Logged("clan 3 has no school NPC in parameter 123"));
}

TEST_F(NpcMenuTest, AnNpcWithoutARowOrAKindHasNoMenuAndSaysWhy) {
    const struct {
        std::int32_t npc;
        const char* error;
    } cases[] = {{4242, "NpcId 在配置表中不存在！策划检查 4242"},
                 {30008, "Npc对话菜单有误！检查Npc 30008 function 0"}};
    for (const auto& c : cases) {
        try {
            (void)OpenNpcDialogVO(c.npc, 0).GetClickActions();
            ADD_FAILURE() << c.npc;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
    EXPECT_EQ(OpenNpcDialogVO(30001, 0).StateTaskID(), 0);
    EXPECT_EQ(OpenNpcDialogVO(30002, 0).StateTaskID(), -2);
    EXPECT_EQ(OpenNpcDialogVO(30003, 0).StateTaskID(), -1);
    EXPECT_EQ(OpenNpcDialogVO::CreateByFunctionId(OpenNpcDialogMenu::OutSidePVP)->NpcId, 30003);
    EXPECT_FALSE(OpenNpcDialogVO::CreateByFunctionId(OpenNpcDialogMenu::Marry).has_value());
}

// 12b and 37a ask their neighbours through the NPC menu's entries. 12b counts the wait from the
// robbery's join time to the server second and closes in every case (without the entry it only
// closes); the sworn buttons close once their neighbour let its screen open. Kind 37 asks for the
// team's friendship values as its menu is built.
TEST_F(NpcMenuTest, ActionsOfNeighboursAskThroughTheirEntries) {
    const std::vector<OpenNpcDialogVO::ClickAction> peach = OpenNpcDialogVO(30004, 0).GetClickActions();
    peach[1].m_Action();
    EXPECT_EQ(Heard(N::CLOSE_NPCDIALOGPANEL), 1u);
    EXPECT_TRUE(Tips().empty());

    GameApp::serverSecond = 1000.7;
    const struct {
        std::int64_t joinAt;
        const char* tip;
    } waits[] = {{999, "活动将于 1 秒后可进入"}, {1010, "活动将于 12 秒后可进入"}, {998, nullptr}};
    for (const auto& c : waits) {
        PopTips::ResetForTests();
        seams.Set(NpcMenuSeams::Instance().robberyJoinTime,
                  [at = c.joinAt]() -> std::optional<std::int64_t> { return at; });
        peach[1].m_Action();
        if (c.tip)
            EXPECT_EQ(Tips(), std::vector<std::string>{c.tip}) << c.joinAt;
        else
            EXPECT_TRUE(Tips().empty()) << c.joinAt;
    }
    EXPECT_EQ(Heard(N::CLOSE_NPCDIALOGPANEL), 4u);

    const std::vector<OpenNpcDialogVO::ClickAction> sworn = OpenNpcDialogVO(30005, 0).GetClickActions();
    EXPECT_EQ(Heard(N::CMD_FRIENDLY_SEARCH), 1u);
    ASSERT_EQ(sworn.size(), 4u);
    EXPECT_EQ(sworn[0].m_BtnName, "我要结拜");
    sworn[0].m_Action();
    EXPECT_EQ(Heard(N::CLOSE_NPCDIALOGPANEL), 4u) << "no sworn model: the dialog stays";
    bool opens = false;
    seams.Set(NpcMenuSeams::Instance().formSworn, [&opens] { return opens; });
    sworn[0].m_Action();
    EXPECT_EQ(Heard(N::CLOSE_NPCDIALOGPANEL), 4u) << "a refused check leaves the dialog open";
    opens = true;
    sworn[0].m_Action();
    EXPECT_EQ(Heard(N::CLOSE_NPCDIALOGPANEL), 5u);
}

// 46a: the first visit of a month shows the opening and stores the month with the role's name;
// the next visit that month shows the information screen. A stored text without "|" shows the
// opening every time and stays as it was.
TEST_F(NpcMenuTest, TheDragonGateOpensOncePerMonthAndKeepsAStrangeStoredValue) {
    const auto press = [] { OpenNpcDialogVO(30006, 0).GetClickActions().at(0).m_Action(); };
    const std::string stored = std::to_string(GameApp::getMonth()) + "|侠客";
    press();
    EXPECT_EQ(host::Prefs::GetString("DragonPlayerTime"), stored);
    press();
    EXPECT_EQ(Heard(N::DRAGON_OPEN_ANIMATION_UI), 1u);
    EXPECT_EQ(Heard(N::DRAGON_OPEN_INFO_UI), 1u);
    EXPECT_EQ(Heard(N::CLOSE_NPCDIALOGPANEL), 2u);

    host::Prefs::SetString("DragonPlayerTime", "strange");
    press();
    press();
    EXPECT_EQ(Heard(N::DRAGON_OPEN_ANIMATION_UI), 3u);
    EXPECT_EQ(Heard(N::DRAGON_OPEN_INFO_UI), 1u);
    EXPECT_EQ(host::Prefs::GetString("DragonPlayerTime"), "strange");

    // Another role in the same month sees the opening and takes the record over.
    host::Prefs::DeleteKey("DragonPlayerTime");
    Role("别人", 1, 30);
    press();
    EXPECT_EQ(host::Prefs::GetString("DragonPlayerTime"), std::to_string(GameApp::getMonth()) + "|别人");
    Role("侠客", 1, 30);
    press();
    EXPECT_EQ(Heard(N::DRAGON_OPEN_ANIMATION_UI), 5u);
    EXPECT_EQ(host::Prefs::GetString("DragonPlayerTime"), stored);
}

TEST_F(NpcMenuTest, TheCellGrowsWithItsEntriesAndAClickRunsItsOwnEntry) {
    host::GameObject& root = host::GameObject::Create("Menu");
    root.AddComponent<host::RectTransform>().SetSizeDelta({300, 10});
    std::vector<ActivityMenuItem::MenuButton> buttons;
    for (int i = 0; i < 4; ++i) {
        host::GameObject& object = host::GameObject::Create("Btn" + std::to_string(i), &root);
        host::GameObject& label = host::GameObject::Create("Text", &object);
        buttons.push_back({&object.AddComponent<host::Button>(), &label.AddComponent<host::Text>()});
    }
    ActivityMenuItem& menu = root.AddComponent<ActivityMenuItem>();
    menu.Init(buttons);
    std::vector<int> ran;
    menu.SetMenuButton({{"同名", [&ran] { ran.push_back(0); }},
                        {"同名", [&ran] { ran.push_back(1); }},
                        {"三", [&ran] { ran.push_back(2); }}});
    Frame();
    EXPECT_EQ(root.GetComponent<host::RectTransform>()->SizeDelta(), glm::vec2(300, 230));
    EXPECT_TRUE(buttons[2].button->GetGameObject().ActiveSelf());
    EXPECT_FALSE(buttons[3].button->GetGameObject().ActiveSelf());
    EXPECT_EQ(buttons[1].text->text, "同名");
    menu.OnClickHandler(&buttons[1].button->GetGameObject());
    menu.OnClickHandler(nullptr);
    EXPECT_EQ(ran, (std::vector<int>{1, 0}));
}

}  // namespace
}  // namespace npc_dialog_test

namespace npc_dialog_test {
namespace {

// Lines given as texts: only the race start NPC offers its one closing button.
TEST_F(NpcMenuTest, TextLinesOfferAClosingButtonAtTheRaceStartOnly) {
    const OpenNpcDialogNetVO race(30010, {"第一句", "第二句"});
    EXPECT_EQ(race.NpcUid, 0);
    const std::vector<OpenNpcDialogVO::ClickAction> menu = race.GetClickActions();
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_EQ(menu[0].m_BtnName, "关闭");
    menu[0].m_Action();
    EXPECT_EQ(Heard(N::CLOSE_NPCDIALOGPANEL), 1u);
    EXPECT_TRUE(OpenNpcDialogNetVO(30001, {"一"}).GetClickActions().empty());
}

}  // namespace
}  // namespace npc_dialog_test
