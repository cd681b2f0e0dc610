// The chat window over the fixture templates on the manual clock: paging of a tab's stored lines,
// the unread marker while the reader is scrolled up, the input's limit and what sending refuses,
// the extension panel's picks, the channel settings and what they do to the HUD bar, the floating
// team lines, the bubble fit and the emotion frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ChatWindowFixture.h"
#include "core/records/ChatType.h"
#include "features/chat/window/ChatBubbleFit.h"
#include "features/chat/window/ChatItemView.h"
#include "features/chat/window/ChatOnScreenItemView.h"
#include "features/chat/window/DynamicEmotionAnimView.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "ui/toggle/SlideSwitch.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

namespace chat_window_test {
namespace {

// Joins whole units, so a character of several bytes is never split. Zero times gives an empty
// string.
std::string Repeat(const std::string& unit, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += unit;
    return out;
}

TEST_F(ChatWindowTest, ATabShowsItsNewestTwentyAndPagesOlderOnesWhenPulledPastTheTop) {
    // Gives 50 world lines and, at 0, 10, 20, 30 and 40, five team lines between them. Paging must
    // count the lines of the tab's own channel and not all that were received.
    for (int i = 0; i < 50; ++i) {
        Receive(1011, "world " + std::to_string(i));
        if (i % 10 == 0) Receive(1012, "team " + std::to_string(i));
    }
    ChatView& view = Open(0);
    EXPECT_EQ(chat().currentTab, 1) << "tab 0 opens the world tab";
    EXPECT_EQ(chat().sendChannel, 1011);
    const std::vector<std::string> first = LineNames();
    ASSERT_EQ(first.size(), 20u);
    const std::vector<ChatVO> world = *chat().GetChatVoListByChannel(1011);
    EXPECT_EQ(first.back(), std::to_string(world.back().uIndex)) << "the newest line at the bottom";
    // With 50 lines stored and 20 shown, the top one is at index 30; the 30 before it wait in the
    // pool.
    EXPECT_EQ(first.front(), std::to_string(world[30].uIndex));
    EXPECT_EQ(view.waitShowChatPool.size(), 30u);

    // Each pull past the top brings up to 21 older lines above the others, oldest on top.
    const std::size_t pages[] = {41, 50, 50};
    for (const std::size_t expected : pages) {
        PullPastTheTop();
        EXPECT_EQ(LineNames().size(), expected);
    }
    EXPECT_EQ(LineNames().front(), std::to_string(world.front().uIndex));

    // Another tab starts over with its own lines; a line of another tab's channel is not drawn.
    Tap(view.toggleTeam);
    EXPECT_EQ(LineNames().size(), 5u);
    EXPECT_EQ(chat().sendChannel, 1012);
    Receive(1011, "elsewhere");
    Frames(2);
    EXPECT_EQ(LineNames().size(), 5u);
}

TEST_F(ChatWindowTest, LiveLinesWaitBehindTheUnreadMarkerWhileTheReaderIsScrolledUp) {
    // More lines than the 20 that are drawn at first, so that the indices in the model and in the
    // window differ below.
    for (int i = 0; i < 25; ++i) Receive(1011, "old " + std::to_string(i));
    ChatView& view = Open(1);
    Frames(5);
    // Leaving the bottom is what sets isStopAddChat. From then on new lines go into the model and
    // are counted by the marker, but they are not drawn, so the text under the reader stays in
    // place.
    view.scrollView->SetVerticalNormalizedPosition(0.6f);
    ASSERT_TRUE(view.isStopAddChat);
    for (int i = 0; i < 3; ++i) Receive(1011, "live " + std::to_string(i));
    EXPECT_EQ(LineNames().size(), 20u) << "held back, not drawn";
    EXPECT_TRUE(view.unreadMarker->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.unreadText->text, "未读消息3条");

    // Returning to the bottom draws the held lines at once, without a pull or a further frame.
    view.scrollView->SetVerticalNormalizedPosition(0.0f);
    const std::vector<ChatVO> world = *chat().GetChatVoListByChannel(1011);
    const std::vector<std::string> names = LineNames();
    ASSERT_EQ(names.size(), 23u);
    // The live lines follow the 25 old ones in the model and the 20 drawn ones in the window, so
    // model index 25 + i belongs to view 20 + i.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(names[20 + i], std::to_string(world[25 + i].uIndex)) << i;
    EXPECT_FALSE(view.unreadMarker->GetGameObject().ActiveSelf());
}

TEST_F(ChatWindowTest, AFollowingListKeepsItsNewestHundredLines) {
    // The window is opened first and stays at the bottom, so the lines are drawn as they arrive.
    // The 101st makes the window drop one, and the newest is still the last.
    ChatView& view = Open(1);
    for (int i = 0; i < 101; ++i) Receive(1011, "line " + std::to_string(i));
    Frames(2);
    EXPECT_EQ(view.LineCount(), 100u);
    EXPECT_EQ(LineNames().back(), std::to_string(chat().GetChatVoListByChannel(1011)->back().uIndex));
}

TEST_F(ChatWindowTest, TheInputStopsAtThirtyCharactersAndAppendsPicks) {
    ChatView& view = Open(1);
    // The limit counts characters and not bytes: each of these takes three bytes in UTF-8, and
    // still 30 of the 31 are kept.
    view.inputField->Type(Repeat("侠", 31));
    EXPECT_EQ(view.inputField->GetText(), Repeat("侠", 30));
    view.inputField->SetText("");
    // Kind 1 is an emotion and gets a # in front, kind 2 is an item name and goes in as it is, and
    // another kind adds nothing. Picks are appended to the text and don't replace it.
    Say(N::EXTENDED_CHAT_SET_INPUT_TEXT, std::pair<std::int32_t, std::string>(1, "12"));
    Say(N::EXTENDED_CHAT_SET_INPUT_TEXT, std::pair<std::int32_t, std::string>(2, "[青锋剑]"));
    Say(N::EXTENDED_CHAT_SET_INPUT_TEXT, std::pair<std::int32_t, std::string>(3, "ignored"));
    EXPECT_EQ(view.inputField->GetText(), "#12[青锋剑]");
}

TEST_F(ChatWindowTest, SendingGivesEachRefusalItsTipAndSendsTheTypedTagsWhole) {
    struct Case {
        std::int32_t tab;
        std::string text;
        std::int32_t copper;
        const char* tip;
    };
    // Each case breaks one rule only. The first has copper enough, so the missing text decides;
    // the second is one copper short of 500; the third has text and copper, but the role's level
    // of 40 is below the channel's 50.
    const Case cases[] = {
        {1, "", 1000, "请输入内容！"},
        {1, "你好", 499, "世界聊天需要铜钱500"},
        {5, "你好", 1000, "当前频道聊天需达到50级"},
    };
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        ResourcePointProxy::Current()->SetNumById(100002, c.copper, c.copper);
        ChatView& view = Open(c.tab);
        view.inputField->SetText(c.text);
        Tap(view.btnSend);
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip}) << c.tab << " " << c.text;
        // A refused text must not enter the history, or the player could recall a line that was
        // never sent.
        EXPECT_TRUE(chat().listHistory.empty());
    }
    // The count of 3 is one for each case above, refused though they were. It is taken before the
    // successful send, which is not part of it.
    const std::vector<std::string> heard = facade->Names();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), N::CHAT_CHAT_EXTEND_CLOSE), 3)
        << "every press of send closes the panel";

    // Typed tags go out whole (what another player's tags may do is decided on receipt); the
    // input empties.
    PopTips::ResetForTests();
    ResourcePointProxy::Current()->SetNumById(100002, 1000, 1000);
    ChatView& view = Open(1);
    view.inputField->SetText("<color=#ff0000>红</color>");
    Tap(view.btnSend);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Tips().empty()) << Tips().front();
    ASSERT_EQ(chat().listHistory.size(), 1u);
    EXPECT_EQ(chat().listHistory.back().id, "<color=#ff0000>红</color>");
    EXPECT_EQ(chat().listHistory.back().value, "<color=#ff0000>红</color>");
    EXPECT_EQ(view.inputField->GetText(), "");
}

