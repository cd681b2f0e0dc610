// The chat bar's lines, unread queue, scrolling, culling, expansion and voice buttons, on the HUD's
// "CenterBottom" template.

#include <cmath>
#include <string>
#include <vector>

#include "ChatBarFixture.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/ChatType.h"
#include "features/chat/ChatVO.h"
#include "host/scene/Engine.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/pointer/PressTriggers.h"
#include "util/string/StringUtil.h"

namespace {

// Drives one chat bar through its mediator and checks what the player would then see or hear.
// SetUp hands the built bar to the mediator, and lines sent with Receive reach a bar only through
// that binding, so a bar that was not handed over shows none of them. The tests then scroll, click
// or press, and read back the line objects, the waiting tips and the notifications the facade has
// captured. The expected numbers rest on one geometry: rows 23 high and 405 wide, gaps of 5 and a
// window of 160. Tips and captured notifications add up within a test, so the expected counts are
// running totals.
class ChatBarTest : public ChatBarFixture {
protected:
    void SetUp() override {
        ChatBarFixture::SetUp();
        // An ASSERT in SetUp also keeps the test body from running, so no test dereferences a null
        // bar.
        ASSERT_NE(bar, nullptr);
        HandOver(bar);
        // The tests rely on this binding: without it Receive would find no view, and expectations
        // of an empty bar would pass for the wrong reason.
        ASSERT_EQ(mediator->view(), bar);
    }
    // 0 is the bottom, where the newest line stands, and 1 is the top. Anything above 0 counts as
    // scrolled back and makes the bar hold new lines.
    void ScrollTo(float y) { bar->scrrChat->SetNormalizedPosition({0, y}); }
    void Click(const std::string& path) {
        host::PointerEventData data;
        PointerClickListener::Get(*Child(path)).OnPointerClick(data);
    }
    std::string UnreadText() const { return Child("BtnChat/BG/Text")->GetComponent<host::Text>()->text; }
    // Uses at(), so asking for a tip that never came throws and fails the test instead of reading
    // past the end.
    static std::string Tip(std::size_t index) { return PopTips::waiting().at(index).text; }
};

// A line's name is its running number since the bar began, not its place in the list. After 31
// lines the 30 kept ones are named 2 to 31, while the indexes used by TextOf still run from 0 to
// 29.
TEST_F(ChatBarTest, TheThirtyFirstLineDropsTheOldestAndIsNamedAboveTheNewest) {
    for (int i = 1; i <= 30; ++i) Receive(Line(ChatType::CHAT_TYPE_CHANNEL_WORLD, "第" + std::to_string(i)));
    ASSERT_EQ(LineNames().size(), 30u);
    EXPECT_EQ(LineNames().front(), "1");
    Receive(Line(ChatType::CHAT_TYPE_CHANNEL_WORLD, "第31"));
    const auto names = LineNames();
    ASSERT_EQ(names.size(), 30u);
    EXPECT_EQ(names.front(), "2");
    EXPECT_EQ(names.back(), "31");
    EXPECT_NE(TextOf(29).find("第31"), std::string::npos);
}

// A full bar shows each new line in the object of the line that drops out. Whatever the dropped
// line showed (a recruit link, a big emotion on the lower left, two rows, more pictures, its text
// culled), the bar must look as a bar that was given only the lines it keeps, each in a line made
// from the template.
TEST_F(ChatBarTest, AFullBarLooksAsABarGivenOnlyTheLinesItKeeps) {
    struct Said {
        std::int32_t channel;
        const char* text;
    };
    // The kinds differ in what they could leave behind on a reused object: link source, alignment,
    // row count, number of pictures and colour tags. Changing the number of entries also changes
    // the mixing formula below, which counts on seven.
    const Said said[] = {
        {ChatType::CHAT_TYPE_CHANNEL_RECRUIT, "来<quad name=@main_ui@chat_team x=49 y=22 width=2.6/>"},
        {ChatType::CHAT_TYPE_CHANNEL_WORLD, "<quad name=100 x=100 y=100 width=2.6/>"},
        {ChatType::CHAT_TYPE_CHANNEL_WORLD, "一二三四五六七八九十一二三四五六七八九十一二三四五"},
        {ChatType::CHAT_TYPE_CHANNEL_SYSTEM, "短"},
        {ChatType::CHAT_TYPE_CHANNEL_WORLD,
         "<quad name=12 x=23 y=23 width=1.3/>和<quad name=13 x=23 y=23 width=1.3/>"},
        {ChatType::CHAT_TYPE_CHANNEL_GUILD, "<color=#ff0000>红</color>"},
        {ChatType::CHAT_TYPE_CHANNEL_TEAM, "行"},
    };
    std::vector<ChatVO> lines;
    for (int i = 0; i < 83; ++i) {
        const Said& one = said[(i * 3 + i / 7) % 7];
        // The number in the text, the sender's name and the id make every line unique, so text
        // left over from a dropped line cannot pass as the right one.
        lines.push_back(Line(one.channel, one.text + std::to_string(i), "侠" + std::to_string(i), 100 + i));
    }
    int taps = 0;
    // Added before the first line, so a tap handler attached again at every reuse of an object
    // would show up in the count at the end.
    bar->onChatTextClickEvent.AddListener([&taps] { ++taps; });
    for (const ChatVO& vo : lines) bar->addChat(vo);
    MainUIChatBarView* fresh = Build();
    ASSERT_NE(fresh, nullptr);
    // Gives the second bar only the last 30 lines, indexes 53 to 82. It never reaches the point of
    // dropping one, so it serves as the reference for the reused objects.
    for (std::size_t i = lines.size() - 30; i < lines.size(); ++i) fresh->addChat(lines[i]);

    host::GameObject& kept = *bar->Content();
    host::GameObject& made = *fresh->Content();
    ASSERT_EQ(kept.ChildCount(), 30u);
    ASSERT_EQ(made.ChildCount(), 30u);
    // Line i is named i + 1, so the first kept line, index 53, is "54". The names are checked here
    // for the full bar only and are left out of the comparison between the two bars.
    EXPECT_EQ(kept.GetChild(0).Name(), "54");
    EXPECT_EQ(kept.GetChild(29).Name(), "83");
    const auto size = [](host::GameObject& object) {
        return object.GetComponent<host::RectTransform>()->SizeDelta();
    };
    EXPECT_FLOAT_EQ(size(kept).y, size(made).y);
    for (std::size_t k = 0; k < 30; ++k) {
        SCOPED_TRACE("line " + std::to_string(k));
        host::GameObject& a = kept.GetChild(k);
        host::GameObject& b = made.GetChild(k);
        const auto* labelA = a.GetComponent<host::Text>();
        const auto* labelB = b.GetComponent<host::Text>();
        EXPECT_EQ(labelA->text, labelB->text);
        EXPECT_EQ(labelA->alignment, labelB->alignment);
        // Whether the text is enabled is the culling state. An object whose text was off when its
        // line dropped out must take the state that belongs to its new place.
        EXPECT_EQ(labelA->IsEnabled(), labelB->IsEnabled());
        EXPECT_EQ(a.GetComponent<TextHref>()->source, b.GetComponent<TextHref>()->source);
        EXPECT_FLOAT_EQ(size(a).x, size(b).x);
        EXPECT_FLOAT_EQ(size(a).y, size(b).y);
        EXPECT_FLOAT_EQ(a.GetComponent<host::LayoutElement>()->preferredHeight,
                        b.GetComponent<host::LayoutElement>()->preferredHeight);
        EXPECT_NEAR(a.GetTransform().LocalPosition().x, b.GetTransform().LocalPosition().x, 1e-3);
        EXPECT_NEAR(a.GetTransform().LocalPosition().y, b.GetTransform().LocalPosition().y, 1e-3);
        const auto& picturesA = a.GetComponent<TextPic>()->Pictures();
        const auto& picturesB = b.GetComponent<TextPic>()->Pictures();
        // Must be an ASSERT: the loop below indexes both lists with the same p.
        ASSERT_EQ(picturesA.size(), picturesB.size());
        for (std::size_t p = 0; p < picturesA.size(); ++p) {
            host::GameObject& pa = *picturesA[p].object;
            host::GameObject& pb = *picturesB[p].object;
            EXPECT_EQ(picturesA[p].name, picturesB[p].name);
            EXPECT_EQ(pa.ActiveSelf(), pb.ActiveSelf());
            EXPECT_EQ(pa.GetComponent<host::Image>()->sprite.name,
                      pb.GetComponent<host::Image>()->sprite.name);
            EXPECT_EQ(picturesA[p].frames.size(), picturesB[p].frames.size());
            const auto* placeA = pa.GetComponent<host::RectTransform>();
            const auto* placeB = pb.GetComponent<host::RectTransform>();
            EXPECT_EQ(placeA->SizeDelta(), placeB->SizeDelta());
            EXPECT_EQ(placeA->AnchoredPosition(), placeB->AnchoredPosition());
        }
        // The pictures a line's earlier text used and this one does not are hidden.
        const auto shown = [](host::GameObject& line) {
            std::size_t count = 0;
            for (std::size_t c = 0; c < line.ChildCount(); ++c)
                count += line.GetChild(c).ActiveSelf() ? 1 : 0;
            return count;
        };
        // Compares the active children and not ChildCount, because a reused line may own more
        // picture objects than its present text needs.
        EXPECT_EQ(shown(a), shown(b));
    }
    // A tap on a line shown in a dropped line's object is heard once.
    kept.GetChild(29).GetComponent<TextPic>()->onTextClick.Invoke();
    EXPECT_EQ(taps, 1);
}

// Scrolling up sets isStopAddChat. While it is set, new lines go to the queue and only the notice
// shows their number. Tapping the notice has to add the lines in order of arrival, return to the
// bottom and clear the flag; if the flag stayed set, later lines would go on waiting.
TEST_F(ChatBarTest, WhileScrolledBackLinesWaitUnderTheUnreadNoticeAndATapShowsThemInOrder) {
    for (int i = 0; i < 10; ++i) Receive(Line(ChatType::CHAT_TYPE_CHANNEL_WORLD, "旧" + std::to_string(i)));
    ScrollTo(1);
    ASSERT_TRUE(bar->isStopAddChat);
    EXPECT_FALSE(Shown("BtnChat/BG")) << "scrolling up with nothing queued shows no notice";

    for (const char* text : {"新A", "新B", "新C"}) Receive(Line(ChatType::CHAT_TYPE_CHANNEL_WORLD, text));
    // The three new lines must not touch the content yet, or the text the player is reading would
    // move.
    EXPECT_EQ(LineNames().size(), 10u);
    EXPECT_TRUE(Shown("BtnChat/BG"));
    EXPECT_EQ(UnreadText(), "未读消息3条");

    Click("BtnChat/BG");
    ASSERT_EQ(LineNames().size(), 13u);
    EXPECT_NE(TextOf(10).find("新A"), std::string::npos);
    EXPECT_NE(TextOf(11).find("新B"), std::string::npos);
    EXPECT_NE(TextOf(12).find("新C"), std::string::npos);
    EXPECT_FALSE(Shown("BtnChat/BG"));
    EXPECT_FLOAT_EQ(bar->scrrChat->NormalizedPosition().y, 0) << "back at the newest line";
    EXPECT_FALSE(bar->isStopAddChat);
}

// The second way out of the queue: reaching the bottom by scrolling has the same effect as tapping
// the notice. Halfway up is enough to start queueing; the very top is not needed.
TEST_F(ChatBarTest, ScrollingBackToTheBottomShowsTheQueuedLines) {
    for (int i = 0; i < 10; ++i) Receive(Line(ChatType::CHAT_TYPE_CHANNEL_WORLD, "旧"));
    ScrollTo(0.5f);
    Receive(Line(ChatType::CHAT_TYPE_CHANNEL_TEAM, "等一等"));
    EXPECT_TRUE(Shown("BtnChat/BG"));
    EXPECT_EQ(UnreadText(), "未读消息1条");
    ScrollTo(0);
    EXPECT_EQ(LineNames().size(), 11u);
    EXPECT_TRUE(bar->chatPool.empty());
    EXPECT_FALSE(Shown("BtnChat/BG"));
}

TEST_F(ChatBarTest, AChannelSwitchedOffDropsOnlyItsOwnLines) {
    // A stored 1 means the channel is switched off and 0 means it is shown, the reverse of what
    // the key names suggest.
    for (const char* key : {"CHAT_SETTING_WORLD", "CHAT_SETTING_TEAM", "CHAT_SETTING_GUILD",
                            "CHAT_SETTING_CAMP", "CHAT_SETTING_CURRENT", "CHAT_SETTING_RECRUIT"})
        host::Prefs::SetInt(key, 1);
    for (int channel : {1011, 1012, 1015, 1017, 1019, 1020}) Receive(Line(channel, "off"));
    EXPECT_TRUE(LineNames().empty());
    for (int channel : {1016, 1018, 1021, 1022, 10000}) Receive(Line(channel, "on"));
    EXPECT_EQ(LineNames().size(), 5u) << "horn, system, raid, GM and item lines are never filtered";
    host::Prefs::SetInt("CHAT_SETTING_WORLD", 0);
    Receive(Line(1011, "back"));
    // Five lines from before plus "back" make six. The "off" line of the same channel does not
    // return, so a filtered line is dropped for good and not held until the setting changes.
    EXPECT_EQ(LineNames().size(), 6u);
}

TEST_F(ChatBarTest, LineHeightsFollowTheGlyphsAndABigEmotionStandsOnTheLowerLeft) {
    Receive(Line(ChatType::CHAT_TYPE_CHANNEL_SYSTEM, "短"));
    // Badge 52 + 25 glyphs of 20 = 552 > 405: two rows of 23.
    Receive(Line(ChatType::CHAT_TYPE_CHANNEL_SYSTEM, "一二三四五六七八九十一二三四五六七八九十一二三四五"));
    // The picture is 100 high, more than a row, so the line takes the picture's height and not a
    // multiple of 23.
    Receive(Line(ChatType::CHAT_TYPE_CHANNEL_WORLD, "<quad name=100 x=100 y=100 width=2.6/>"));
    const auto height = [this](std::size_t i) {
        return LineAt(i).GetComponent<host::RectTransform>()->Size().y;
    };
    EXPECT_FLOAT_EQ(height(0), 23);
    EXPECT_FLOAT_EQ(height(1), 46);
    EXPECT_FLOAT_EQ(height(2), 100);
    EXPECT_EQ(LineAt(2).GetComponent<host::Text>()->alignment, host::Text::Alignment::LowerLeft);
    EXPECT_EQ(LineAt(0).GetComponent<host::Text>()->alignment, host::Text::Alignment::UpperLeft);
}

// A line's rows come from the width of its glyphs and pictures with its links, colours and picture
// tags taken out, whichever way the bar works that text out.
TEST_F(ChatBarTest, LineRowsCountTheGlyphsOfTheTextWithoutItsTags) {
    const std::string eleven = "一二三四五六七八九十一";
    // The samples cover plain text, closed and unclosed colour tags, links, and pictures between
    // glyphs or alone. The unclosed one has 44 glyphs of 20, 880 in all, so its message alone
    // passes two row widths of 405.
    const std::string messages[] = {
        "短",
        eleven + eleven,
        "<color=#ff0000>" + eleven + "</color>" + eleven,
        eleven + "<quad name=12 x=23 y=23 width=1.3/><quad name=13 x=23 y=23 width=1.3/>" + eleven,
        "<href=1.2.3.4.5>" + eleven + "</href><color=#00ff00>绿</color>",
        "<color=#ff0000><color=#00ff00>" + eleven + eleven + eleven + eleven,
        "<quad name=12 x=23 y=23 width=9.9/><quad name=12 x=23 y=23 width=9.9/>",
    };
    for (const std::string& message : messages) {
        for (const std::int32_t channel :
             {ChatType::CHAT_TYPE_CHANNEL_WORLD, ChatType::CHAT_TYPE_CHANNEL_SYSTEM}) {
            SCOPED_TRACE(message + " on " + std::to_string(channel));
            Receive(Line(channel, message, "名字长一些的侠客"));
            // The newest line is the last one. Seven messages on two channels make 14 lines, under
            // the limit of 30, so none has dropped out.
            host::GameObject& line = LineAt(LineNames().size() - 1);
            const std::string& output = line.GetComponent<host::Text>()->text;
            // Works the width out again from the finished text of the label, badge and sender's
            // name included: first the glyphs with the tags removed, then the pictures, which the
            // first call does not count.
            const float width = StringUtil::calTextWidth(StringUtil::buildOriginalString(output), "", 20, 0) +
                                StringUtil::calEmotoinLength(output, 20);
            EXPECT_FLOAT_EQ(line.GetComponent<host::RectTransform>()->Size().y,
                            23 + 23 * std::trunc(width / 405));
        }
    }
}

// The bar stacks each line as it comes instead of laying out every line again: where it puts the
// lines and how tall it makes the content must be what the content's fitter and layout give, while
// the oldest lines leave, lines of other heights come and the lines align to the bottom.
TEST_F(ChatBarTest, LinesStackedOneByOneStandWhereTheLayoutPutsThem) {
    host::GameObject& content = *bar->Content();
    auto* contentRect = content.GetComponent<host::RectTransform>();
    auto* fitter = content.GetComponent<host::ContentSizeFitter>();
    auto* layout = content.GetComponent<host::VerticalLayoutGroup>();
    ASSERT_TRUE(contentRect && fitter && layout);
    const char* texts[] = {"短", "一二三四五六七八九十一二三四五六七八九十一二三四五",
                           "<quad name=100 x=100 y=100 width=2.6/>", "行"};
    for (int i = 0; i < 75; ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        Receive(Line(ChatType::CHAT_TYPE_CHANNEL_WORLD, texts[i % 4]));
        if (i % 8 != 0 && i < 70) continue;
        // The positions and the size are copied first because the two Apply calls below overwrite
        // them.
        std::vector<glm::vec3> stacked;
        for (std::size_t k = 0; k < content.ChildCount(); ++k)
            stacked.push_back(content.GetChild(k).GetTransform().LocalPosition());
        const glm::vec2 stackedSize = contentRect->SizeDelta();
        // The fitter goes first, as the layout places the lines inside the height the fitter sets.
        // Both leave their result in the content, so the next check covers what the bar stacked
        // since this one.
        fitter->Apply();
        layout->Apply();
        EXPECT_FLOAT_EQ(contentRect->SizeDelta().y, stackedSize.y);
        for (std::size_t k = 0; k < content.ChildCount(); ++k) {
            const glm::vec3 laid = content.GetChild(k).GetTransform().LocalPosition();
            EXPECT_NEAR(stacked[k].x, laid.x, 1e-3) << "line " << k;
            EXPECT_NEAR(stacked[k].y, laid.y, 1e-3) << "line " << k;
        }
    }
    EXPECT_EQ(content.ChildCount(), 30u);
    EXPECT_EQ(layout->ChildAlignment(), host::VerticalLayoutGroup::Alignment::LowerLeft);
}

TEST_F(ChatBarTest, LinesOutsideTheWindowHaveTheirTextOffUntilTheyComeBack) {
    // Five lines take 5 x 23 + 4 x 5 = 135 and a sixth would make 163, over the window's 160. This
    // is why index 5 is the oldest line still drawn at the bottom.
    for (int i = 0; i < 10; ++i) Receive(Line(ChatType::CHAT_TYPE_CHANNEL_WORLD, "行"));
    // Lines of 23 with gaps of 5: at the bottom the newest five fit in 160, the older ones do not.
    const auto drawn = [this](std::size_t i) { return LineAt(i).GetComponent<host::Text>()->IsEnabled(); };
    EXPECT_TRUE(drawn(9));
    EXPECT_TRUE(drawn(5));
    EXPECT_FALSE(drawn(4));
    EXPECT_FALSE(drawn(0));
    ScrollTo(1);
    EXPECT_TRUE(drawn(1)) << "scrolled to the top, the old lines are in view";
    EXPECT_FALSE(drawn(9));
    EXPECT_FALSE(drawn(6));
}

// The button's effects come at different moments. The culling window changes on the click, while
// the world voice button and isSpeakerExpanded wait for the end of the animation. On collapse the
// voice button is gone at once and only the sizes are animated.
TEST_F(ChatBarTest, TheExpandButtonGrowsTheWindowAndBringsTheWorldVoiceButtonWhenDone) {
    const float viewport = Child("Scroll View/Viewport")->GetComponent<host::RectTransform>()->Size().y;
    const float background = Child("Scroll View/BG")->GetComponent<host::RectTransform>()->Size().y;
    // Where the button rests when collapsed, kept by the bar. The button must move up by the same
    // 47 as the window and come back to exactly this height.
    const glm::vec2 button = bar->vecChatExpand;
    EXPECT_FALSE(Shown("BtnSpeaker3"));

    Click("BtnExpand");
    EXPECT_EQ(bar->chatMask->GetGameObject().Name(), "Expanded");
    EXPECT_FALSE(bar->isSpeakerExpanded);
    Run(0.1);
    EXPECT_FALSE(Shown("BtnSpeaker3")) << "not before the animation ends";
    // Makes 0.3 seconds in all, which is past the end of the animation; the 0.1 before was not.
    Run(0.2);
    EXPECT_TRUE(Shown("BtnSpeaker3"));
    EXPECT_TRUE(bar->isSpeakerExpanded);
    EXPECT_FLOAT_EQ(Child("Scroll View/Viewport")->GetComponent<host::RectTransform>()->Size().y,
                    viewport + 47);
    EXPECT_FLOAT_EQ(Child("Scroll View/BG")->GetComponent<host::RectTransform>()->Size().y, background + 47);
    const glm::vec3 at = Child("BtnExpand")->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.y, button.y + 47);

