// The preferences screen: one question per answer with the marks lit, the wording by side, the
// nearby question that only a "locate me" looks up (over the realm's location service on
// 127.0.0.1) and reports, the announcement that sends the answers, and closing that drops them.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "MentorshipScreensFixture.h"
#include "core/http/HttpUtility.h"
#include "features/sworn/mentorship/AddressTool.h"
#include "features/sworn/mentorship/entry/TeacherStudentEntryMediator.h"
#include "features/sworn/mentorship/setting/TeacherStudentSettingMediator.h"
#include "features/sworn/mentorship/setting/TeacherStudentSettingView.h"
#include "host/http/HttpClient.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "realm/net/TlsServer.h"
#include "realm/sworn/LocationService.h"
#include "world/scene/SceneController.h"

namespace mentorship_test {
namespace {

// Passed to UntilMarker to pick out the place reports. 27000 is 0x6978, which travels low byte
// first, so such a message begins with 78 69.
bool IsLocation(std::int32_t id) { return id == 27000; }

class TeacherStudentSettingTest : public MentorshipScreensTest {
protected:
    void SetUp() override {
        MentorshipScreensTest::SetUp();
        // Only the address is kept, because Add hands back a reference to a mediator this fixture
        // does not own.
        mediator = &Add<TeacherStudentSettingMediator>();
    }
    // Asks for the screen by notification and then waits, since the view need not exist as soon as
    // the notification is sent. The outcome of the wait is not looked at, so a screen that never
    // came is returned as null.
    TeacherStudentSettingView* Open() {
        capture->SendNotification(N::TS_SHOW_SETTING);
        Until([this] { return mediator->view(); });
        return mediator->view();
    }
    // Clicks and lets the screen redraw.
    void Click(host::Button* button) {
        // The listeners are run directly, without a pointer event, so the button must not be null.
        button->onClick.Invoke();
        Frames(3);
    }
    // Adds up each child's own active flag as 0 or 1. The tests expect one mark more than the
    // answers given: 1 on opening, 4 after three answers.
    static std::size_t Marks(const TeacherStudentSettingView& v) {
        std::size_t lit = 0;
        for (std::size_t i = 0; i < v.tranProgress->ChildCount(); ++i)
            lit += v.tranProgress->GetChild(i).ActiveSelf();
        return lit;
    }
    // The only question panel shown, or "" when not exactly one is.
    static std::string Panel(const TeacherStudentSettingView& v) {
        // Keeps the name of the last active panel while counting them all. If a switch left the
        // old panel on beside the new one, count would be 2 and the result "", so a comparison
        // with either name fails.
        std::string shown;
        int count = 0;
        for (std::size_t i = 0; i < v.tranTSContent->ChildCount(); ++i)
            if (v.tranTSContent->GetChild(i).ActiveSelf()) {
                shown = v.tranTSContent->GetChild(i).Name();
                ++count;
            }
        return count == 1 ? shown : "";
    }