TEST_F(ChatWindowTest, TheNotInTeamNoticeComesOnceUntilThePlayerHasBeenInATeam) {
    ChatView& view = Open(2);
    // The field is entered twice. If the notice hung on gaining the focus alone, there would be
    // two tips and two stored lines.
    view.inputField->Select();
    view.inputField->Deselect();
    view.inputField->Select();
    EXPECT_EQ(Tips(), std::vector<std::string>{"您目前不在队伍中"});
    const auto team = chat().GetChatVoListByChannel(1012);
    ASSERT_TRUE(team);
    // The notice is also kept as a line of the team channel, once, with a chatShowType of its own.
    EXPECT_EQ(team->size(), 1u);
    EXPECT_EQ(team->back().chatShowType, 2);
}

TEST_F(ChatWindowTest, TheBottomRowFollowsTheTabAndTheMode) {
    ChatView& view = Open(4);
    EXPECT_FALSE(view.inputField->GetGameObject().ActiveSelf());
    // The tab decides what takes the input's place: a text that says why the player can't talk,
    // or, without a guild, the button to join one.
    EXPECT_EQ(view.txtTips->text, "您当前还没有阵营");
    Tap(view.toggleSystem);
    EXPECT_EQ(view.txtTips->text, "系统频道不能聊天");
    EXPECT_FALSE(view.btnAutoPlayAudio->GetGameObject().ActiveSelf());
    Tap(view.toggleGuild);
    EXPECT_TRUE(view.btnJoinGuild->GetGameObject().ActiveSelf()) << "no guild";
    Tap(view.btnJoinGuild);
    EXPECT_EQ(Tips(), std::vector<std::string>{}) << "level 40 opens the guild screen";
    Tap(view.toggleWorld);
    EXPECT_TRUE(view.inputField->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.btnPress->GetGameObject().ActiveSelf());
    // The speaker button changes from typing to voice: the input goes and the button to hold comes
    // in its place.
    Tap(view.btnSpeaker);
    EXPECT_FALSE(view.inputField->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.btnPress->GetGameObject().ActiveSelf());
    // The auto-play switch of a tab never set reads as on, and a tap stores off.
    EXPECT_EQ(host::Prefs::GetInt(ChatType::getAudioSettingByTab(1)), 2);
    EXPECT_TRUE(view.autoPlayCheckmark->GetGameObject().ActiveSelf());
    // In the stored setting 2 means on and 1 means off, unlike the channel settings, where 1 means
    // off and 0 on.
    Tap(view.btnAutoPlayAudio);
    EXPECT_EQ(host::Prefs::GetInt(ChatType::getAudioSettingByTab(1)), 1);
    EXPECT_FALSE(view.autoPlayCheckmark->GetGameObject().ActiveSelf());
}

