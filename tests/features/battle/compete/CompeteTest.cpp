// The ring duel: the ring area and arena checks, the request bytes inside and outside the ring,
// every server message, and the three windows' timeline.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "features/battle/RegisterBattleClasses.h"
#include "features/battle/compete/CompeteInviteMediator.h"
#include "features/battle/compete/CompeteMessage.h"
#include "features/battle/compete/CompeteResultMediator.h"
#include "features/battle/compete/CompeteStartMediator.h"
#include "host/widgets/Graphic.h"
#include "hud/chat/ChatBarSeams.h"
#include "hud/entries/EntrysSeams.h"
#include "tests/map/interaction/InteractionFixture.h"

namespace {

// Each test starts with the message decoders registered in the shared table and the duel's seams
// installed, so a test can go through EntrysSeams and ChatBarSeams as well as call CompeteProxy
// directly. The base SetUp has to run first, because the steps after it build on what it prepares.
class CompeteTest : public InteractionTest {
protected:
    static constexpr std::int64_t kInviter = 3000201;

    void SetUp() override {
        InteractionTest::SetUp();
        CompeteMessage::RegisterDecoders(table);
        InstallDuelSeams();
    }
    // Registers the mediator on first use and returns the same one afterwards. A test asks for it
    // before feeding a message, since a window can only react to notifications raised once its
    // mediator is registered.
    template <class M>
    M& Mediator() {
        if (!capture->RetrieveMediator(M::NAME)) capture->RegisterMediator(std::make_unique<M>());
        return *dynamic_cast<M*>(capture->RetrieveMediator(M::NAME));
    }
    // Builds the challenge as the server sends it: the message id, the inviter's id in eight
    // little-endian bytes, a two-byte name length, the name, then level and clan in four bytes
    // each. The high length byte is fixed at 0, so a name must stay under 256 bytes. A failed
    // ASSERT here ends this helper and not the calling test.
    void Invite(const std::string& name, std::int32_t level, std::int32_t clan, std::int64_t id = kInviter) {
        Bytes bytes{0xC4, 0x4C};
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(id >> (8 * i)));
        bytes.push_back(static_cast<std::uint8_t>(name.size()));
        bytes.push_back(0);
        bytes.insert(bytes.end(), name.begin(), name.end());
        for (std::int32_t v : {level, clan})
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        ASSERT_TRUE(FeedMessage(table, bytes));
    }
    // The expected frame of an answer. The length 0x0E is 14: two bytes of message id, four of
    // state and eight of the inviter's id. State 1 accepts and 2 refuses.
    static Bytes Answer(std::uint8_t state) {
        return Frame64({0x00, 0x00, 0x00, 0x0E, 0xC5, 0x4C, state, 0x00, 0x00, 0x00}, kInviter);
    }
    static bool Open(const host::Component* view) {
        return view && view->GetGameObject().ActiveInHierarchy();
    }
};

TEST_F(CompeteTest, TheRingIsTheQuadrilateralOfRecord469InItsSceneOnly) {
    struct Case {
        const char* what;
        std::int32_t scene;
        glm::vec3 at;
        bool inside;
    };
    // The border belongs to the ring: the corner (5, 5) and the edge point (-5, 1) are inside,
    // while x = 5.01 is already out. The last case repeats the middle in another scene, so only
    // the scene can make it fail.
    const std::vector<Case> cases = {
        {"the middle", 201003, {0, 0, 0}, true},
        {"a corner", 201003, {5, 0, 5}, true},
        {"on an edge", 201003, {-5, 0, 1}, true},
        {"just outside", 201003, {5.01f, 0, 0}, false},
        {"another scene, the same point", 1001, {0, 0, 0}, false},
    };
    // This has to come before the first HeroAt, as the loop below puts a hero in place.
    EXPECT_FALSE(CompeteProxy::isInCompeteArea()) << "no hero";
    for (const Case& c : cases) {
        HeroAt(c.scene, c.at);
        EXPECT_EQ(EntrysSeams::Instance().isInCompeteArea(), c.inside) << c.what;
    }
}

