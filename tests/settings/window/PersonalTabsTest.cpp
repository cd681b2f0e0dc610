// The personal and gift-code tabs of the settings window on the manual clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/prefs/Prefs.h"
#include "host/system/Clipboard.h"
#include "settings/personal/PersonageSeams.h"
#include "settings/personal/Setting_CouponMediator.h"
#include "settings/personal/Setting_PersonageMediator.h"
#include "settings/window/SettingViewMediator.h"
#include "tests/settings/window/SettingWindowFixture.h"
#include "ui/util/Util_ZADSeams.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;
using settings_window_test::SettingWindowTest;

// Tests two tabs of the settings window, each through a fixture that registers the window's
// mediator and the tab's own. OpenTab sends the open notification with the tab's index, 1 for
// personal and 2 for gift codes, and turns frames until the tab has a view. Calls that leave the
// tab, such as buying, asking the server or logging out, are replaced through seams with lambdas
// that record them. Stored settings are written before the tab opens when a test checks what it
// shows at first.
class PersonalTab : public SettingWindowTest {
protected:
    void SetUp() override {
        SettingWindowTest::SetUp();
        Make([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<SettingViewMediator>());
            f.RegisterMediator(std::make_unique<Setting_PersonageMediator>());
        });
        personage = facade->RetrieveMediator<Setting_PersonageMediator>(Setting_PersonageMediator::NAME);
        Role().setName("侠客");
        Role().roleid = 7002;
        Role().level = 30;
        Role().clan = 1;
    }
    bool OpenTab() {
        Say(N::SETTINGUI_OPEN, std::int32_t{1});
        return FramesUntil([&] { return personage->View() != nullptr; });
    }
    // The view is dereferenced without a check, so this may be used only after OpenTab has
    // returned true.
    Setting_PersonagePanel& Panel() const { return *personage->View(); }
    // The hero of a scene, in the given pk mode.
    void MakeHero(std::int32_t pkMode) {
        host::GameObject& scene = host::GameObject::Create("SceneController");
        SceneController& controller = scene.AddComponent<SceneController>();
        Hero& hero = host::GameObject::Create("hero").AddComponent<Hero>();
        // The hero gets its data object here, before pkMode is written through it.
        hero.characterVo = std::make_shared<CharacterVo>();
        hero.characterVo->pkMode = pkMode;
        controller.setHero(&hero);
    }

    Setting_PersonageMediator* personage = nullptr;
};

TEST_F(PersonalTab, ShowsTheRoleAndTheStoredSwitches) {
    // One switch is stored on and the other off, so a panel that showed the same state for both
    // would fail.
    SettingProxy::Current()->SetbDialog_Friend(true);
    SettingProxy::Current()->SetbInvitation_Team(false);
    ASSERT_TRUE(OpenTab());
    EXPECT_EQ(Panel().Text_RoleName->text, "侠客");
    EXPECT_EQ(Panel().Text_RoleID->text, "7002");
    EXPECT_EQ(Panel().Text_ServerName->text, "暂时无法获得");
    EXPECT_EQ(Panel().Iamge_Career->sprite.atlas, "SpriteSheet/main_ui");
    EXPECT_TRUE(Panel().Toggle_Dialog_Friend->IsOn());
    EXPECT_FALSE(Panel().Toggle_Invitation_Team->IsOn());
    EXPECT_FALSE(Panel().Panel_Autoprepare->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Panel().Panel_Modify->GetGameObject().ActiveSelf());
    Panel().Toggle_Invitation_Team->SetIsOn(true);
    // The change reaches the preferences as soon as the switch flips, without closing the tab, and
    // on is stored as 1.
    EXPECT_EQ(host::Prefs::GetInt(SettingModel::Setting_bInvitation_Team), 1);
}

