// The horn window over the screen manager: the sixty-character cap and its counter, the extension
// panel's picks, and sending on the horn channel only with a horn item in the bag.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/seam/SeamOverride.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/horn/ChatHornMediator.h"
#include "features/chat/horn/ChatHornView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZADSeams.h"

namespace {

using N = NotificationConstant;
using Pick = std::pair<std::int32_t, std::string>;

// The same id is written out in the SystemParam and NewItem rows below and must stay equal to
// them, since the bag count answers for this id alone.
constexpr std::int32_t kHorn = 104078;

// Each test starts with an open, empty horn window, a level of 40 and one horn in the bag. The bag
// is played by a seam that reads the member horns, and the facade records the notifications the
// window sends, which the tests count by name. Tests that close the window call Open again to get
// a new view.
class ChatHornTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // The Chat row supplies the name and the level 20 of the refusal tip, the SystemParam row
        // carries the horn's item id, and the NewItem row gives the name "小喇叭" that the tip for a
        // lacking horn must contain.
        WriteTables({{"Chat", R"(<R id="1016" chatName="喇叭" interval="0" lv="20"/>)"},
                     {"SystemParam", R"(<R id="34" name="" param="104078"/>)"},
                     {"NewItem", R"(<R id="104078" name="小喇叭" quality="2"/>)"}});
        // The lambda reads horns at the time of each call, so a test changes the bag by assigning
        // the member. Any id other than kHorn counts as 0, so asking for the wrong item would show
        // as an empty bag.
        seams.Set(Util_ZADSeams::Instance().getParcelItemNumByID,
                  [this](std::int32_t id) { return id == kHorn ? horns : 0; });
        // The names in the last argument are the ones the tests look up with Count; a new
        // expectation on another notification needs its name added there.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ChatProxy>());
            },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<ChatHornMediator>()); },
            {N::CHAT_CHAT_EXTENDED_SHOW, N::CHAT_CHAT_EXTEND_CLOSE, N::CHAT_HORN_UI_SEND_CLICK,
             N::SHOW_GET_WAY_VIEW, N::CHAT_VOICE_PRESSRECORD});
        RoleInfoProxy::Current()->roleBaseInfo().level = 40;
        Open();
    }
    // Also used by tests to reopen after a close. A failed ASSERT leaves just this helper, but
    // when it happens during SetUp gtest does not run the test body.
    void Open() {
        Say(N::CHAT_CHAT_HORN_SHOW);
        ASSERT_TRUE(FramesUntil([&] { return Window() != nullptr; }));
        PopTips::ResetForTests();
    }
    // Null once the window is closed, which is how the tests tell closed from open. The view is
    // fetched anew on each use because a reopened window has another one.
    ChatHornView* Window() {
        return facade->RetrieveMediator<ChatHornMediator>(ChatHornMediator::NAME)->viewUI();
    }
    std::string Input() { return Window()->inputField->GetText(); }
    std::string Left() { return Window()->txtEndNumber->text; }
    static void Tap(host::Button* button) {
        host::PointerEventData tap;
        button->GetGameObject().GetComponent<PointerClickListener>()->OnPointerClick(tap);
    }
    // Counts since the facade was made, so the expected numbers add up over the steps of a test.
    std::size_t Count(const std::string& name) {
        const std::vector<std::string> names = facade->Names();
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }
    // The second argument counts copies of the piece and not bytes, so 60 copies of a Chinese
    // character are 60 characters though several times as many bytes.
    static std::string Repeat(const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    }
    // One horn by default, so a test that does not care about the bag can send.
    std::int32_t horns = 1;
    SeamOverride seams;
};

TEST_F(ChatHornTest, TheWindowOpensEmptyWithSixtyLeftAndTheBagsHorns) {
    EXPECT_EQ(Input(), "");
    EXPECT_EQ(Left(), "剩余数字：60");
    EXPECT_EQ(Window()->txtHornNum->text, "1");
    horns = 3;
    // Changing the member alters just what the seam answers; the label follows when this
    // notification makes the window ask again.
    Say(N::GET_ITEM_ZAD);
    EXPECT_EQ(Window()->txtHornNum->text, "3");
}

TEST_F(ChatHornTest, TheSixtyFirstCharacterIsCutAndTheCounterShowsZero) {
    // Setting the text runs the window's change handling, so the counter is right at once: 60 - 59
    // = 1.
    Window()->inputField->SetText(Repeat("侠", 59));
    EXPECT_EQ(Left(), "剩余数字：1");
    // The overlong line is cut back to 60 characters before the counter is worked out, so it shows
    // 0 and not -1.
    Window()->inputField->SetText(Repeat("侠", 61));
    EXPECT_EQ(Input(), Repeat("侠", 60));
    EXPECT_EQ(Left(), "剩余数字：0");
}

TEST_F(ChatHornTest, APickIsAppendedOnlyWhenTheLineStaysWithinSixty) {
    struct Case {
        int before;
        Pick pick;
        bool taken;
    };
    // The horn counts characters and not halved bytes: 60 letters already fill the line and refuse
    // "客", though by the measure of the bullet bar they would come to 62 bytes, or 31. The "#" of
    // an emotion counts too, so 58 + 3 = 61 is refused and 57 + 3 = 60 is taken.
    const Case cases[] = {
        {58, {1, "12"}, false},                                                 // "#12" would make 61
        {57, {1, "12"}, true},                                                  // exactly 60
        {59, {2, "客"}, true},  {60, {2, "客"}, false}, {10, {3, "x"}, false},  // another kind is no pick
    };
    for (const Case& c : cases) {
        const std::string before = Repeat("a", c.before);
        Window()->inputField->SetText(before);
        Say(N::EXTENDED_CHAT_HORN_SET_INPUT_TEXT, c.pick);
        const std::string piece = c.pick.first == 1 ? "#" + c.pick.second : c.pick.second;
        EXPECT_EQ(Input(), c.taken ? before + piece : before) << c.before << " " << c.pick.second;
    }
}