// The row lists three corners. The origin lies on the line from the first to the last, and border
// points count as inside, so an area built from three corners would accept it; the test expects no
// ring at all instead.
TEST_F(CompeteTest, FewerThanFourCornersMakeNoRing) {
    WriteTables({{"SystemParam", Records(R"(<R id="469" param="-500|-500,500|-500,500|500"/>)")}});
    // The reset follows the write so that the lookup reads the new row and not one loaded earlier.
    StaticDataManager::ResetForTests();
    HeroAt(201003, {0, 0, 0});
    EXPECT_FALSE(CompeteProxy::RingCorners().has_value());
    EXPECT_FALSE(CompeteProxy::isInCompeteArea());
}

TEST_F(CompeteTest, TheArenaIsTheFirstFieldOfRecord468) {
    InScene(201004);
    EXPECT_TRUE(CompeteProxy::isCompeting());
    EXPECT_TRUE(ChatBarSeams::Instance().isCompeting());
    InScene(201003);
    EXPECT_FALSE(CompeteProxy::isCompeting());
    // With no current scene the answer is false, not a failure.
    SceneController::curScenePo.reset();
    EXPECT_FALSE(CompeteProxy::isCompeting());
}

// At x = 20 both calls send nothing and each leaves its own tip, hence the same text twice. At (1,
// 1) the same two calls go out, followed by the give-up and the state change.
TEST_F(CompeteTest, ChallengesAndAnswersGoOutOnlyInsideTheRing) {
    HeroAt(201003, {20, 0, 0});
    CompeteProxy::requestCompeteInvite(kInviter);
    CompeteProxy::requestCompeteAccept(CompeteAcceptState::DISAGREE, kInviter);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"请先前往镇江擂台区域", "请先前往镇江擂台区域"}));
    HeroAt(201003, {1, 0, 1});
    CompeteProxy::requestCompeteInvite(kInviter);
    CompeteProxy::requestCompeteAccept(CompeteAcceptState::DISAGREE, kInviter);
    CompeteProxy::requestCompeteGiveUp();
    CompeteProxy::requestCompeteSetState(CompeteState::OFF);
    // The length in front is big-endian and the message id after it little-endian. The challenge
    // has length 10, two bytes of id and eight of the inviter; the give-up is a bare id; the state
    // change carries OFF as the four-byte integer 2.
    EXPECT_EQ(Sent(),
              (std::vector<Bytes>{Frame64({0x00, 0x00, 0x00, 0x0A, 0xC4, 0x4C}, kInviter), Answer(2),
                                  Bytes{0x00, 0x00, 0x00, 0x02, 0xC6, 0x4C},
                                  Bytes{0x00, 0x00, 0x00, 0x06, 0xC3, 0x4C, 0x02, 0x00, 0x00, 0x00}}));
}

TEST_F(CompeteTest, EveryDuelMessageRaisesItsWindowsNotifications) {
    struct Case {
        const char* what;
        Bytes message;
        std::int32_t scene;
        std::vector<std::string> heard;
    };
    // For 0xC8 the byte after the id is the phase: 0 brings the seconds with it, 1 starts and 2
    // ends. Phase 7 still decodes, so feeding it succeeds, but nothing is raised. The result
    // appears twice because the scene decides whether its window is shown.
    const std::vector<Case> cases = {
        {"the count-down",
         {0xC8, 0x4C, 0x00, 0x05},
         201004,
         {N::COMPETE_INVITE_VIEW_HIDE, N::COMPETE_START_VIEW_SHOW}},
        {"the start", {0xC8, 0x4C, 0x01}, 201004, {N::COMPETE_INVITE_VIEW_HIDE}},
        {"the end", {0xC8, 0x4C, 0x02}, 201004, {N::COMPETE_START_VIEW_HIDE}},
        {"an unknown phase", {0xC8, 0x4C, 0x07}, 201004, {}},
        {"the result in the arena",
         {0xC7, 0x4C, 0x01},
         201004,
         {N::COMPETE_START_VIEW_HIDE, N::COMPETE_RESULT_VIEW_SHOW}},
        {"the result elsewhere", {0xC7, 0x4C, 0x01}, 201003, {N::COMPETE_START_VIEW_HIDE}},
        {"the challenges withdrawn", {0xC9, 0x4C}, 201003, {N::COMPETE_INVITE_VIEW_HIDE}},
    };
    for (const Case& c : cases) {
        InScene(c.scene);
        // Cleared after the scene is set, so that anything raised by the scene change is not
        // counted against the message.
        capture->ClearHeard();
        ASSERT_TRUE(FeedMessage(table, c.message)) << c.what;
        EXPECT_EQ(Heard(), c.heard) << c.what;
    }
    // A refusal reaches the inviter as a tip.
    ASSERT_TRUE(FeedMessage(table, {0xC5, 0x4C, 0x06, 0x00, 0xE5, 0x88, 0x80, 0xE5, 0xAE, 0xA2}));
    // The name's length 6 counts bytes, not characters: the two characters take three bytes each
    // in UTF-8.
    EXPECT_EQ(Tips(), std::vector<std::string>{"刀客拒绝了您的擂台邀请"});
}

