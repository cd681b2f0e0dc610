// The recruiting call: the ten-character input, the history, the channels, and the line as chat
// sends it over the loopback, with what the player typed unable to break out of its link.

#include <optional>

#include "base/text/LocalizationText.h"
#include "features/chat/ChatProxy.h"
#include "features/team/windows/TeamCallChatVO.h"
#include "features/team/windows/TeamCallMediator.h"
#include "features/team/windows/TeamWindowsFixture.h"
#include "host/widgets/RichText.h"
#include "role/RoleInfoProxy.h"

namespace team_windows {
namespace {

// Drives the recruiting window and reads back the chat requests that reach the loopback server.
// Open raises the window by notification, a test types and clicks a channel button, and ChatLines
// decodes what arrived under this command id since the previous look. The call history is read
// from the team proxy. A ChatLines call whose result is dropped moves the starting point, so that
// the next one holds just the click's own lines.
constexpr std::int32_t kChat = 20000;

class TeamCallTest : public TeamWindowsTest {
protected:
    void SetUp() override {
        TeamWindowsTest::SetUp();
        LocalizationText::ResetForTests();
        // The stub ignores both arguments, so whichever table is asked for gets these four texts.
        LocalizationText::loadSync = [](const std::string&,
                                        const std::string&) -> std::optional<std::string> {
            return R"(<Root><Texts><TextKey name="Team_sqrd"><CN>{0}招募{1}</CN></TextKey>)"
                   R"(<TextKey name="Team_syzs"><CN>还可输入{0}字</CN></TextKey>)"
                   R"(<TextKey name="Team_platstring1"><CN>来人组队</CN></TextKey>)"
                   R"(<TextKey name="Team_platstring2"><CN>来人组团</CN></TextKey></Texts></Root>)";
        };
        capture->RegisterProxy(std::make_unique<ChatProxy>());
        capture->RegisterMediator(std::make_unique<TeamCallMediator>());
        mediator = capture->RetrieveMediator<TeamCallMediator>(TeamCallMediator::NAME);
    }
    void TearDown() override {
        // The loader is static and would outlive the test, so it is cleared along with the texts
        // it gave.
        LocalizationText::loadSync = nullptr;
        LocalizationText::ResetForTests();
        TeamWindowsTest::TearDown();
    }
    void Open(std::int32_t plat) {
        NotifyFacade(N::OPEN_TEAMCALLPANEL, plat);
        ASSERT_TRUE(FramesUntil([&] { return mediator->panel() != nullptr; }));
        Frame();
    }
    // The chat lines sent since the last look: channel and text as the chat request carries them.
    std::vector<std::pair<std::int32_t, std::string>> ChatLines() {
        std::vector<std::pair<std::int32_t, std::string>> lines;
        // Sent waits for its marker to reach the server, so the lines are complete. It also
        // returns team requests, hence the id check below.
        for (const Bytes& payload : Sent(kChat)) {
            // The fixed part takes 16 bytes, which must be there before the length at 14 and 15 is
            // read.
            if (IdOf(payload) != kChat || payload.size() < 16) continue;
            // Low byte first: F9 03 00 00 gives 249 + 3 * 256 = 1017.
            const std::int32_t channel =
                payload[2] | (payload[3] << 8) | (payload[4] << 16) | (payload[5] << 24);
            // Counts bytes, not characters; a payload shorter than its stated length is skipped.
            const std::size_t length = payload[14] | (payload[15] << 8);
            if (payload.size() < 16 + length) continue;
            lines.emplace_back(
                channel, std::string(payload.begin() + 16, payload.begin() + 16 + static_cast<long>(length)));
        }
        return lines;
    }
    // A raid group led by the player, with an empty member list; m_MyTeam stays as it was.
    TeamProxy::Team MyGroup() {
        auto group = std::make_shared<TeamSVO>();
        group->ID = 6;
        group->TargetID = 602;
        group->MinLv = 40;
        group->MaxLv = 100;
        group->CaptainID = kSelf;
        group->dataType = 1;
        team().m_MyGroup = group;
        return group;
    }
    TeamCallMediator* mediator = nullptr;
};

TEST_F(TeamCallTest, TheInputKeepsTenCharactersAndCountsWhatIsLeft) {
    MyTeam(true);
    Open(1);
    host::InputField& input = *mediator->panel()->m_InputSpeak;
    input.Type("一二三");
    // Characters are counted, not bytes: 10 - 3 = 7.
    EXPECT_EQ(mediator->panel()->m_TxtLeftWords->text, "还可输入7字");
    // Type replaces the content: the first ten of these twelve characters remain, without the
    // earlier three in front.
    input.Type("一二三四五六七八九十十一");
    EXPECT_EQ(input.GetText(), "一二三四五六七八九十") << "a twelfth character leaves the first ten";
    EXPECT_EQ(mediator->panel()->m_TxtLeftWords->text, "还可输入0字");
}

TEST_F(TeamCallTest, AnEmptyInputPostsTheDefaultTextOnTheRecruitingChannelAndKeepsItOnce) {
    MyTeam(true);
    Open(1);
    EXPECT_EQ(mediator->panel()->m_TxtStatic->text, "【申请入队】");
    ChatLines();
    Click(mediator->panel()->m_BtnTeamChannel);
    const auto lines = ChatLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, 1017);
    // 5 is the team's id, and 50 and 60 are the level limits, all as MyTeam sets them.
    EXPECT_NE(lines[0].second.find("<href=3.5.2.50.60.0>"), std::string::npos) << lines[0].second;
    EXPECT_NE(lines[0].second.find("<color=#FFFFFF>来人组队</color>"), std::string::npos) << lines[0].second;
    EXPECT_EQ(mediator->panel(), nullptr) << "posting closes the window";
    ASSERT_EQ(team().GetTeamCallHistorys().size(), 1u);
    EXPECT_EQ(team().GetTeamCallHistorys()[0].m_CallValue, "来人组队");
    // Two seconds pass on the manual clock. The panel pointer is already null, so Open waits for a
    // new window.
    for (int i = 0; i < 20; ++i) Frame(0.1);
    Open(1);
    Click(mediator->panel()->m_BtnTeamChannel);
    EXPECT_EQ(team().GetTeamCallHistorys().size(), 1u) << "the same text is kept once";
}

TEST_F(TeamCallTest, ARaidCallGoesOnItsChannelAndTypedMarkupCannotCloseTheLink) {
    MyGroup();
    Open(2);
    EXPECT_EQ(mediator->panel()->m_TxtStatic->text, "【申请入团】");
    EXPECT_EQ(mediator->panel()->m_TxtTeamChannel->text, "团队频道发布");
    // Eight characters, so the limit of ten does not cut the markup short.
    mediator->panel()->m_InputSpeak->Type("</href>x");
    ChatLines();
    Click(mediator->panel()->m_BtnTeamChannel);
    const auto lines = ChatLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, 1023);
    const std::string& text = lines[0].second;
    // Equal positions rule out a second end tag but would also hold for none; the next check shows
    // that there is one, at the very end.
    EXPECT_EQ(text.find("</href>"), text.rfind("</href>")) << "only the link's own end: " << text;
    EXPECT_EQ(text.substr(text.size() - 7), "</href>");
    EXPECT_NE(text.find(host::RichText::Escape("</href>x")), std::string::npos) << text;
}

TEST_F(TeamCallTest, RefusalsKeepTheWindowOpen) {
    Open(1);
    Click(mediator->panel()->m_BtnTeamChannel);
    EXPECT_EQ(Tips().back(), "您当前没有队伍或团队");
    ASSERT_NE(mediator->panel(), nullptr);
    Click(mediator->panel()->m_BtnBanghuiChannel);
    EXPECT_EQ(Tips().back(), "您当前没有帮会");
    ASSERT_NE(mediator->panel(), nullptr);
    // Set while the window is open: the click looks the guild up at that moment, so the same
    // button now gets past the refusal.
    role()->roleBaseInfo().guildId = 9;
    ChatLines();
    Click(mediator->panel()->m_BtnBanghuiChannel);
    // The marker has reached the server by now, so an empty list means not sent rather than not
    // yet arrived.
    EXPECT_TRUE(ChatLines().empty()) << "without a team nothing is sent";
    EXPECT_EQ(team().GetTeamCallHistorys().size(), 1u) << "but the text is kept";
    EXPECT_EQ(mediator->panel(), nullptr);
}

}  // namespace
}  // namespace team_windows