    facade->SendNotification(NotificationConstant::POINTER_ON_NONE_UI);
    EXPECT_FALSE(bar->isSpeakerExpanded);
    EXPECT_EQ(bar->chatMask->GetGameObject().Name(), "Expanded") << "only the culling window shrinks";

    // isSpeakerExpanded is already false here, as it was before the first click, yet this click
    // collapses the window. That flag alone therefore cannot decide which way the button goes.
    Click("BtnExpand");
    EXPECT_FALSE(Shown("BtnSpeaker3")) << "hidden at once";
    EXPECT_EQ(bar->chatMask->GetGameObject().Name(), "BtnChat");
    Run(0.3);
    EXPECT_FLOAT_EQ(Child("Scroll View/Viewport")->GetComponent<host::RectTransform>()->Size().y, viewport);
    EXPECT_FLOAT_EQ(Child("BtnExpand")->GetTransform().LocalPosition().y, button.y);
}

// The team button gives its notice on press and the guild button on release. The tip count is
// checked after each half of the gesture, so a notice at the wrong moment or a second one fails.
TEST_F(ChatBarTest, TeamAndGuildVoiceButtonsTellThePlayerWhatIsMissingAtTheirOwnMoment) {
    host::PointerEventData data;
    auto& team = *bar->speaker1;
    auto& guild = *bar->speaker2;
    team.OnPointerDown(data);
    ASSERT_EQ(PopTips::waiting().size(), 1u);
    EXPECT_EQ(Tip(0), "您尚未加入队伍，请先加入一个队伍");
    ASSERT_EQ(LineNames().size(), 1u) << "the notice is also a line of the team channel";
    team.OnPointerUp(data);
    EXPECT_EQ(PopTips::waiting().size(), 1u) << "nothing on release";

    guild.OnPointerDown(data);
    EXPECT_EQ(PopTips::waiting().size(), 1u) << "nothing on press";
    guild.OnPointerUp(data);
    ASSERT_EQ(PopTips::waiting().size(), 2u);
    EXPECT_EQ(Tip(1), "您尚未加入帮会，请先加入一个帮会");
    EXPECT_TRUE(facade->Heard().empty()) << "no recording without team or guild";

    // From here the player has a team, so the same button records instead of giving a notice.
    seams.Set(SharedFactsSeams::Instance().myTeamId, []() -> std::optional<std::int64_t> { return 5; });
    team.OnPointerDown(data);
    team.OnPointerUp(data);
    // Press and release send the same kind of notification, and only isStop in the body tells the
    // start of a recording from its end.
    ASSERT_EQ(facade->Heard().size(), 2u);
    const auto* press = facade->Heard()[0].BodyAs<ChatRecordVo>();
    const auto* release = facade->Heard()[1].BodyAs<ChatRecordVo>();
    ASSERT_TRUE(press && release);
    EXPECT_FALSE(press->isStop);
    EXPECT_TRUE(release->isStop);
    EXPECT_EQ(press->channel, 1012);
    EXPECT_EQ(release->receiver, 0);
}