// One byte is enough here, whereas the client's own message with this id writes the state as a
// four-byte integer. The two directions must not share one layout.
TEST_F(CompeteTest, TheServersAcceptanceIsAVarint) {
    ASSERT_TRUE(FeedMessage(table, {0xC3, 0x4C, 0x02}));
    EXPECT_EQ(CompeteProxy::getCompeteState(), CompeteState::OFF);
}

TEST_F(CompeteTest, AChallengeInTheArenaIsDroppedAndTheNextReplacesTheLast) {
    InScene(201004);
    Invite("擂主", 35, 2);
    EXPECT_FALSE(compete().getCompeteInviteInfo().has_value());
    EXPECT_TRUE(Heard().empty());
    InScene(201003);
    Invite("擂主", 35, 2);
    // The second challenge differs in name, level, clan and id, so the name and id checked below
    // can only come from it.
    Invite("刀客", 20, 1, 77);
    ASSERT_TRUE(compete().getCompeteInviteInfo().has_value());
    EXPECT_EQ(compete().getCompeteInviteInfo()->name, "刀客");
    EXPECT_EQ(compete().getCompeteInviteInfo()->inviteId, 77);
}

TEST_F(CompeteTest, TheInvitationClosesTheMenuAndAnswersTheInviter) {
    auto& mediator = Mediator<CompeteInviteMediator>();
    HeroAt(201003, {1, 0, 1});
    Invite("擂主", 35, 2);
    capture->ClearHeard();
    // The view is loaded over some frames, so the loop waits for up to 30. The assertion after it
    // turns a view that never came into a failure instead of a null access.
    for (int i = 0; i < 30 && !mediator.view(); ++i) Frame();
    ASSERT_NE(mediator.view(), nullptr);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::ROLE_OPERATION_VIEW_HIDE});
    EXPECT_EQ(mediator.view()->txtLv->text, "35");
    mediator.Answer(true);
    // The accepting frame is taken out by this call, which is why the later check after the
    // refusal can expect an empty list.
    EXPECT_EQ(Sent(), std::vector<Bytes>{Answer(1)});
    EXPECT_EQ(mediator.view(), nullptr);
    // Outside the ring the answer is lost, and the window closes all the same.
    HeroAt(201003, {30, 0, 1});
    Invite("擂主", 35, 2);
    for (int i = 0; i < 30 && !mediator.view(); ++i) Frame();
    ASSERT_NE(mediator.view(), nullptr);
    mediator.Answer(false);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(mediator.view(), nullptr);
}

TEST_F(CompeteTest, TheInvitersNameStaysLiteralInTheInvitation) {
    auto& mediator = Mediator<CompeteInviteMediator>();
    HeroAt(201003, {1, 0, 1});
    Invite("<color=red>x</color>", 35, 2);
    for (int i = 0; i < 30 && !mediator.view(); ++i) Frame();
    ASSERT_NE(mediator.view(), nullptr);
    const std::string& text = mediator.view()->txtInvite->text;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The angle brackets come back as their full-width forms, which keeps the name from being read
    // as markup.
    EXPECT_EQ(text.rfind("＜color=red＞x＜/color＞(35级", 0), 0u) << text;
    EXPECT_EQ(text.find('<'), std::string::npos) << text;
}