TEST_F(ChatWindowTest, TheExtensionPanelHandsPicksToItsOpenerAndShowsOneEquipmentALine) {
    auto item = [](std::int32_t index, std::int32_t itemId) {
        auto made = std::make_shared<ItemVO>();
        made->index = index;
        made->itemId = itemId;
        return made;
    };
    const std::vector<ItemVOPtr> items{item(3001, 200011), item(12, 200012)};
    // The seam gives the panel its items, and rows appear in this order: row 0 is cell 3001, row 1
    // is cell 12.
    seams.Set(ChatWindowSeams::Instance().chatShowItems, [items] { return items; });
    ChatView& window = Open(1);
    Say(N::CHAT_CHAT_EXTENDED_SHOW_INDEX, std::int32_t{4});
    auto* mediator = facade->RetrieveMediator<ChatExtendedMediator>(ChatExtendedMediator::NAME);
    ASSERT_TRUE(FramesUntil([&] { return mediator->viewUI() != nullptr; }));
    ChatExtendedView& panel = *mediator->viewUI();
    EXPECT_FALSE(window.originalPos) << "the window moves up for the panel";
    host::GameObject& rows = ChatExtendedView::ContentOf(*panel.equipList);
    ASSERT_EQ(rows.ChildCount(), 2u);
    const auto pick = [&](std::size_t row) { Tap(rows.GetChild(row).GetComponent<host::Button>()); };
    // The second tap on the chosen row neither tips nor sends the pick again. The other row is
    // then refused, since a line may carry one item, and this leaves a single tip and a single
    // pick.
    pick(0);
    pick(0);
    EXPECT_TRUE(Tips().empty());
    pick(1);
    pick(1);
    EXPECT_EQ(Tips(), std::vector<std::string>{"一次最多发送1件装备"});
    const auto picks = BodiesOf<std::pair<std::int32_t, std::string>>(N::EXTENDED_CHAT_SET_INPUT_TEXT);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0], (std::pair<std::int32_t, std::string>(2, "[青锋剑]")));
    EXPECT_EQ(window.inputField->GetText(), "[青锋剑]");
    ASSERT_EQ(chat().dicSendItemVoJasonStr.size(), 1u);
    // 3001 times 7 is 21007, and the user id 7 in front makes 721007. A change to either part
    // breaks the match.
    EXPECT_EQ(chat().dicSendItemVoJasonStr[0].first, "721007") << "user 7, then cell 3001 times 7";

    // From the horn window an emotion goes to the horn's input and a big emotion only tips.
    PopTips::ResetForTests();
    // The value 2 marks the horn window as the opener. The panel is already open, so the same view
    // is told to hand its picks elsewhere.
    Say(N::CHAT_CHAT_EXTENDED_SHOW, std::int32_t{2});
    Frames(3);
    panel.onEmotionClickEvent.Invoke("12");
    panel.onBigEmotionClickEvent.Invoke("1005");
    using Pick = std::pair<std::int32_t, std::string>;
    EXPECT_EQ(BodiesOf<Pick>(N::EXTENDED_CHAT_HORN_SET_INPUT_TEXT), std::vector<Pick>{Pick(1, "12")});
    EXPECT_EQ(Tips(), std::vector<std::string>{"萌萌哒只能在普通聊天中使用"});

    // The emotion page holds normal emotions only; the big page the others.
    for (const auto& [key, cell] : panel.dicAnim) EXPECT_LE(std::atoi(key.c_str()), 1000) << key;
    // Closing destroys the panel's view but not its mediator, and the chat window moves back down.
    // The panel reference must not be used after this.
    Tap(panel.btnClose);
    Frames(2);
    EXPECT_EQ(mediator->viewUI(), nullptr);
    EXPECT_TRUE(window.originalPos);
}