// The world button needs neither team nor guild. The three captured notifications are the world
// press, the world release and the guild press, in that order.
TEST_F(ChatBarTest, TheWorldVoiceButtonAlwaysRecordsAndAGuildMemberRecordsOnTheGuildChannel) {
    host::PointerEventData data;
    bar->speaker3->OnPointerDown(data);
    bar->speaker3->OnPointerUp(data);
    facade->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().guildId = 3;
    bar->speaker2->OnPointerDown(data);
    ASSERT_EQ(facade->Heard().size(), 3u);
    EXPECT_EQ(facade->Heard()[0].BodyAs<ChatRecordVo>()->channel, 1011);
    EXPECT_TRUE(facade->Heard()[1].BodyAs<ChatRecordVo>()->isStop);
    EXPECT_EQ(facade->Heard()[2].BodyAs<ChatRecordVo>()->channel, 1019);
}

// The bar stays on the HUD after its mediator is gone (the facade torn down and another one made):
// a press on a voice button then records on no channel and tells the player nothing.
TEST_F(ChatBarTest, TheVoiceButtonsOfABarWhoseMediatorIsGoneCallNobody) {
    // Destroys the old facade before the new one is made. With the assignment below alone, the new
    // one would be built while the old one still existed.
    facade.reset();
    facade = std::make_unique<NotificationCapture>(
        std::vector<std::string>{NotificationConstant::CHAT_VOICE_PRESSRECORD});
    host::PointerEventData data;
    // The buttons belong to the bar, which outlives the facade, so these calls run on live objects
    // whose listener side is gone.
    for (LongPressEventTrigger* speaker : {bar->speaker1.Get(), bar->speaker2.Get(), bar->speaker3.Get()}) {
        speaker->OnPointerDown(data);
        speaker->OnPointerUp(data);
    }
    EXPECT_TRUE(facade->Heard().empty());
    EXPECT_TRUE(PopTips::waiting().empty());
}

