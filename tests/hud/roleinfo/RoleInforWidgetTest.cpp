/*
 * Builds the HUD, hands its role widget to the mediator by notification and checks what texts,
 * images and buttons show after each message or click. SetUp fills the role record before Bind
 * makes the view, so the first display already has known values. Left and Click work on the HUD
 * that Bind stored, so Bind comes first. Many values refresh on a count of frames or seconds,
 * which is why tests run ten frames, or whole minutes at 30 frames a second, before reading.
 * Several inputs are static and are put back in TearDown or at the end of a test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "account/PhoneInforProxy.h"
#include "base/text/LocalizationText.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "features/companions/model/TovanProxy.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "host/system/SystemInfo.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Selectable.h"
#include "hud/HudSystemOpenSeams.h"
#include "hud/HudWidgetFixture.h"
#include "hud/roleinfo/MainUIRoleInforView.h"
#include "hud/roleinfo/MainUIRoleInforViewMediator.h"
#include "hud/roleinfo/RoleInforSeams.h"
#include "role/ExpAddMessage.h"
#include "role/RoleInfoProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "util/time/ShowTimeUtil.h"

namespace {

using N = NotificationConstant;
using hud_test::HudWidgetTest;

class RoleInforWidgetTest : public HudWidgetTest {
protected:
    void SetUp() override {
        HudWidgetTest::SetUp();
        // The first two functions register the proxies and the mediator; the list names the
        // outgoing notifications that CountOf and BodiesOf look up in the tests.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<PhoneInforProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<MainUIRoleInforViewMediator>());
            },
            {N::ROLE_ATTRIBUTE_TAB_SHOW, N::SHOW_SKILLS_UI, N::OPEN_TOVAN_SOMEONE_TAB,
             N::ROLE_CHANGE_BATTLE_MODE_SEND, N::START_DO_NOVICE, N::HIDE_GROW_UP_BTN,
             N::OPEN_LEVELUPSPANEL});
        mediator = facade->RetrieveMediator<MainUIRoleInforViewMediator>(MainUIRoleInforViewMediator::NAME);
        role = facade->RetrieveProxy<RoleInfoProxy>();
        // A reference to the proxy's own record, so these values are what the widget reads on
        // binding. The tests count on them: 1234 gives four power digits, and level 30 meets the
        // limit of the third server day.
        RoleBaseInfoVO& record = role->roleBaseInfo();
        record.setName("云中鹤");
        record.clan = 5;
        record.camp = 1;
        record.level = 30;
        record.totalPower = 1234;
    }
    // Latency, server day and device readings are static and would carry over into the next test.
    void TearDown() override {
        GameApp::PING = 0;
        Message::ExpAddMessage::ServerDays = 0;
        host::SystemInfo::ResetForTests();
        HudWidgetTest::TearDown();
    }

    // Builds the HUD and hands its role widget to the mediator.
    MainUIRoleInforView& Bind() {
        // Kept so that Left() and Click() act on this HUD; a second HUD built later by a test
        // doesn't replace it.
        hud = &BuildHud();
        auto* view = hud->FindChild("LeftTop")->GetComponent<MainUIRoleInforView>();
        EXPECT_NE(view, nullptr);
        Say(N::MAIN_UI_SHOW_ROLE_INFO, host::Handle<MainUIRoleInforView>(view));
        Frame();
        return *view;
    }
    host::GameObject& Left() { return *hud->FindChild("LeftTop"); }
    // Clicks whichever way the object supports: through its pointer listener if that has a
    // handler, otherwise through its Button. The path is relative to LeftTop.
    void Click(const std::string& path) {
        host::GameObject* object = Left().FindChild(path);
        ASSERT_NE(object, nullptr) << path;
        host::PointerEventData event;
        // A listener without a handler falls through to the Button, as calling it would do
        // nothing.
        if (auto* listener = object->GetComponent<PointerClickListener>(); listener && listener->onClick)
            listener->OnPointerClick(event);
        else
            object->GetComponent<host::Button>()->onClick.Invoke();
    }

    // The mediator and the proxy belong to the facade; these are plain pointers, as is the HUD
    // root, which stays null until Bind.
    MainUIRoleInforViewMediator* mediator = nullptr;
    RoleInfoProxy* role = nullptr;
    host::GameObject* hud = nullptr;
};

TEST_F(RoleInforWidgetTest, BindingShowsTheRoleAndTakesOnlyAFreshViewWhileTheBoundOneLives) {
    // The hero is made before binding, so the first display has HP to show: 300 of 1200 fills the
    // bar to 0.25.
    MakeHero(300, 1200);
    MainUIRoleInforView& view = Bind();
    EXPECT_EQ(mediator->View(), &view);
    EXPECT_EQ(TextAt(Left(), "LbName"), "云中鹤");
    EXPECT_EQ(TextAt(Left(), "Infor/LbHP"), "300/1200");
    EXPECT_FLOAT_EQ(ImageAt(Left(), "Infor/HPBG/Value")->fillAmount, 0.25f);
    EXPECT_TRUE(Active(Left(), "Infor/Head/Faction"));
    EXPECT_EQ(ImageAt(Left(), "Infor/Head/HeadBG/BtnHead")->sprite.name, "new_head_emei");
    // The device strip starts full and without signal until the polls answer.
    EXPECT_FLOAT_EQ(ImageAt(Left(), "PhoneInforBG/BatteryBG/ImgBattery")
                        ->GetGameObject()
                        .GetComponent<host::RectTransform>()
                        ->SizeDelta()
                        .x,
                    29.0f);
    // The power digits, one image per digit.
    host::GameObject* number = Left().FindChild("Infor/Battle");
    // One child is the whole number; its own children are the digits of 1234.
    ASSERT_EQ(number->ChildCount(), 1u);
    host::GameObject& digits = number->GetChild(0);
    ASSERT_EQ(digits.ChildCount(), 4u);
    EXPECT_EQ(digits.GetChild(0).GetComponent<host::Image>()->sprite.name, "power_1");
    EXPECT_EQ(digits.GetChild(3).GetComponent<host::Image>()->sprite.name, "power_4");

    // A second HUD's widget is refused while the first lives, and taken once it is gone.
    host::GameObject& second = BuildHud();
    auto* other = second.FindChild("LeftTop")->GetComponent<MainUIRoleInforView>();
    Say(N::MAIN_UI_SHOW_ROLE_INFO, host::Handle<MainUIRoleInforView>(other));
    EXPECT_EQ(mediator->View(), &view);
    // The frame after Destroy lets the destruction take effect, and the mediator then reports no
    // view instead of a stale one. The widget refused above is accepted when it is offered again.
    host::Engine::Destroy(*hud);
    Frame();
    EXPECT_EQ(mediator->View(), nullptr);
    Say(N::MAIN_UI_SHOW_ROLE_INFO, host::Handle<MainUIRoleInforView>(other));
    EXPECT_EQ(mediator->View(), other);
}

TEST_F(RoleInforWidgetTest, NotificationsBeforeBindingChangeNothingAndHpFollowsTheHero) {
    CharacterVo& hero = MakeHero(100, 100);
    // No view is bound yet, so these two must pass without touching one. The battery value is sent
    // again after binding, where 50 percent of the full width of 29 gives 14.5.
    Say(N::BATTERY_VALUE_CHANGE, std::int32_t{50});
    Say(N::ROLE_HP_UPDATE);
    Bind();
    Say(N::BATTERY_VALUE_CHANGE, std::int32_t{50});
    EXPECT_FLOAT_EQ(ImageAt(Left(), "PhoneInforBG/BatteryBG/ImgBattery")
                        ->GetGameObject()
                        .GetComponent<host::RectTransform>()
                        ->SizeDelta()
                        .x,
                    14.5f);
    // The hero's record is changed directly; the text is read after the notification that tells
    // the widget to look again. The attribute update further down refreshes HP in the same way.
    hero.batHp = 40;
    Say(N::ROLE_HP_UPDATE);
    EXPECT_EQ(TextAt(Left(), "Infor/LbHP"), "40/100");
    hero.batHp = 25;
    Say(N::ROLE_ATTRIBUTE_UPDATE);
    EXPECT_EQ(TextAt(Left(), "Infor/LbHP"), "25/100");
}

TEST_F(RoleInforWidgetTest, LatencyColoursByItsBoundsAndShowsTheLostConnection) {
    struct Case {
        float ping;
        const char* text;
    };
    // Each bound belongs to the slower colour: 200 is already yellow and 800 already red. The
    // fraction is cut, not rounded, so 199.9 reads 199ms and stays green.
    for (const Case& c :
         {Case{199.9f, "<color=#66E50FFF>199ms</color>"}, Case{200, "<color=#E5C40FFF>200ms</color>"},
          Case{799.9f, "<color=#E5C40FFF>799ms</color>"}, Case{800, "<color=#E50F0FFF>800ms</color>"},
          Case{3000, "<color=#E50F0FFF>3000ms</color>"}})
        EXPECT_EQ(MainUIRoleInforView::PingText(c.ping), c.text) << c.ping;

    Bind();
    GameApp::PING = 35;
    // The latency text is refreshed on every tenth frame, so fewer frames could still show the old
    // value.
    Frames(10);
    EXPECT_EQ(TextAt(Left(), "TxtPing"), "<color=#66E50FFF>35ms</color>");
    // The connection watch writes 9999 when it finds the connection lost; the tenth frame shows it.
    GameApp::PING = 9999;
    Frames(10);
    EXPECT_EQ(TextAt(Left(), "TxtPing"), "<color=#E50F0FFF>9999ms</color>");
}

TEST_F(RoleInforWidgetTest, TheDeviceStripReadsTheDevicesSignalAtOnceAndItsBatteryAMinuteLater) {
    // Both readings are set before binding, so the first poll finds them.
    host::SystemInfo::SetWifiSignalStrength(-60);
    host::SystemInfo::SetBatteryLevel(0.5f);
    MakeHero(10, 10);
    Bind();
    EXPECT_TRUE(Active(Left(), "PhoneInforBG/SignalRoot/2"));
    EXPECT_FALSE(Active(Left(), "PhoneInforBG/SignalRoot/3"));
    // Looks the image up on each call, so both checks read the current width.
    auto width = [this] {
        return ImageAt(Left(), "PhoneInforBG/BatteryBG/ImgBattery")
            ->GetGameObject()
            .GetComponent<host::RectTransform>()
            ->SizeDelta()
            .x;
    };
    // 55 seconds of frames: the battery poll hasn't come yet and the strip keeps its full width of
    // 29.
    for (int i = 0; i < 55 * 30; ++i) Frame();
    EXPECT_FLOAT_EQ(width(), 29.0f);
    // Ten more seconds pass the minute mark, and the level of 0.5 gives 29 * 0.5 = 14.5.
    for (int i = 0; i < 10 * 30; ++i) Frame();
    EXPECT_FLOAT_EQ(width(), 14.5f);
}

TEST_F(RoleInforWidgetTest, NamesAreCutToNineCharactersOnlyWhenWideAndLong) {
    MainUIRoleInforView& view = Bind();
    struct Case {
        std::string name;
        std::string shown;
    };
    // Twelve wide characters are cut to nine, and nine stay whole. The ten Latin letters exceed
    // nine as well but are narrow, so both conditions are needed for a cut. Counting is by
    // character: each of these Chinese ones takes three bytes in UTF-8, so a cut at nine bytes
    // would leave three.
    for (const Case& c :
         {Case{"一二三四五六七八九十甲乙", "一二三四五六七八九"},
          Case{"一二三四五六七八九", "一二三四五六七八九"}, Case{"abcdefghij", "abcdefghij"}}) {
        view.showName(c.name);
        EXPECT_EQ(TextAt(Left(), "LbName"), c.shown) << c.name;
    }
}

TEST_F(RoleInforWidgetTest, SignalBarsPortraitsAndCampBadges) {
    MainUIRoleInforView& view = Bind();
    using S = PhoneInforProxy::Signal;
    // Bars add up: a medium signal lights bars 1 and 2, a good one all three. The levels run up
    // and each pass checks every bar, so one left in the wrong state would be seen.
    for (const auto& [signal, bars] :
         {std::pair{S::NONE, 0}, std::pair{S::LOW, 1}, std::pair{S::Medium, 2}, std::pair{S::GOOD, 3}}) {
        Say(N::SIGNAL_CHANGE, static_cast<std::int32_t>(signal));
        for (int bar = 1; bar <= 3; ++bar)
            EXPECT_EQ(Active(Left(), "PhoneInforBG/SignalRoot/" + std::to_string(bar)), bar <= bars)
                << static_cast<int>(signal) << " bar " << bar;
    }
    // Values 1 and 3 share one portrait.
    EXPECT_EQ(MainUIRoleInforView::getHeadPic(1), MainUIRoleInforView::getHeadPic(3));
    view.showAvatar(7, 1);
    EXPECT_EQ(ImageAt(Left(), "Infor/Head/HeadBG/BtnHead")->sprite.name, "new_head_emei");
    // Camp 1 shows a badge in the binding test; 3 has none, so the badge object is switched off.
    view.showFaction(3);
    EXPECT_FALSE(Active(Left(), "Infor/Head/Faction"));
    // A negative power is shown as 0, a single digit.
    view.setBattlePower(-5);
    // The number 1234 from binding is being replaced; after a frame it is gone and the holder has
    // exactly one child again.
    Frame();
    ASSERT_EQ(Left().FindChild("Infor/Battle")->ChildCount(), 1u);
    host::GameObject& digits = Left().FindChild("Infor/Battle")->GetChild(0);
    ASSERT_EQ(digits.ChildCount(), 1u);
    EXPECT_EQ(digits.GetChild(0).GetComponent<host::Image>()->sprite.name, "power_0");
}

TEST_F(RoleInforWidgetTest, ClockTicksFromTheServerTimeOncePerSecond) {
    // Set before binding, because the clock takes its starting time from the server time then.
    GameApp::SetCurrentTime(1700000000000);
    Bind();
    // The expected text comes from the same formatter, so the test doesn't depend on the machine's
    // time zone.
    const std::string first = ShowTimeUtil::buildHourMinByLong(1700000000000);
    EXPECT_EQ(TextAt(Left(), "TxtTime"), first);
    // Sixty seconds later the routine has counted a minute on its own.
    for (int i = 0; i < 61 * 30; ++i) Frame();
    EXPECT_EQ(TextAt(Left(), "TxtTime"), ShowTimeUtil::buildHourMinByLong(1700000060000));
    // The server time is static, so it is reset for the tests that follow.
    GameApp::ResetForTests();
}

TEST_F(RoleInforWidgetTest, GrowUpListUnfoldsTheReasonsEntriesAndFoldsOnEveryClick) {
    Bind();
    // Reason 1 stands for the skill entry and 3 for the companion entry, as the checks below show.
    // The message brings up the button alone; the list stays folded until a click.
    Say(N::SHOW_GROW_UP_BTN, std::vector<std::int32_t>{3, 1});
    // Exactly one hide has been sent by this point, counting both the binding and this message.
    EXPECT_EQ(CountOf(N::HIDE_GROW_UP_BTN), 1);
    EXPECT_TRUE(Active(Left(), "topBtnLayout/BtnGrowUp"));
    EXPECT_FALSE(Active(Left(), "topBtnLayout/BtnGrowUp/bak"));
    Click("topBtnLayout/BtnGrowUp");
    // Ends with a slash so entry names can be appended; the size check of the group itself cuts it
    // off again.
    const std::string list = "topBtnLayout/BtnGrowUp/layoutGroup/";
    EXPECT_TRUE(Active(Left(), list + "skillBtn"));
    EXPECT_TRUE(Active(Left(), list + "tovanUplevel"));
    EXPECT_FALSE(Active(Left(), list + "gemBtn"));
    EXPECT_TRUE(Active(Left(), "topBtnLayout/BtnGrowUp/bak"));
    // The background grows with the number of reasons: two give 110, so 55 for each entry.
    EXPECT_EQ(
        Left().FindChild("topBtnLayout/BtnGrowUp/bak/Bak")->GetComponent<host::RectTransform>()->SizeDelta(),
        glm::vec2(152, 110));
    EXPECT_EQ(
        Left().FindChild(list.substr(0, list.size() - 1))->GetComponent<host::RectTransform>()->SizeDelta(),
        glm::vec2(100, 108));
    // A second click folds; an entry click sends its screen and folds, the button stays.
    Click("topBtnLayout/BtnGrowUp");
    EXPECT_FALSE(Active(Left(), list + "skillBtn"));
    EXPECT_FALSE(Active(Left(), "topBtnLayout/BtnGrowUp/bak"));
    Click("topBtnLayout/BtnGrowUp");
    Click(list + "tovanUplevel");
    EXPECT_EQ(CountOf(N::OPEN_TOVAN_SOMEONE_TAB), 1);
    EXPECT_FALSE(Active(Left(), list + "tovanUplevel"));
    EXPECT_TRUE(Active(Left(), "topBtnLayout/BtnGrowUp"));
    Click("topBtnLayout/BtnGrowUp");
    Click(list + "skillBtn");
    // The count is asserted first, because the next line reads element 0.
    ASSERT_EQ(BodiesOf<std::vector<std::int32_t>>(N::SHOW_SKILLS_UI).size(), 1u);
    EXPECT_EQ(BodiesOf<std::vector<std::int32_t>>(N::SHOW_SKILLS_UI)[0], std::vector<std::int32_t>{7});

    // Unknown reasons are skipped but still count for the size; an empty list opens the background only.
    Say(N::SHOW_GROW_UP_BTN, std::vector<std::int32_t>{1, 9});
    Click("topBtnLayout/BtnGrowUp");
    EXPECT_TRUE(Active(Left(), list + "skillBtn"));
    EXPECT_FALSE(Active(Left(), list + "tovanUplevel"));
    EXPECT_EQ(Left()
                  .FindChild("topBtnLayout/BtnGrowUp/bak/Bak")
                  ->GetComponent<host::RectTransform>()
                  ->SizeDelta()
                  .y,
              110.0f);
    // With no reasons the list has no height, but the click still opens the background, so being
    // open doesn't depend on having entries.
    Say(N::SHOW_GROW_UP_BTN, std::vector<std::int32_t>{});
    Click("topBtnLayout/BtnGrowUp");
    EXPECT_TRUE(Active(Left(), "topBtnLayout/BtnGrowUp/bak"));
    EXPECT_EQ(Left()
                  .FindChild("topBtnLayout/BtnGrowUp/bak/Bak")
                  ->GetComponent<host::RectTransform>()
                  ->SizeDelta()
                  .y,
              0.0f);
    // Removes the button itself, which clicks on the list's entries never do.
    Say(N::HIDE_GROW_UP_BTN);
    EXPECT_FALSE(Active(Left(), "topBtnLayout/BtnGrowUp"));
}

TEST_F(RoleInforWidgetTest, LevelLimitReminderOpensByItselfOnceAndOnEveryClick) {
    // One level limit per server day, starting with day 1: day 3 gives 30, and day 7 is the last
    // with 50.
    WriteTables({{"SystemParam", R"(<R id="421" param="20|25|30|35|40|45|50"/>)"}});
    // Supplies the two message texts in place of the language file. In the raw string the \n is a
    // backslash and a letter; the message checked below has a real line break, so the text code
    // converts it.
    LocalizationText::loadSync = [](const std::string&, const std::string&) -> std::optional<std::string> {
        return R"(<Root><Texts><TextKey name="djxzalert6"><CN>今日{0}级\n明日{1}级</CN></TextKey>)"
               R"(<TextKey name="djxzalert7"><CN>最终{0}级</CN></TextKey></Texts></Root>)";
    };
    Message::ExpAddMessage::ServerDays = 3;
    // The role is exactly at the limit of day 3, and the reminder opens without a click.
    // Tomorrow's value in the text comes from the next step, 35.
    role->roleBaseInfo().level = 30;
    Bind();
    Frames(10);
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    EXPECT_EQ(TextAt(MessageBox::messageBoxView()->GetGameObject(), "BG/Msg"), "今日30级\n明日35级");
    MessageBox::Hide();
    // Twenty more frames give the refresh time to run again; the box must not come back by itself.
    Frames(20);
    // A hidden box may be gone or merely inactive, and both are accepted.
    EXPECT_FALSE(MessageBox::messageBoxView() &&
                 MessageBox::messageBoxView()->GetGameObject().ActiveInHierarchy());
    Click("btnLayout/BtnLevelLimit");
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    EXPECT_TRUE(MessageBox::messageBoxView()->GetGameObject().ActiveInHierarchy());
    // Day 7 has no following step, so it uses the second text with the final limit. Day 8 is past
    // the table and gives no message.
    EXPECT_EQ(MainUIRoleInforView::LevelLimitMessage(7), "最终50级");
    EXPECT_EQ(MainUIRoleInforView::LevelLimitMessage(8), std::nullopt);
    // Past the last day there is nothing to remind of, and the regular refresh takes the button
    // away.
    Message::ExpAddMessage::ServerDays = 8;
    Frames(10);
    EXPECT_FALSE(Active(Left(), "btnLayout/BtnLevelLimit"));
    // The loader is static and is cleared so that later tests don't get these texts.
    LocalizationText::loadSync = nullptr;
}

TEST_F(RoleInforWidgetTest, HidingTheHudFadesTheLayersButOverlayAndTheLastAndComesBackByButtonOrKey) {
    MainUIRoleInforView& view = Bind();
    host::GameObject& root = UIManager::rootCanvas()->GetGameObject();
    // The button that brings the HUD back is found under the root canvas and stays inactive until
    // the HUD is hidden.
    host::GameObject* show = root.FindChild(MainUIRoleInforView::kShowUIName);
    ASSERT_NE(show, nullptr);
    EXPECT_FALSE(show->ActiveSelf());
    // The hide-HUD button's own click.
    Left().FindChild("BtnHideUI")->GetComponent<host::Button>()->onClick.Invoke();
    EXPECT_TRUE(view.getUIHide());
    // Leaves a single layer bit for the camera. The mask checked after showing, 0x40020, is this
    // bit plus 0x40000.
    EXPECT_EQ(UIManager::uiCamera()->cullingMask, 0x20u);
    // Stops before the last child, which is checked on its own below. Writing i + 1 on the left
    // avoids an unsigned wrap if the root had no children.
    for (std::size_t i = 0; i + 1 < root.ChildCount(); ++i) {
        host::GameObject& layer = root.GetChild(i);
        // The show button is a child of the same root but must stay visible, or there would be no
        // button left to bring the HUD back.
        if (&layer == show) continue;
        auto* group = layer.GetComponent<host::CanvasGroup>();
        // Overlay may have no CanvasGroup at all, which counts as fully visible; any other layer
        // needs a group with alpha 0.
        if (layer.Name() == "Overlay")
            EXPECT_TRUE(!group || group->alpha == 1) << layer.Name();
        else
            EXPECT_TRUE(group && group->alpha == 0) << layer.Name();
    }
    auto* last = root.GetChild(root.ChildCount() - 1).GetComponent<host::CanvasGroup>();
    // The last child is left unfaded. The final condition covers the case where it is the show
    // button, checked separately below.
    EXPECT_TRUE(!last || last->alpha == 1 || &root.GetChild(root.ChildCount() - 1) == show);
    EXPECT_TRUE(show->ActiveSelf());
    EXPECT_EQ(show->GetComponent<host::CanvasGroup>()->alpha, 1.0f);

    show->GetComponent<host::Button>()->onClick.Invoke();
    EXPECT_FALSE(view.getUIHide());
    EXPECT_EQ(UIManager::uiCamera()->cullingMask, 0x40020u);
    EXPECT_EQ(root.FindChild("Game")->GetComponent<host::CanvasGroup>()->alpha, 1.0f);
    EXPECT_FALSE(show->ActiveSelf());

    // With the HUD showing, a key press changes nothing. The same message after hideUI() brings
    // the HUD back just as the button does.
    Say(N::onKeyDown);
    EXPECT_FALSE(view.getUIHide());
    view.hideUI();
    Say(N::onKeyDown);
    EXPECT_FALSE(view.getUIHide());
    EXPECT_EQ(root.FindChild("Game")->GetComponent<host::CanvasGroup>()->alpha, 1.0f);
}

TEST_F(RoleInforWidgetTest, ShowUIButtonOfAGoneViewDoesNothingAndANewViewRebindsIt) {
    MainUIRoleInforView& view = Bind();
    view.hideUI();
    host::GameObject* show =
        UIManager::rootCanvas()->GetGameObject().FindChild(MainUIRoleInforView::kShowUIName);
    host::Engine::Destroy(*hud);
    Frame();
    // The button outlives the HUD that hid itself, and its handler still refers to the destroyed
    // view, so the click has to notice this and do nothing.
    show->GetComponent<host::Button>()->onClick.Invoke();
    host::GameObject& second = BuildHud();
    auto* other = second.FindChild("LeftTop")->GetComponent<MainUIRoleInforView>();
    // Called directly, because this widget isn't handed to the mediator by a notification as Bind
    // does.
    other->Create();
    other->hideUI();
    // The existing button is taken over and not created a second time, so there is one such button
    // and its click now reaches the new view.
    EXPECT_EQ(UIManager::rootCanvas()->GetGameObject().FindChild(MainUIRoleInforView::kShowUIName), show);
    show->GetComponent<host::Button>()->onClick.Invoke();
    EXPECT_FALSE(other->getUIHide());
}

TEST_F(RoleInforWidgetTest, CompanionButtonFollowsTheFeatureAndTheReviveRecord) {
    Bind();
    // A companion of level 12 in its first life (no rebirth row takes levels off).
    const TovanVO pet = [] {
        TovanVO vo;
        vo.id = 77;
        vo.lv = 12;
        return vo;
    }();
    facade->RegisterProxy(std::make_unique<TovanProxy>());
    TovanProxy& companions = *TovanProxy::Current();
    // The companion feature isn't open yet, so the mediator ignores the companion. The same
    // message is accepted once the seam below reports that one system as open.
    Say(N::UPDATE_TOVAN_IS_FIGHT_INFO, pet);
    EXPECT_FALSE(mediator->curTovanVO());
    seams.Set(SharedFactsSeams::Instance().isSystemOpen,
              [](int id) { return id == MainUIRoleInforViewMediator::kTovanSystem; });
    Say(N::UPDATE_TOVAN_IS_FIGHT_INFO, pet);
    ASSERT_TRUE(mediator->curTovanVO());
    EXPECT_EQ(mediator->curTovanVO()->id, 77);
    EXPECT_EQ(TextAt(Left(), "topBtnLayout/BtnPet/PetLv"), "12");
    EXPECT_FALSE(Active(Left(), "topBtnLayout/BtnPet/Empty"));
    EXPECT_FLOAT_EQ(ImageAt(Left(), "topBtnLayout/BtnPet/PetBar")->fillAmount, 1.0f);
    // The bar is limited at the bottom: a negative share of HP gives an empty bar, not a negative
    // fill.
    Say(N::PET_IN_BATTLE_HP_CHANGE, -0.5f);
    EXPECT_FLOAT_EQ(ImageAt(Left(), "topBtnLayout/BtnPet/PetBar")->fillAmount, 0.0f);

    // The companion in battle falls: four seconds to revive, a third of one gone after ten frames.
    companions.curFightingTovan = std::make_shared<TovanVO>(pet);
    // The record carries the id of the fighting companion, 77, with 4 seconds. Ten frames are a
    // third of a second, leaving about 3.67, which is shown cut to 3.
    companions.tovanDeadInfoList.emplace_back(77, 4);
    Frames(10);
    EXPECT_TRUE(Active(Left(), "topBtnLayout/BtnPet/Dead"));
    EXPECT_EQ(TextAt(Left(), "topBtnLayout/BtnPet/Dead/Time"), "3");
    // The mark goes away because the record is gone, without any notification.
    companions.tovanDeadInfoList.clear();
    Frames(10);
    EXPECT_FALSE(Active(Left(), "topBtnLayout/BtnPet/Dead"));

    // Without a body the message means that no companion is fighting: the level is hidden and the
    // picture falls back to the empty entry.
    Say(N::UPDATE_TOVAN_IS_FIGHT_INFO);
    EXPECT_FALSE(mediator->curTovanVO());
    EXPECT_FALSE(Active(Left(), "topBtnLayout/BtnPet/PetLv"));
    EXPECT_EQ(ImageAt(Left(), "topBtnLayout/BtnPet/Pet")->sprite.name.empty() ||
                  ImageAt(Left(), "topBtnLayout/BtnPet/Pet")->sprite.name == "pet_entry",
              true);
    // The button works without a companion too. Once a battle is being watched, the same click
    // sends nothing and the count stays at 1.
    Click("topBtnLayout/BtnPet");
    EXPECT_EQ(CountOf(N::OPEN_TOVAN_SOMEONE_TAB), 1);
    MainDungeonProxy::isWitnessABattle = true;
    Click("topBtnLayout/BtnPet");
    EXPECT_EQ(CountOf(N::OPEN_TOVAN_SOMEONE_TAB), 1);
}

TEST_F(RoleInforWidgetTest, UnlockedButtonsOfThisWidgetOpenAndTheCompanionStartsItsGuide) {
    Bind();
    // The unlock model's table: 5206 is "topBtnLayout/BtnPet", 5291 "topBtnLayout/BtnGrowUp", 5282
    // "RightBottom/Root/BtnHPAdd", outside this widget.
    facade->RegisterProxy(std::make_unique<SystemOpenProxy>());
    // Switched off first, so that being active later can only come from the unlock message.
    Left().FindChild("topBtnLayout/BtnPet")->SetActive(false);
    // The path of 5282 lies outside this widget, so the message must not start a guide here.
    Say(N::MAINUI_SYSTEM_OPEN_ANIM_START, std::int32_t{5282});
    EXPECT_EQ(CountOf(N::START_DO_NOVICE), 0);
    Say(N::MAINUI_SYSTEM_OPEN_SET_POS, std::int32_t{5206});
    EXPECT_TRUE(Active(Left(), "topBtnLayout/BtnPet"));
    // Opening the companion button also starts guide 401.
    EXPECT_EQ(BodiesOf<std::int32_t>(N::START_DO_NOVICE), std::vector<std::int32_t>{401});
    Say(N::MAINUI_SYSTEM_OPEN_SET_POS, std::int32_t{5291});
    EXPECT_TRUE(Active(Left(), "topBtnLayout/BtnGrowUp"));
}

TEST_F(RoleInforWidgetTest, PkModeShowsTheHeroModeAndItsClickIsRefusedInActivityScenesAndParades) {
    CharacterVo& hero = MakeHero(10, 10);
    // Mode 1 shows the kill mark and 0 the peace mark. The change to 0 is read when the reply
    // notification arrives.
    hero.pkMode = 1;
    Bind();
    EXPECT_TRUE(Active(Left(), "PhoneInforBG/BtnMode/kill"));
    EXPECT_FALSE(Active(Left(), "PhoneInforBG/BtnMode/peace"));
    hero.pkMode = 0;
    Say(N::ROLE_CHANGE_BATTLE_MODE_SEND_BACK);
    EXPECT_TRUE(Active(Left(), "PhoneInforBG/BtnMode/peace"));
    Click("PhoneInforBG/BtnMode");
    EXPECT_EQ(CountOf(N::ROLE_CHANGE_BATTLE_MODE_SEND), 1);
    // A scene of type 6 and subtype 1 refuses the switch. The count is cumulative, so staying at 1
    // means that the click sent nothing.
    ScenePo activity;
    activity.type = 6;
    activity.subType = 1;
    SceneController::curScenePo = activity;
    Click("PhoneInforBG/BtnMode");
    EXPECT_EQ(CountOf(N::ROLE_CHANGE_BATTLE_MODE_SEND), 1);
    // The scene is cleared first, so the next refusal can only come from the parade check.
    SceneController::curScenePo.reset();
    seams.Set(RoleInforSeams::Instance().weddingParadeCheckWithTip, [] { return true; });
    Click("PhoneInforBG/BtnMode");
    EXPECT_EQ(CountOf(N::ROLE_CHANGE_BATTLE_MODE_SEND), 1);
}

TEST_F(RoleInforWidgetTest, HudRowsHideThePortraitClickAndTheLevelButtons) {
    Bind();
    // Opens the level-up system and nothing else, so the button's later disappearance comes from
    // the scene's list and not from a closed feature.
    seams.Set(SharedFactsSeams::Instance().isSystemOpen,
              [](int id) { return id == MainUIRoleInforViewMediator::kLevelUpSystem; });
    Say(N::MAIN_UI_ALL_LOADED);
    EXPECT_TRUE(Active(Left(), "btnLayout/BtnLevelUp"));
    Click("Infor/Head/HeadBG");
    EXPECT_EQ(CountOf(N::ROLE_ATTRIBUTE_TAB_SHOW), 1);
    ScenePo scene;
    // The list is split at the bars. The entry x is no number and must not keep 3 and 11 from
    // being applied.
    scene.hiddenButtonList = "x|3|11";
    SceneController::curScenePo = scene;
    // The list takes effect with this message: the level button goes, and a click on the portrait
    // no longer sends anything.
    Say(N::MAIN_UI_OPEN);
    EXPECT_FALSE(Active(Left(), "btnLayout/BtnLevelUp"));
    Click("Infor/Head/HeadBG");
    EXPECT_EQ(CountOf(N::ROLE_ATTRIBUTE_TAB_SHOW), 1);
    // Group 1 isn't in the list and stays visible, although the list's last entry, 11, contains
    // that digit: entries are compared whole.
    EXPECT_TRUE(HudSystemOpenSeams::isFunctionGroupNeedShow(1));
}

}  // namespace