TEST_F(ChatWindowTest, WorldOffStoresOneAndTheHudBarDropsWorldLinesWhileTheWindowKeepsThem) {
    auto layout = host::Resources::Instance().LoadTemplate("UI/MainUI/CenterBottom");
    ASSERT_NE(layout, nullptr);
    MainUIChatBarView* bar = layout->Instantiate(nullptr).GetComponent<MainUIChatBarView>();
    // The bar is made from its template by the test and handed over in the notification, so its
    // mediator works on this instance.
    Say(N::MAIN_UI_SHOW_CHAT_BAR, host::Handle<MainUIChatBarView>(bar));
    Say(N::CHAT_CHAT_SETTING_SHOW);
    auto* mediator = facade->RetrieveMediator<ChatSettingViewUIMediator>(ChatSettingViewUIMediator::NAME);
    ASSERT_TRUE(FramesUntil([&] { return mediator->viewUI() != nullptr; }));
    ChatSettingViewUI& screen = *mediator->viewUI();
    // A fresh device: the five channels on, the invitations as the settings stored them, both
    // switches off.
    for (host::Toggle* toggle : screen.channelToggles()) EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(screen.toggleRecruit->IsOn(), host::Prefs::GetInt("Setting_bInvitation_Team") == 1);
    EXPECT_FALSE(screen.recruitSwitch->SwitchState);
    EXPECT_FALSE(screen.systemSwitch->SwitchState);

    // The stored value is the reverse of the toggle: 1 is off and 0 is on. The default of -1 tells
    // a missing key from a stored 0, which shows that the team's setting is written although only
    // the world's toggle was tapped.
    Tap(screen.toggleWorld);
    EXPECT_EQ(host::Prefs::GetInt("CHAT_SETTING_WORLD", -1), 1);
    EXPECT_EQ(host::Prefs::GetInt("CHAT_SETTING_TEAM", -1), 0);
    const std::size_t before = bar->Content()->ChildCount();
    Receive(1011, "world after");
    Receive(1012, "team after");
    Frames(2);
    // The setting filters the bar and not the model, so the world line is still stored and the
    // window opened next can list it. That window counts 1 because the team line belongs to
    // another tab.
    EXPECT_EQ(bar->Content()->ChildCount(), before + 1) << "only the team line reaches the bar";
    ChatView& window = Open(1);
    EXPECT_EQ(window.LineCount(), 1u) << "the window still lists the world line";

    // The second opening shows the stored values and adds no second pair of switches.
    Say(N::CHAT_CHAT_SETTING_SHOW);
    Frames(3);
    // The first view is used again on the second opening, so anything it builds on opening must
    // not be built twice; the holder would then have two children.
    EXPECT_FALSE(screen.toggleWorld->IsOn());
    EXPECT_EQ(screen.recruitHolder->GetGameObject().ChildCount(), 1u);
}