    TeacherStudentSettingMediator* mediator = nullptr;
};

std::string QuestionOf(TeacherStudentSettingView& v, const char* panel) {
    host::GameObject* text = v.tranTSContent->FindChild(std::string(panel) + "/TxtQuestion");
    auto* widget = text ? text->GetComponent<host::Text>() : nullptr;
    return widget ? widget->text : "<none>";
}

TEST_F(TeacherStudentSettingTest, ThreeAnswersShowTheFourthQuestionWithFourMarks) {
    Level(20);
    TeacherStudentSettingView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::TS_SHOW_SETTING, N::SOCIAL_CONNECTIONS_CLOSE}))
        << "the social window closes";
    EXPECT_EQ(Panel(*view), "YourTSGender");
    EXPECT_EQ(Marks(*view), 1u);
    EXPECT_EQ(Told(), std::vector<std::string>{N::CLOSE_NAVIGATION});

    Click(view->btnTSGenderMale);
    EXPECT_EQ(Panel(*view), "WishTSGender");
    EXPECT_EQ(Marks(*view), 2u);
    // Two answers in a row, the wished gender and then the type, so the panel moves on by two and
    // the marks go from 2 to 4.
    Click(view->btnTSFemale);
    Click(view->btnTSType2);
    EXPECT_EQ(Panel(*view), "WishTSAge");
    EXPECT_EQ(Marks(*view), 4u);
    EXPECT_EQ(mediator->view(), view) << "the same screen redrawn";
    // The two gender answers are stored as codes, "1" for the male button and "2" for the female
    // one, while the type is stored as its caption.
    const TeacherStudentProxy::Setting answers = {
        {TSSettingProgress::P1, "1"}, {TSSettingProgress::P2, "2"}, {TSSettingProgress::P3, "战力达人"}};
    EXPECT_EQ(Model().dicSetting(), answers);
    // Answers stay in the model while the questions run; the realm hears nothing before the
    // announcement is confirmed.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(TeacherStudentSettingTest, TheTeacherSideIsAskedAboutAStudentAndTheSeekerAboutATeacher) {
    // What one side should read: the questions in panel order and the type captions in button
    // order.
    struct Case {
        std::int32_t level;
        std::vector<std::string> questions;
        std::vector<std::string> types;
    };
    // Level 50 gets the teacher's wording, about a student (徒弟), and level 20 the seeker's, about
    // a teacher (师傅).
    const Case cases[] = {
        {50,
         {"你希望的徒弟性别", "你希望的徒弟类型", "你希望的徒弟年纪", "为你推荐附近的徒弟",
          "写下你的收徒宣言"},
         {"小鸟依人", "英俊潇洒", "幽默健谈", "勤奋刻苦"}},
        {20,
         {"你希望的师傅性别", "你希望的师傅类型", "你希望的师傅年纪", "为你推荐附近的师傅",
          "写下你的拜师宣言"},
         {"温柔体贴", "战力达人", "颜值爆表", "认真负责"}},
    };
    for (const Case& c : cases) {
        Level(c.level);
        TeacherStudentSettingView* view = Open();
        ASSERT_NE(view, nullptr);
        // All five texts are read while the first question is still up, so this also covers panels
        // that are not shown yet. YourTSGender is left out because it asks about the player, not
        // the partner.
        const std::vector<std::string> questions = {
            QuestionOf(*view, "WishTSGender"), QuestionOf(*view, "WishTSType"),
            QuestionOf(*view, "WishTSAge"), QuestionOf(*view, "WishGPS"), QuestionOf(*view, "Announcement")};
        EXPECT_EQ(questions, c.questions) << "level " << c.level;
        EXPECT_EQ((std::vector<std::string>{Caption(view->btnTSType1), Caption(view->btnTSType2),
                                            Caption(view->btnTSType3), Caption(view->btnTSType4)}),
                  c.types);
        // The age captions are expected to be the same for both sides, so they are not part of the
        // case.
        EXPECT_EQ((std::vector<std::string>{Caption(view->btnTSAge1), Caption(view->btnTSAge2),
                                            Caption(view->btnTSAge3)}),
                  (std::vector<std::string>{"80后暖心男", "90后小鲜肉", "我随意"}));
        // The stored type name is the caption the player touched.
        Click(view->btnTSGenderFemale);
        Click(view->btnTSMale);
        Click(view->btnTSType4);
        // The type is the third and latest answer, hence back(): "勤奋刻苦" at level 50 and "认真负责" at
        // level 20.
        EXPECT_EQ(Model().dicSetting().back().second, c.types[3]);
        // Closing ends the round, so the next level starts from a newly opened screen with no
        // answers left over.
        Click(view->btnClose);
        EXPECT_EQ(mediator->view(), nullptr);
        Frames(3);
    }
}

TEST_F(TeacherStudentSettingTest, TheAnnouncementSendsTheAnswersAndTheTabThenOpensOnTheRecommendations) {
    Level(20);
    TeacherStudentSettingView* view = Open();
    ASSERT_NE(view, nullptr);
    Click(view->btnTSGenderMale);
    Click(view->btnTSFemale);
    Click(view->btnTSType1);
    Click(view->btnTSAge3);
    Click(view->btnTSGPS2);
    EXPECT_EQ(Panel(*view), "WishGPS") << "an option of the nearby question does not advance";
    // Unlike the earlier questions, where touching an option moves on by itself, this one needs
    // its own confirm button.
    Click(view->btnGPSConfirm);
    EXPECT_EQ(Panel(*view), "Announcement");
    EXPECT_EQ(Marks(*view), 6u);

    // An empty announcement is refused with a tip and keeps the screen.
    Tips();
    Click(view->btnInputConfirm);
    EXPECT_EQ(Tips(), std::vector<std::string>{"请输入你的宣言"});
    EXPECT_EQ(mediator->view(), view);
    EXPECT_TRUE(Sent().empty());

    // Texts are sent as a two-byte length, low byte first, then UTF-8 bytes, so "hi" ends the
    // first message as 02 00 68 69. Each answer is its question number followed by such a text: P1
    // is 01, 01 00, 31. The four characters of P3 take three bytes each, giving the length 0C 00.
    view->inputAnnouncement->Type("hi");
    Click(view->btnInputConfirm);
    EXPECT_EQ(mediator->view(), nullptr) << "the screen is destroyed";
    EXPECT_EQ(Model().SettingTag, 1);
    // P1 "1", P2 "2", P3 "温柔体贴", P4 "我随意", P5 "2", then "hi"; then the teachers are asked for.
    EXPECT_EQ(Sent(),
              (std::vector<Bytes>{{0x00, 0x19, 0x00, 0x05, 0x00, 0x01, 0x01, 0x00, 0x31, 0x02, 0x01, 0x00,
                                   0x32, 0x03, 0x0C, 0x00, 0xE6, 0xB8, 0xA9, 0xE6, 0x9F, 0x94, 0xE4, 0xBD,
                                   0x93, 0xE8, 0xB4, 0xB4, 0x04, 0x09, 0x00, 0xE6, 0x88, 0x91, 0xE9, 0x9A,
                                   0x8F, 0xE6, 0x84, 0x8F, 0x05, 0x01, 0x00, 0x32, 0x02, 0x00, 0x68, 0x69},
                                  {0x01, 0x19, 0x00, 0x00, 0x00, 0x00}}));
}