TEST_F(ChatBarTest, ATapOnTheWindowOrOffALinkOpensTheChatWindowOnTheLastTab) {
    facade->RetrieveProxy<ChatProxy>()->currentTab = 5;
    Receive(Line(ChatType::CHAT_TYPE_CHANNEL_SYSTEM, "系统"));
    host::PointerEventData data;
    // A point far outside the line's text, so no link can be hit and the tap counts as one on the
    // window.
    data.position = {-1000, -1000};
    LineAt(0).GetComponent<TextPic>()->OnPointerClick(data);
    Click("Scroll View");
    ASSERT_EQ(Heard(), (std::vector<std::string>{"MAIN_UI_CHAT_SHOW", "MAIN_UI_CHAT_SHOW"}));
    // The body carries the tab to open, here the 5 stored in the proxy, and not one derived from
    // the system channel of the tapped line.
    EXPECT_EQ(*facade->Heard()[0].BodyAs<std::int32_t>(), 5);
    EXPECT_EQ(PointerClickListener::Get(*Child("Scroll View")).ui_sound, "ui_zhujue");
}

TEST_F(ChatBarTest, ASecondHandOverChangesNothingAndTheBarOfARebuiltHudIsBoundAgain) {
    MainUIChatBarView* other = Build();
    // While the first view is alive the mediator keeps it. The line received next must therefore
    // appear in the first bar only.
    HandOver(other);
    EXPECT_EQ(mediator->view(), bar);
    Receive(Line(1011, "一"));
    EXPECT_EQ(LineNames().size(), 1u);
    EXPECT_EQ(other->Content()->ChildCount(), 0u);

    host::Engine::Destroy(bar->GetGameObject());
    // Destroy takes effect at the end of a frame, so the mediator's view is checked only after one
    // has run.
    Frame();
    EXPECT_EQ(mediator->view(), nullptr);
    Receive(Line(1011, "无处"));  // no view: nothing
    HandOver(other);
    EXPECT_EQ(mediator->view(), other);
    Receive(Line(1011, "二"));
    // One line and not two: what arrived while there was no view was neither queued nor passed on
    // to the next bar.
    EXPECT_EQ(other->Content()->ChildCount(), 1u);
}