TEST_F(ChatWindowTest, FortyTeamLinesFloatThirtyOneAtOnceAndTheRestAsItemsLeave) {
    // Lines float only with a scene controller present and the team setting on, so both are
    // prepared before the first line arrives.
    host::GameObject::Create("SceneController").AddComponent<SceneController>();
    SettingProxy::Current()->SetbBulletScreen_Team(true);
    seams.Set(SharedFactsSeams::Instance().myTeamId, []() -> std::optional<std::int64_t> { return 77; });
    for (int i = 0; i < 40; ++i) Receive(1012, "队伍" + std::to_string(i));
    // The chat window is never opened in this test. Its mediator still passes on every one of the
    // 40 lines.
    EXPECT_EQ(BodiesOf<ChatVO>(N::CHAT_ON_SCREEN_SHOW).size(), 40u) << "the window forwards closed";
    auto* mediator = facade->RetrieveMediator<ChatOnScreenMediator>(ChatOnScreenMediator::NAME);
    // The lines that arrive while the view loads wait for it.
    ASSERT_TRUE(FramesUntil([&] { return mediator->view() && mediator->view()->ItemCount() > 0; }));
    ChatOnScreenView& view = *mediator->view();
    // 31 of the 40 lines are placed and the other 9 stay queued until places come free.
    EXPECT_EQ(view.ItemCount(), 31u);
    EXPECT_EQ(view.queChatOnScreen.size(), 9u);
    std::size_t most = 0;
    // At 30 frames a second this allows 20 s. The limit makes a queue that never empties fail the
    // check below instead of hanging the test.
    for (int frame = 0; frame < 30 * 20 && !view.queChatOnScreen.empty(); ++frame) {
        Frame();
        // The highest count is kept from each frame, because going over the limit for a moment
        // while the queue empties would not show at the end.
        most = std::max(most, view.ItemCount());
    }
    EXPECT_TRUE(view.queChatOnScreen.empty()) << "the rest are placed as items leave";
    EXPECT_LE(most, 31u);
}