// The name is itself made of placeholders. If the text were filled in several passes, a later pass
// would replace the {1} and {2} that the name brought in.
TEST_F(CompeteTest, AnInvitersNameThatLooksLikeAPlaceIsNotFilledAgain) {
    auto& mediator = Mediator<CompeteInviteMediator>();
    HeroAt(201003, {1, 0, 1});
    Invite("{1}{2}", 35, 2);
    for (int i = 0; i < 30 && !mediator.view(); ++i) Frame();
    ASSERT_NE(mediator.view(), nullptr);
    const std::string& text = mediator.view()->txtInvite->text;
    EXPECT_EQ(text.rfind("{1}{2}(35级", 0), 0u) << text;
}

TEST_F(CompeteTest, TheCountDownShowsItsDigitsFromTheSecondSecondWhateverTheSeconds) {
    auto& mediator = Mediator<CompeteStartMediator>();
    HeroAt(201004, {0, 0, 0});
    // 0x1E announces 30 seconds, yet the digits below keep their own fixed timeline.
    ASSERT_TRUE(FeedMessage(table, {0xC8, 0x4C, 0x00, 0x1E}));
    // Three frames at most, so that loading uses up little of the timeline measured below.
    for (int i = 0; i < 3 && !mediator.view(); ++i) Frame();
    CompeteStartView* view = mediator.view();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->mask->GetGameObject().ActiveSelf());
    // Nothing shows at 1.9 seconds, "three" at 2.1, and all four words at 5.1, since earlier ones
    // stay listed. At 5.8 the mask and the digits are gone and the give-up button is there.
    Seconds(1.9);
    EXPECT_EQ(view->Shown(), "");
    Seconds(0.2);
    EXPECT_EQ(view->Shown(), "three");
    Seconds(3.0);
    EXPECT_EQ(view->Shown(), "three two one start");
    EXPECT_TRUE(view->mask->GetGameObject().ActiveSelf());
    Seconds(0.7);
    EXPECT_FALSE(view->mask->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view->countAnchor->ActiveSelf());
    EXPECT_TRUE(view->btnGiveUp->GetGameObject().ActiveSelf());
    // The end closes it.
    ASSERT_TRUE(FeedMessage(table, {0xC8, 0x4C, 0x02}));
    EXPECT_EQ(mediator.view(), nullptr);
}

TEST_F(CompeteTest, TheResultShowsItsPictureUntilTheSceneChanges) {
    auto& mediator = Mediator<CompeteResultMediator>();
    HeroAt(201004, {0, 0, 0});
    struct Case {
        std::uint8_t result;
        const char* sprite;
    };
    // Both 3 and 0 give the draw picture.
    for (const Case& c : {Case{1, "Win"}, Case{2, "Lose"}, Case{3, "Draw"}, Case{0, "Draw"}}) {
        ASSERT_TRUE(FeedMessage(table, {0xC7, 0x4C, c.result}));
        // From the second round on a view is already open, so the wait is for the picture's name
        // and not merely for a view. The null check comes first because the first round starts
        // without one.
        for (int i = 0; i < 30 && !(mediator.view() && mediator.view()->img->sprite.name == c.sprite); ++i)
            Frame();
        ASSERT_NE(mediator.view(), nullptr);
        EXPECT_EQ(mediator.view()->img->sprite.name, c.sprite);
    }
    NotifyFacade(N::ROLE_CHANGE_SCENE, 201003);
    EXPECT_EQ(mediator.view(), nullptr);
}

TEST_F(CompeteTest, AnArenaEventOfItsRowReadsTypeAndDescription) {
    const auto row = ChatBarSeams::Instance().arenaEvent(1);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->Type, 2);
    EXPECT_EQ(row->Descrip, "擂台中央降下天雷");
    // An id without a row gives an empty optional.
    EXPECT_FALSE(ChatBarSeams::Instance().arenaEvent(99).has_value());
}

}  // namespace