TEST_F(TeacherStudentSettingTest, ClosingDropsTheAnswersAndTheNextOpeningStartsAtTheFirstQuestion) {
    Level(50);
    TeacherStudentSettingView* view = Open();
    ASSERT_NE(view, nullptr);
    Click(view->btnTSGenderMale);
    Click(view->btnTSMale);
    Click(view->btnTSType1);
    Click(view->btnTSAge1);
    EXPECT_EQ(Panel(*view), "WishGPS");
    Click(view->btnGPSConfirm);
    EXPECT_EQ(Panel(*view), "WishGPS") << "confirming without an option asks again";
    // Four answers plus the open question; the refused confirm must not light a sixth mark.
    EXPECT_EQ(Marks(*view), 5u);
    Click(view->btnClose);
    EXPECT_EQ(mediator->view(), nullptr);
    // The answers live in the model, not in the screen, so destroying the view alone would leave
    // them for the next opening.
    EXPECT_TRUE(Model().dicSetting().empty());
    EXPECT_TRUE(Sent().empty()) << "nothing is sent";
    Frames(3);

    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Panel(*view), "YourTSGender");
    EXPECT_EQ(Marks(*view), 1u);
    // A second listener would make one touch count as two answers and skip a question.
    EXPECT_EQ(view->btnTSGenderMale->onClick.ListenerCount(), 1u) << "the fresh screen is bound once";
    // Opening again while shown starts over too.
    Click(view->btnTSGenderMale);
    // One answer was just given, so without a restart the panel would be WishTSGender. The pointer
    // is taken again in case reopening replaced the view.
    view = Open();
    EXPECT_EQ(Panel(*view), "YourTSGender");
}

// "Locate me" over the realm's location service: only that answer looks the place up and reports
// it; the city arrives in the option's label once the report is answered.
class TeacherStudentSettingLocationTest : public TeacherStudentSettingTest {
protected:
    // Given to both the service and AddressTool, so the two ends hold the same key.
    static constexpr const char* kKey = "0123456789abcdefghijABCDEFGHIJ42";

