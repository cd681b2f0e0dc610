// The bullet-comment bar over the screen manager: its modes, the length measure of the extension
// panel's picks (half the GB2312 bytes, rounded up), and sending.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/bullet/BulletWordsMediator.h"
#include "features/chat/bullet/BulletWordsProxy.h"
#include "features/chat/bullet/BulletWordsView.h"
#include "host/scene/GameObject.h"
#include "host/system/Gb2312.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;
using Pick = std::pair<std::int32_t, std::string>;

// Each test starts with the bar already open: SetUp writes the channel row, builds a facade with
// the proxies and the mediator, shows the bar by notification and waits until the mediator has a
// view. The tests then act through the view's widgets or through notifications and read back the
// input text, the tips and facade->heard.
class BulletWordsTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // The refusal tip checked in the sending test is built from this row: its chatName and its
        // lv of 10 give "当前频道聊天需达到10级".
        WriteTables({{"Chat", R"(<R id="1015" chatName="当前" interval="0" lv="10"/>)"}});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ChatProxy>());
                f.RegisterProxy(std::make_unique<BulletWordsProxy>());
            },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<BulletWordsMediator>()); },
            {N::CHAT_CHAT_EXTENDED_SHOW});
        // Level 40 lies well above the row's lv of 10, so the level check stays out of the way
        // until a test lowers it.
        RoleInfoProxy::Current()->roleBaseInfo().level = 40;
        Say(N::BULLET_WORDS_VIEW_SHOW);
        ASSERT_TRUE(FramesUntil([&] { return Bar() != nullptr; }));
        // The reset comes after the bar is up, so the tips a test reads come from its own actions
        // and not from opening.
        PopTips::ResetForTests();
    }
    // Null while the bar is not shown, which is what the wait in SetUp polls for.
    BulletWordsView* Bar() {
        return facade->RetrieveMediator<BulletWordsMediator>(BulletWordsMediator::NAME)->view();
    }
    std::string Input() { return Bar()->m_input->GetText(); }
    // Calls the button's click listener directly, without a screen position, so a button that the
    // current mode hides can be tapped too.
    static void Tap(host::Button* button) {
        host::PointerEventData tap;
        button->GetGameObject().GetComponent<PointerClickListener>()->OnPointerClick(tap);
    }
    static std::string Repeat(const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    }
};

TEST_F(BulletWordsTest, TheBarOpensInVoiceModeAndSwitches) {
    EXPECT_TRUE(Bar()->m_btnSpeek->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Bar()->m_input->GetGameObject().ActiveSelf());
    Tap(Bar()->m_btnShowKey);
    EXPECT_TRUE(Bar()->m_input->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Bar()->m_btnSend->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Bar()->m_btnSpeek->GetGameObject().ActiveSelf());
    Tap(Bar()->m_btnFace);
    // The tap on the face button is the one action here that the facade hears; switching the mode
    // sends none of the watched notifications.
    ASSERT_EQ(facade->heard.size(), 1u);
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard[0].body), 9);
}

TEST_F(BulletWordsTest, APickIsTakenOnlyWithinSixtyCharacters) {
    // A Chinese character takes two bytes and a letter one, so "侠a" makes 3, which the halving
    // rounds up to a length of 2.
    EXPECT_EQ(host::Gb2312::ByteLength("侠a"), 3u);
    struct Case {
        std::string before;
        Pick pick;
        bool taken;
    };
    const std::string chinese59 = Repeat("侠", 59);
    // The limit is 60 after halving, so up to 120 bytes pass. 59 Chinese characters are 118 bytes
    // and "客" makes 120, measure 60, taken; 119 letters and "bc" make 121, which rounds up to 61
    // and is refused. "#12" counts with its sign: 116 + 3 = 119, measure 60.
    const Case cases[] = {
        {chinese59, {2, "客"}, true},          // 60 Chinese characters
        {Repeat("侠", 60), {2, "a"}, false},   // one more
        {Repeat("a", 118), {2, "b"}, true},    // 119 ASCII measure 60
        {Repeat("a", 119), {2, "bc"}, false},  // 121 measure 61
        {Repeat("a", 116), {1, "12"}, true},   // "#12" brings it to 119
        {Repeat("侠", 60), {1, "1"}, false},   // an emotion on 60 characters
        {"", {3, "x"}, false},                 // another kind is no pick
    };
    for (const Case& c : cases) {
        // One bar serves all the cases, so the text and the tips are put back before each pick.
        Bar()->m_input->SetText(c.before);
        PopTips::ResetForTests();
        Say(N::EXTENDED_CHAT_MARRY_SET_INPUT_TEXT, c.pick);
        // A pick of kind 1 enters the line with "#" in front, one of kind 2 as it stands.
        const std::string piece = c.pick.first == 1 ? "#" + c.pick.second : c.pick.second;
        EXPECT_EQ(Input(), c.taken ? c.before + piece : c.before) << c.before.size() << " " << c.pick.second;
        const bool tipped = !Tips().empty();
        // A refused pick must tip, but a kind other than 1 or 2 is ignored without a tip even
        // though the text stays unchanged as well.
        EXPECT_EQ(tipped, !c.taken && c.pick.first != 3) << c.before.size();
        if (tipped) {
            EXPECT_EQ(Tips().front(), "最多输入60个字");
        }
    }
}

TEST_F(BulletWordsTest, SendingNeedsATextAndTheChannelsLevel) {
    Tap(Bar()->m_btnShowKey);
    Tap(Bar()->m_btnSend);
    EXPECT_EQ(Tips(), std::vector<std::string>{"弹幕不得为空！"});
    PopTips::ResetForTests();
    // One below the row's lv of 10, so the text now passes the empty check and meets the level
    // check.
    RoleInfoProxy::Current()->roleBaseInfo().level = 9;
    Bar()->m_input->SetText("好");
    Tap(Bar()->m_btnSend);
    EXPECT_EQ(Tips(), std::vector<std::string>{"当前频道聊天需达到10级"});
    // The input is emptied although the level refused the line, unlike the horn window, which
    // keeps a refused line.
    EXPECT_EQ(Input(), "") << "the input is cleared after a send";
    PopTips::ResetForTests();
    // The bar is in text mode here and the voice button hidden; the direct call in Tap still
    // reaches it.
    Tap(Bar()->m_btnSpeek);
    EXPECT_EQ(Tips(), std::vector<std::string>{"弹幕语音功能暂未开放~"});
}

}  // namespace