TEST_F(PersonalTab, RenameChecksComeBeforeTheRequest) {
    std::vector<std::pair<std::int32_t, std::int32_t>> bought;
    // For this test a name counts as masked when it contains this one character.
    seams.Set(PersonageSeams::Instance().hasMaskWord,
              [](const std::string& text) { return text.find("坏") != std::string::npos; });
    seams.Set(PersonageSeams::Instance().quickBuy,
              [&bought](std::int32_t item, std::int32_t count) { bought.emplace_back(item, count); });
    std::int32_t held = 0;
    // The bag reports 0 for whatever item is asked, which shows the add image and later turns a
    // valid rename into a purchase.
    seams.Set(Util_ZADSeams::Instance().getParcelItemNumByID, [&held](std::int32_t) { return held; });
    ASSERT_TRUE(OpenTab());
    Tap(Panel().Btn_Modify);
    EXPECT_TRUE(Panel().Panel_Modify->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Panel().Image_Add->GetGameObject().ActiveSelf());  // no rename item in the bag
    struct Case {
        const char* name;
        const char* tip;
    };
    // The three names fail in turn for being empty, equal to the current name and masked. Each
    // must stop with its own single tip, before anything is bought.
    const Case cases[] = {{"", "请输入新名字"}, {"侠客", "与当前名称重名"}, {"坏人", "CREATEROLE_MASKWORD"}};
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        Panel().InputField_Name->SetText(c.name);
        Tap(Panel().Btn_Config_Modify);
        EXPECT_EQ(Tips(), (std::vector<std::string>{c.tip})) << c.name;
    }
    EXPECT_TRUE(bought.empty());
    Panel().InputField_Name->SetText("新侠客");
    Tap(Panel().Btn_Config_Modify);
    // A name that passes the checks asks for one piece of item 103002, because none is held.
    EXPECT_EQ(bought, (std::vector<std::pair<std::int32_t, std::int32_t>>{{103002, 1}}));
    // The new name never goes to the log.
    EXPECT_FALSE(Logged("新侠客"));
}

TEST_F(PersonalTab, ARenameTheServerTookClosesTheFormWithItsTip) {
    ASSERT_TRUE(OpenTab());
    Say(N::CHANGEVIEWOPEN);
    EXPECT_TRUE(Panel().Panel_Modify->GetGameObject().ActiveSelf());
    // The role's name changes before the notification, as the closing form takes the new label
    // from the role.
    Role().setName("新侠客");
    Say(N::CLOSE_CHANGENAME_VIEW);
    EXPECT_FALSE(Panel().Panel_Modify->GetGameObject().ActiveSelf());
    EXPECT_EQ(Panel().Text_RoleName->text, "新侠客");
    EXPECT_TRUE(Tipped("重命名成功"));
}

TEST_F(PersonalTab, DuelOffDuringTheCoolDownTipsTheSecondsLeftAndStaysOn) {
    MakeHero(1);
    SettingProxy::Current()->SetbPVPMode(true);
    ASSERT_TRUE(OpenTab());
    ASSERT_TRUE(Panel().Toggle_PVPMode->IsOn());
    // The cool-down starts at 7 seconds and about 3.2 pass, leaving some 3.8. The tip rounds up
    // and says 4.
    GameCDMgr::getInstance().startCDTimer(GameCDMgr::pkmodeCD, 7, 1);
    TickFor(3.2);
    Panel().Toggle_PVPMode->SetIsOn(false);
    EXPECT_TRUE(Tipped("4秒后才可以切换和平模式"));
    // The refused switch goes back to on by itself, and no request reaches the server.
    EXPECT_TRUE(Panel().Toggle_PVPMode->IsOn());
    EXPECT_EQ(Count(N::ROLE_CHANGE_BATTLE_MODE_SEND), 0u);
}