    void SetUp() override {
        TeacherStudentSettingTest::SetUp();
        http = &host::GameObject::Create("Startup").AddComponent<HttpUtility>();
        std::string error;
        // The identity is made for this run. The service serves with it, and its PEM file becomes
        // the HTTP client's CA file, so the client can verify the TLS connection. Both must be in
        // place before the first lookup.
        identity = realm::TlsIdentity::Make(error);
        ASSERT_TRUE(identity) << error;
        // The process id keeps test processes running side by side from overwriting or deleting
        // each other's file.
        caFile =
            std::filesystem::path(testing::TempDir()) / ("setting-ca-" + std::to_string(::getpid()) + ".pem");
        ASSERT_TRUE(identity->WritePem(caFile, error)) << error;
        host::HttpClient::SetDefaultCaFile(caFile.string());
        location.SetKey(kKey);
        // These values come back in the tests: "C" as the city label, and all five in the bytes of
        // the report.
        location.SetPlace({"P", "C", 131, "1.5", "2.5"});
        ASSERT_TRUE(location.Start(error, identity)) << error;
        AddressTool::base = location.BaseUrl();
        AddressTool::key = host::Secret(kKey);
        host::GameObject::Create("SceneController").AddComponent<SceneController>();
    }
    // Runs even when an assertion cut SetUp short. The client's CA setting is cleared before the
    // file is deleted, so it never names a file that is gone.
    void TearDown() override {
        location.Stop();
        host::HttpClient::SetDefaultCaFile("");
        std::filesystem::remove(caFile);
        TeacherStudentSettingTest::TearDown();
    }
    // Steps frames against the real clock, because the lookup's answer crosses a real connection
    // and no fixed number of frames would guarantee its arrival. The condition is tested before
    // each frame, so one that already holds costs none; after 20 seconds the result is false.
    template <class Done>
    bool FramesUntil(Done done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // For checks that something does not happen, where there is no condition to wait for. The
    // length is the time a wrong request has to show itself, so a shorter one weakens the check.
    void FramesFor(std::chrono::milliseconds length) {
        const auto end = std::chrono::steady_clock::now() + length;
        while (std::chrono::steady_clock::now() < end) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    HttpUtility* http = nullptr;
    std::shared_ptr<const realm::TlsIdentity> identity;
    std::filesystem::path caFile;
    realm::LocationService location;
};

TEST_F(TeacherStudentSettingLocationTest, OnlyLocateMeLooksThePlaceUpAndReportsIt) {
    Level(20);
    TeacherStudentSettingView* view = Open();
    ASSERT_NE(view, nullptr);
    for (host::Button* b : {view->btnTSGenderMale, view->btnTSMale, view->btnTSType1, view->btnTSAge1})
        Click(b);
    ASSERT_EQ(Panel(*view), "WishGPS");

    // The refusal is tried before "locate me", while the service's request list and the realm's
    // reports are still empty; the other way round these checks could not tell the two options
    // apart.
    Click(view->btnTSGPS2);
    FramesFor(std::chrono::milliseconds(300));
    EXPECT_TRUE(location.Requests().empty()) << "not to be located";
    EXPECT_TRUE(realmLink.UntilMarker(&IsLocation).empty());
    EXPECT_EQ(Model().dicSetting().back().second, "2");

    Click(view->btnTSGPS1);
    // The address is set only once the lookup has been answered, so the wait comes before reading
    // what was sent.
    ASSERT_TRUE(FramesUntil([this] { return Model().myAddress.has_value(); }));
    const std::vector<Bytes> sent = realmLink.UntilMarker(&IsLocation);
    ASSERT_EQ(sent.size(), 1u);
    // After the id 78 69 come "P" and "C", each with the length 01 00, then 131 as the four bytes
    // 83 00 00 00, then "1.5" and "2.5" with the length 03 00.
    EXPECT_EQ(sent[0], (Bytes{0x78, 0x69, 0x01, 0x00, 0x50, 0x01, 0x00, 0x43, 0x83, 0x00, 0x00,
                              0x00, 0x03, 0x00, 0x31, 0x2E, 0x35, 0x03, 0x00, 0x32, 0x2E, 0x35}));
    EXPECT_EQ(Model().dicSetting().back().second, "1");
    EXPECT_EQ(Panel(*view), "WishGPS") << "still the nearby question";

    // The report's answer tells the city, which the first option shows.
    Model().openGPSResponse();
    // The caption is read with no frame in between, so the label has to change within the response
    // call itself.
    EXPECT_EQ(Caption(view->btnTSGPS1), "C");
    Click(view->btnGPSConfirm);
    EXPECT_EQ(Panel(*view), "Announcement");
}

// The tab looks the place up the first time it shows, to know the city, and reports nothing.
TEST_F(TeacherStudentSettingLocationTest, TheTabLooksThePlaceUpOnceAndReportsNothing) {
    TeacherStudentEntryMediator& entry = Add<TeacherStudentEntryMediator>();
    capture->SendNotification(N::TS_SHOW_ENTRY);
    ASSERT_TRUE(FramesUntil([this] { return Model().myAddress.has_value(); }));
    EXPECT_NE(entry.view(), nullptr);
    EXPECT_EQ(Model().myAddress->address_detail->city, "C");
    capture->SendNotification(N::TS_HIDE_ENTRY, false);
    // Hidden and shown again with the address already in the model: the second showing must not
    // start another lookup.
    capture->SendNotification(N::TS_SHOW_ENTRY);
    FramesFor(std::chrono::milliseconds(300));
    // The list covers both showings, so a size of 1 means the first one asked and the second did
    // not.
    EXPECT_EQ(location.Requests().size(), 1u) << "the place is known";
    EXPECT_TRUE(realmLink.UntilMarker(&IsLocation).empty());
}

}  // namespace
}  // namespace mentorship_test