TEST_F(ChatWindowTest, ARoundUsesEveryRowOnceAndASharedRowKeepsAGapOfFifty) {
    host::GameObject::Create("SceneController").AddComponent<SceneController>();
    SettingProxy::Current()->SetbBulletScreen_Team(true);
    ChatVO first;
    first.message = "开";
    // The first line goes through the notification, which makes the mediator load the view; the
    // other 30 are then given to the view directly.
    Say(N::CHAT_ON_SCREEN_SHOW, first);
    auto* mediator = facade->RetrieveMediator<ChatOnScreenMediator>(ChatOnScreenMediator::NAME);
    ASSERT_TRUE(FramesUntil([&] { return mediator->view() && mediator->view()->ItemCount() == 1; }));
    ChatOnScreenView& view = *mediator->view();
    for (int i = 0; i < 30; ++i) view.addChat("第" + std::to_string(i) + "条");
    // Everything queued is placed within one frame, before the new items move.
    Frame();
    ASSERT_EQ(view.ItemCount(), 31u);
    // 31 items on 30 rows leave exactly one row with two. A row used twice within the first round
    // would leave fewer rows here.
    ASSERT_EQ(view.dicQueue.size(), 30u) << "the first 30 on 30 rows";
    int shared = 0;
    for (const auto& [row, items] : view.dicQueue) {
        if (items.size() != 2) continue;
        ++shared;
        const ChatOnScreenItemView& before = *items[0];
        const ChatOnScreenItemView& after = *items[1];
        // X is the middle of an item, so half a width is taken from it or added to reach the ends.
        // The later item's width is read from its layout element.
        const float w = after.GetGameObject().GetComponent<host::LayoutElement>()->preferredWidth;
        // Left end of the second, right end of the first; the first may have moved one frame.
        const float gap = (after.X() - w * 0.5f) - (before.X() + before.length * 0.5f);
        // The allowance is one unit plus the distance the first item covers in a frame: at a speed
        // of 300 that is 1 + 10 = 11 units.
        EXPECT_NEAR(gap, 50, 1 + static_cast<float>(before.speed) / 30) << row;
    }
    EXPECT_EQ(shared, 1) << "the 31st starts a new round";
}

TEST_F(ChatWindowTest, NothingFloatsWithoutTheBulletScreenOrWithoutAScene) {
    auto* mediator = facade->RetrieveMediator<ChatOnScreenMediator>(ChatOnScreenMediator::NAME);
    ChatVO line;
    line.message = "hi";
    // The two conditions are tested one at a time: first the setting is on without a scene, then
    // the scene is there with the setting off.
    SettingProxy::Current()->SetbBulletScreen_Team(true);
    Say(N::CHAT_ON_SCREEN_SHOW, line);
    ASSERT_TRUE(FramesUntil([&] { return mediator->view() != nullptr; }));
    // Items and queue are added up because a line that was merely queued would float later, once a
    // scene appeared.
    EXPECT_EQ(mediator->view()->ItemCount() + mediator->view()->queChatOnScreen.size(), 0u) << "no scene";
    host::GameObject::Create("SceneController").AddComponent<SceneController>();
    SettingProxy::Current()->SetbBulletScreen_Team(false);
    Say(N::CHAT_ON_SCREEN_SHOW, line);
    Frames(3);
    EXPECT_EQ(mediator->view()->ItemCount() + mediator->view()->queChatOnScreen.size(), 0u) << "setting off";
}

TEST_F(ChatWindowTest, AnItemLeavesOnceItHasPassedTheLeftEdge) {
    host::GameObject& object = host::GameObject::Create("item");
    host::Template::AddWidget(object, "Text");
    object.GetComponent<host::Text>()->fontSize = 20;
    // The text is 29 letters and a space. At font size 20 a half-width glyph takes 10 units, so
    // the 30 glyphs make 300, and the one extra unit gives the 301 checked below. The space at the
    // end must be measured too.
    object.GetComponent<host::Text>()->text = Repeat("a", 29) + " ";
    ChatOnScreenItemView& item = object.AddComponent<ChatOnScreenItemView>();
    std::vector<float> leftAt;
    // The position is noted inside the event, at the moment the item reports that it has left.
    item.onMoveOutScreen.AddListener([&](ChatOnScreenItemView& gone) { leftAt.push_back(gone.X()); });
    item.setData(600, 300, 0, 100);
    Frame();
    ASSERT_FLOAT_EQ(item.length, 301) << "thirty half-width glyphs and the measure's one unit";
    while (leftAt.empty() && item.X() > -2000) Frame();
    ASSERT_EQ(leftAt.size(), 1u);
    EXPECT_LE(leftAt[0], -(301 * 0.5f + 1136));
    // The edge is at -(150.5 + 1136) = -1286.5. At speed 300 an item moves 10 units a frame, so it
    // must report between there and -1296.5.
    EXPECT_GT(leftAt[0], -(301 * 0.5f + 1136) - 300.0f / 30 - 0.01f) << "within one frame's travel";
}