TEST_F(PersonalTab, ADuelChangeShowsTheStoredModeUntilTheServerConfirmsIt) {
    MakeHero(0);
    SettingProxy::Current()->SetbPVPMode(false);
    ASSERT_TRUE(OpenTab());
    Panel().Toggle_PVPMode->SetIsOn(true);
    // The switch also falls back to its stored state here, so a count of 1 shows that this
    // fallback sends no second request.
    EXPECT_EQ(Count(N::ROLE_CHANGE_BATTLE_MODE_SEND), 1u);
    // Refused or not yet answered: the switch shows the stored mode.
    EXPECT_FALSE(Panel().Toggle_PVPMode->IsOn());
    // The stored mode must be set before the confirmation is sent, because the confirmation only
    // makes the switch read it again.
    SettingProxy::Current()->SetbPVPMode(true);
    Say(N::ROLE_CHANGE_BATTLE_MODE_SEND_BACK);
    EXPECT_TRUE(Panel().Toggle_PVPMode->IsOn());
}

TEST_F(PersonalTab, TheRingDuelSwitchAsksTheServerAndStoresNothing) {
    std::vector<std::int32_t> asked;
    seams.Set(PersonageSeams::Instance().requestCompeteSetState,
              [&asked](std::int32_t state) { asked.push_back(state); });
    ASSERT_TRUE(OpenTab());
    Panel().Toggle_ZhenJiangCompete->SetIsOn(true);
    Panel().Toggle_ZhenJiangCompete->SetIsOn(false);
    // On asks for state 1 and off asks for state 2, not 0. The model's flag stays false
    // throughout.
    EXPECT_EQ(asked, (std::vector<std::int32_t>{1, 2}));
    EXPECT_FALSE(Model().bZhenJiangCompete);
}

TEST_F(PersonalTab, TheSchoolQuickSwitchWaitsForItsFeature) {
    SettingProxy::Current()->SetbSchooleQuick(false);
    ASSERT_TRUE(OpenTab());
    Panel().Toggle_SchoolQuickSwitch->SetIsOn(true);
    EXPECT_FALSE(Panel().Toggle_SchoolQuickSwitch->IsOn());
    EXPECT_TRUE(Tipped("32级开启流派快切"));
    EXPECT_FALSE(Model().bSchooleQuick);
    // Until this feature is open the switch springs back, shows its tip and stores nothing. The
    // same flip afterwards is stored.
    Open({5296});
    Panel().Toggle_SchoolQuickSwitch->SetIsOn(true);
    EXPECT_TRUE(Model().bSchooleQuick);
}

TEST_F(PersonalTab, TheAutoPreparePanelShowsAndStoresItsSwitches) {
    // The toggles and the stored keys share one index: entry 3 is stored and shows on the fourth
    // toggle, and flipping entry 2 writes PrepareKey(2).
    SettingProxy::Current()->SetPrepareSetting(3, true);
    ASSERT_TRUE(OpenTab());
    Tap(Panel().Btn_AutoPrepare);
    EXPECT_TRUE(Panel().Panel_Autoprepare->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Panel().List_Toggle_PA[3]->IsOn());
    EXPECT_FALSE(Panel().List_Toggle_PA[2]->IsOn());
    Panel().List_Toggle_PA[2]->SetIsOn(true);
    EXPECT_EQ(host::Prefs::GetInt(SettingModel::PrepareKey(2)), 1);
    Tap(Panel().Btn_Close_Panel_AutoPrepare);
    EXPECT_FALSE(Panel().Panel_Autoprepare->GetGameObject().ActiveSelf());
}

TEST_F(PersonalTab, TheButtonsOpenTheNoticeBoardAndLeave) {
    int logouts = 0;
    seams.Set(PersonageSeams::Instance().roleLogout, [&logouts] { ++logouts; });
    ASSERT_TRUE(OpenTab());
    Tap(Panel().Btn_Notice);
    EXPECT_EQ(std::any_cast<std::int32_t>(BodiesOf(N::GameNotice_OPEN).at(0)), 1);
    Tap(Panel().Btn_Serve);
    // This button only shows a tip that the function is not open yet.
    EXPECT_TRUE(Tipped("功能尚未开放"));
    Tap(Panel().Btn_ChangeRole);
    // Leaving for another role clears the tasks and logs out, once each.
    EXPECT_EQ(Count(N::CLEAR_ALL_TASKS), 1u);
    EXPECT_EQ(logouts, 1);
}