// The body decides between showing and hiding. A notification without one must change nothing, and
// a chat line without one must not be read.
TEST_F(ChatBarTest, ShowOrHideTellsTheChatFirstAndAMissingBodyIsIgnored) {
    facade->SendNotification(NotificationConstant::SHOW_OR_HIDE_CHAT_UI, false);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    EXPECT_TRUE(facade->Heard().empty());
    facade->SendNotification(NotificationConstant::SHOW_OR_HIDE_CHAT_UI);
    facade->SendNotification(NotificationConstant::CHAT_NEW_CHAT_RECEIVE);
    facade->SendNotification(NotificationConstant::SHOW_OR_HIDE_CHAT_UI, true);
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    // Hiding sent nothing, and the three notifications after it add up to a single
    // MAIN_UI_CHAT_HIDDEN. Despite its name, it goes with showing the bar.
    EXPECT_EQ(Heard(), std::vector<std::string>{"MAIN_UI_CHAT_HIDDEN"});
}

}  // namespace

namespace {

// Two ways of measuring choose the alignment: setChatBGHeight goes by the estimated heights,
// setChatBGWhileInActive by the real sizes of the lines. Content lower than the window is aligned
// to the top, higher content to the lower left.
TEST_F(ChatBarTest, TheHudScreensDelayedCollapseMeasuresTheLinesAsTheyStand) {
    // Five short lines: 5 x (23 + 5) = 140, under the window's 160, by estimate and as they stand.
    for (int i = 0; i < 5; ++i) Receive(Line(ChatType::CHAT_TYPE_CHANNEL_WORLD, "短"));
    auto* layout = bar->Content()->GetComponent<host::VerticalLayoutGroup>();
    EXPECT_EQ(layout->ChildAlignment(), host::VerticalLayoutGroup::Alignment::UpperCenter);
    // One line grown by its layout: the estimate still says 140, the lines as they stand 217.
    host::RectTransform* line = LineAt(0).GetComponent<host::RectTransform>();
    // Only the height is changed, behind the bar's back. The real total becomes 100 + 5 + 4 x 28 =
    // 217, over 160, while the bar's own estimate stays at 140.
    line->SetSizeDelta({line->SizeDelta().x, 100});
    bar->setChatBGHeight(true);
    EXPECT_EQ(layout->ChildAlignment(), host::VerticalLayoutGroup::Alignment::UpperCenter);
    bar->setChatBGWhileInActive();
    EXPECT_EQ(layout->ChildAlignment(), host::VerticalLayoutGroup::Alignment::LowerLeft);
}

}  // namespace