TEST_F(ChatWindowTest, ABubbleFitsItsTextToTwoHundredFiftyTwoUnitsAndGrowsInRows) {
    struct Case {
        std::string text;
        float width;
        float height;
    };
    // 59 half-width glyphs, the measure's one unit and a picture 0.45 font sizes wide: 600.
    const std::string wide = Repeat("a", 59) + StringUtil::buildEmotionString("7", 23, 23, 0.45f);
    // The wide text measures 600 units, which at 252 a row needs three rows of 30, so 90. The
    // short one is two glyphs of 10 units and the one extra, 21 wide, and keeps a single row of
    // 30.
    const Case cases[] = {{wide, 252, 90}, {"hi", 21, 30}};
    for (const Case& c : cases) {
        ChatVO vo;
        vo.senderId = 9;
        vo.chatShowType = 1;
        vo.messageColor2 = c.text;
        host::GameObject& line = ChatItemView::Build(vo, false);
        // A frame has to pass before the sizes are read, as the fit is not finished when Build
        // returns.
        Frame();
        host::GameObject* text = line.FindChild("Root/ChatBG/Text");
        ASSERT_NE(text, nullptr);
        const auto* element = text->GetComponent<host::LayoutElement>();
        EXPECT_FLOAT_EQ(element->preferredWidth, c.width) << c.text;
        EXPECT_FLOAT_EQ(element->preferredHeight, c.height) << c.text;
        // Fitting must leave the line's own text as it was.
        EXPECT_EQ(line.GetComponent<ChatItemView>()->data.messageColor2, c.text);
    }
}

TEST_F(ChatWindowTest, AnEmotionCyclesItsFramesFiveTimesASecond) {
    host::GameObject& cell = host::GameObject::Create("cell");
    host::Template::AddWidget(cell, "Image");
    DynamicEmotionAnimView& anim = cell.AddComponent<DynamicEmotionAnimView>();
    // Lets the new component start before it is given any frames.
    Frame();
    std::vector<host::Sprite> frames(3);
    for (int i = 0; i < 3; ++i) frames[i].name = "f" + std::to_string(i);
    anim.setSprite({});
    EXPECT_TRUE(anim.listSprite.empty()) << "an empty list is ignored";
    anim.setSprite(frames);
    std::vector<std::string> shown;
    // Each turn passes 0.2 s in two steps, the time one picture stays. The first turn still shows
    // f0, and the fourth is back at it after f2.
    for (int i = 0; i < 4; ++i) {
        Frame(0.1);
        Frame(0.1);
        shown.push_back(cell.GetComponent<host::Image>()->sprite.name);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"f0", "f1", "f2", "f0"}));
}

TEST_F(ChatWindowTest, TheWindowFadesInFromTheLeftAndItsTabsSlideInOneAfterAnother) {
    // Open is not used here, because its extra frames would move the fade on before the first
    // values are read.
    Say(N::MAIN_UI_CHAT_SHOW, std::int32_t{1});
    ASSERT_TRUE(FramesUntil([&] { return Window() != nullptr; }));
    ChatView& view = *Window();
    const auto x = [&] {
        return view.GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition().x;
    };
    EXPECT_LT(view.canvasGroup().alpha, 1.0f);
    EXPECT_LT(x(), view.initX);
    // 15 frames are half a second, by which time the fade and the slide of the window itself must
    // be over.
    Frames(15);
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 1.0f);
    EXPECT_FLOAT_EQ(x(), view.initX);
    // The last of the seven starts 0.6 s in and takes 0.2 s.
    Frames(10);
    for (host::Toggle* toggle : view.toggleList()) EXPECT_EQ(toggle->GetTransform().LocalPosition().x, -1.0f);
}

}  // namespace
}  // namespace chat_window_test