// Serves the gift-code tab. SetUp opens feature 5314 after the mediators are registered and before
// a test opens the tab.
class CouponTab : public SettingWindowTest {
protected:
    void SetUp() override {
        SettingWindowTest::SetUp();
        Make([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<SettingViewMediator>());
            f.RegisterMediator(std::make_unique<Setting_CouponMediator>());
        });
        coupon = facade->RetrieveMediator<Setting_CouponMediator>(Setting_CouponMediator::NAME);
        window = facade->RetrieveMediator<SettingViewMediator>(SettingViewMediator::NAME);
        Open({5314});
    }
    void TearDown() override {
        // The clipboard is static and outlives the test, so text left in it would reach the tests
        // that run later.
        host::Clipboard::ResetForTests();
        SettingWindowTest::TearDown();
    }
    bool OpenTab() {
        Say(N::SETTINGUI_OPEN, std::int32_t{2});
        return FramesUntil([&] { return coupon->View() != nullptr; });
    }
    Setting_CouponMediator* coupon = nullptr;
    SettingViewMediator* window = nullptr;
};

TEST_F(CouponTab, EveryResultHasItsTip) {
    // The texts must match exactly, including the blank at the end of the tip for 4. A result
    // without a tip, such as 9, gives an empty text.
    const std::pair<std::int32_t, const char*> cases[] = {
        {1, "兑换成功"},       {2, "礼包码已使用"},
        {3, "无效礼包码"},     {4, "本机已使用过此兑换码 "},
        {5, "等级不符"},       {6, "已领取过同类礼包,无法领取"},
        {7, "此礼包码不存在"}, {9, ""},
    };
    for (const auto& [result, tip] : cases)
        EXPECT_EQ(Setting_CouponMediator::ResultTip(result), tip) << result;
}

TEST_F(CouponTab, OnlyBlanksAreTakenOutOfACode) {
    // Spaces go from the middle as well as from both ends, while a tab character stays in the
    // code.
    EXPECT_EQ(Setting_CouponMediator::WithoutBlanks(" AB C "), "ABC");
    EXPECT_EQ(Setting_CouponMediator::WithoutBlanks("A\tB"), "A\tB");
}

TEST_F(CouponTab, ACodeOfWhiteSpaceIsRefusedAndSuccessClearsTheInput) {
    ASSERT_TRUE(OpenTab());
    // Taking out the blanks alone would leave the tab character, so the refusal has to look for
    // any white space and not just for an empty text.
    coupon->View()->input->SetText("  \t ");
    Tap(coupon->View()->Btn_get);
    EXPECT_TRUE(Tipped("请输入礼包码"));
    coupon->View()->input->SetText("ABC");
    // A result of 1 plays the server's success: it empties the input and shows the tip.
    SettingProxy::Current()->UpdataView(1);
    EXPECT_EQ(coupon->View()->input->GetText(), "");
    EXPECT_TRUE(Tipped("兑换成功"));
}

TEST_F(CouponTab, AResultAfterTheWindowClosedShowsItsTipOnly) {
    ASSERT_TRUE(OpenTab());
    Say(N::SETTINGUI_CLOSE);
    Frames(3);
    // The view is gone by now, so a success must show its tip without touching the input it would
    // otherwise clear.
    SettingProxy::Current()->UpdataView(1);
    SettingProxy::Current()->UpdataView(3);
    EXPECT_TRUE(Tipped("兑换成功"));
    EXPECT_TRUE(Tipped("无效礼包码"));
}

TEST_F(CouponTab, ALongPressPastesTheClipboard) {
    host::Clipboard::SetText("GIFT2026");
    ASSERT_TRUE(OpenTab());
    LongPressEventTrigger& press = coupon->View()->longPress();
    // The event is invoked directly, so no time has to pass. The press length of 3 seconds is
    // checked on its own below.
    press.onLongPress.Invoke();
    EXPECT_EQ(coupon->View()->input->GetText(), "GIFT2026");
    EXPECT_FLOAT_EQ(press.durationThreshold, 3.0f);
}

}  // namespace