namespace {

TEST_F(ChatBarTest, ACanvasPutOnTheLinesOrTakenAwayCountsInTheNextMeasureAtOnce) {
    for (int i = 0; i < 10; ++i) Receive(Line(ChatType::CHAT_TYPE_CHANNEL_WORLD, "行"));
    auto& content = *bar->Content()->GetComponent<host::RectTransform>();
    // The size as fitted to ten lines, taken before the canvas exists, so that it can be compared
    // once the canvas is gone.
    const glm::vec2 fitted = content.Size();
    const auto drawn = [this](std::size_t i) { return LineAt(i).GetComponent<host::Text>()->IsEnabled(); };
    // Outside every canvas, the lines' own canvas is a root one: it covers the screen.
    host::Canvas& canvas = bar->Content()->AddComponent<host::Canvas>();
    EXPECT_EQ(content.Size(), canvas.ReferenceSize());
    // DestroyImmediate and not Destroy: the size is read on the next line, with no frame run in
    // between.
    host::Engine::DestroyImmediate(canvas);
    EXPECT_EQ(content.Size(), fitted);
    // The next line is measured, laid out and culled with the content as it stands again.
    Receive(Line(ChatType::CHAT_TYPE_CHANNEL_WORLD, "行"));
    EXPECT_GT(content.Size().y, fitted.y);
    EXPECT_TRUE(drawn(10));
    // With 11 lines the newest five are indexes 6 to 10. If the next line were still culled
    // against the canvas's screen size, this boundary would not fall between 5 and 6.
    EXPECT_TRUE(drawn(6));
    EXPECT_FALSE(drawn(5));
}

}  // namespace