TEST_F(ChatHornTest, SendingNeedsAHornATextAndTheChannelsLevel) {
    // Without a horn: only the horn item's tip, the panel is not told.
    horns = 0;
    Window()->inputField->SetText("大家好");
    // The text and the level would both pass here, so the lack of a horn is the sole reason for
    // the refusal.
    Tap(Window()->btnSend);
    ASSERT_EQ(Tips().size(), 1u);
    // rfind with position 0 matches at the start of the string only, so this is a starts-with
    // check; the rest of the tip is left open except for the item's name.
    EXPECT_EQ(Tips().front().rfind("在该频道发言需要消耗道具", 0), 0u) << Tips().front();
    EXPECT_NE(Tips().front().find("小喇叭"), std::string::npos);
    EXPECT_EQ(Count(N::CHAT_HORN_UI_SEND_CLICK), 0u);

    // An empty line with a horn: its tip, and the panel still closes.
    horns = 1;
    PopTips::ResetForTests();
    Window()->inputField->SetText("");
    Tap(Window()->btnSend);
    EXPECT_EQ(Tips(), std::vector<std::string>{"请输入内容！"});
    // The total is 1 because the attempt without a horn added nothing.
    EXPECT_EQ(Count(N::CHAT_HORN_UI_SEND_CLICK), 1u);

    PopTips::ResetForTests();
    // One below the row's lv of 20. The refusal must come before the line reaches the history,
    // which therefore stays empty.
    RoleInfoProxy::Current()->roleBaseInfo().level = 19;
    Window()->inputField->SetText("大家好");
    Tap(Window()->btnSend);
    EXPECT_EQ(Tips(), std::vector<std::string>{"喇叭频道聊天需达到20级"});
    EXPECT_TRUE(ChatProxy::Current()->listHistory.empty());
    ASSERT_NE(Window(), nullptr) << "a refused line keeps the window";

    PopTips::ResetForTests();
    // Exactly the required level is enough. The text is not set again, so this send also shows
    // that the refused line was still in the input.
    RoleInfoProxy::Current()->roleBaseInfo().level = 20;
    Tap(Window()->btnSend);
    EXPECT_TRUE(Tips().empty());
    ASSERT_EQ(ChatProxy::Current()->listHistory.size(), 1u);
    // The sent text is found in the entry's id.
    EXPECT_EQ(ChatProxy::Current()->listHistory.back().id, "大家好");
    EXPECT_EQ(Window(), nullptr) << "a sent line closes the window";
    Frames(2);
    Open();
    // The last window closed with "大家好" in its input, so an empty line here shows that the text
    // does not carry over.
    EXPECT_EQ(Input(), "") << "every opening starts empty";
}

TEST_F(ChatHornTest, TheButtonsCloseOpenThePanelAndTellWhereToGetAHorn) {
    Tap(Window()->btnStall);
    ASSERT_EQ(Count(N::SHOW_GET_WAY_VIEW), 1u);
    Tap(Window()->btnEmotion);
    ASSERT_EQ(Count(N::CHAT_CHAT_EXTENDED_SHOW), 1u);
    // Entries are picked by name, so the check does not depend on the order in which the two taps
    // were recorded.
    for (const auto& heard : facade->heard) {
        if (heard.name == N::SHOW_GET_WAY_VIEW) {
            // The extra parentheses keep the comma inside the template arguments from splitting
            // the macro's arguments. The any_cast also requires exactly this array type in the
            // body.
            EXPECT_EQ((std::any_cast<std::array<std::int32_t, 2>>(heard.body)),
                      (std::array<std::int32_t, 2>{kHorn, 1}));
        }
        if (heard.name == N::CHAT_CHAT_EXTENDED_SHOW) {
            EXPECT_EQ(std::any_cast<std::int32_t>(heard.body), 2);
        }
    }
    // Voice without a horn: a press tips, a release does nothing.
    horns = 0;
    Window()->pressTrigger().onStart.Invoke();
    Window()->pressTrigger().onLeave.Invoke();
    // One tip for the two calls: the press gives it and the release adds none.
    EXPECT_EQ(Tips().size(), 1u);
    EXPECT_EQ(Count(N::CHAT_VOICE_PRESSRECORD), 0u);
    horns = 1;
    Window()->pressTrigger().onStart.Invoke();
    Window()->pressTrigger().onLeave.Invoke();
    // With a horn both the press and the release send the notification, hence 2 for one use of the
    // button.
    EXPECT_EQ(Count(N::CHAT_VOICE_PRESSRECORD), 2u);

    Tap(Window()->btnOther);
    EXPECT_EQ(Count(N::CHAT_CHAT_EXTEND_CLOSE), 1u);
    EXPECT_EQ(Window(), nullptr);
    Open();
    // The body is false on purpose: the window must close on the notification itself without
    // looking at the value.
    Say(N::OPEN_NPCDIALOGPANEL_STATE, false);
    EXPECT_EQ(Window(), nullptr) << "an NPC dialog hides the window whatever its value";
}

}  // namespace
