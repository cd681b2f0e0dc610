#include <gtest/gtest.h>

#include "LoginScreensFixture.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/BuildingConfig.h"
#include "login/notice/NoticeMediator.h"
#include "login/notice/NoticeProxy.h"
#include "realm/login/ListService.h"
#include "ui/tips/ActivityIndicator.h"

namespace {

using namespace login_test;
using realm::ListService;

class NoticeBoard : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        std::string error;
        ASSERT_TRUE(service.Start(error)) << error;
        BuildingConfig::serverListScheme = "http";
        BuildingConfig::serverListPorts = {service.Port(ListService::Side::Primary)};
        BuildingConfig::setServerListURL("127.0.0.1");
        BuildingConfig::fallbackWebHost = "127.0.0.1";
        BuildingConfig::fallbackWebPort = service.Port(ListService::Side::Fallback);
        BuildingConfig::clientChannel = "qov";
        MakeFacade([](ScreensFacade& f) { f.RegisterProxy(std::make_unique<NoticeProxy>()); },
                   [](ScreensFacade& f) { f.RegisterMediator(std::make_unique<NoticeMediator>()); }, {});
    }
    void TearDown() override {
        ScreensTest::TearDown();
        service.Stop();
    }
    NoticeMediator& Mediator() {
        return *dynamic_cast<NoticeMediator*>(facade->RetrieveMediator(NoticeMediator::NAME));
    }
    // Asks for the board and waits until the answer was handled: the board is up or a tip came,
    // or (for a request that shows nothing) both requests' answers are in and some frames passed.
    // An earlier answer's log line does not count: only one handled after this request.
    void Open(std::int32_t type, std::size_t requests = 1) {
        const std::size_t handledBefore = Handled();
        Say(NotificationConstant::GameNotice_OPEN, type);
        ASSERT_TRUE(FramesUntil([&] {
            return service.Requests().size() >= requests &&
                   (Board() != nullptr || !Tips().empty() || Handled() > handledBefore);
        }));
        Frames(5);
    }
    NoticeGameView* Board() { return Mediator().View(); }

    ListService service;
    std::size_t Handled() const {
        return static_cast<std::size_t>(std::count_if(
            log.begin(), log.end(), [](const std::string& l) { return l.rfind("公告信息2:", 0) == 0; }));
    }
};

TEST_F(NoticeBoard, WhenTheBoardOpensFollowsTheKindOfRequestAndIsEject) {
    struct Case {
        std::int32_t type;
        int notices;
        std::int32_t isEject;
        bool opens;
        std::vector<std::string> tips;
    };
    const Case cases[] = {
        {1, 2, 0, true, {}},             // the player asked and there are notices
        {1, 0, 1, false, {"暂无公告"}},  // the player asked and there are none
        {2, 0, 1, true, {}},             // automatic with isEject 1: an empty board
        {2, 2, 0, false, {}},            // automatic without isEject: nothing, no tip
        {2, 2, 1, true, {}},
        {1, 1, 1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " notices " + std::to_string(c.notices) +
                     " isEject " + std::to_string(c.isEject));
        std::vector<ListService::Notice> notices;
        for (int i = 0; i < c.notices; ++i) notices.push_back({"标题" + std::to_string(i), "正文", i, 0, 0});
        service.SetNotices(notices, c.isEject);
        log.clear();
        const std::size_t before = service.Requests().size();
        Open(c.type, before + 1);
        EXPECT_EQ(Board() != nullptr, c.opens);
        EXPECT_EQ(Tips(), c.tips);
        if (Board()) {
            EXPECT_EQ(Board()->Items().size(), static_cast<std::size_t>(c.notices));
            EXPECT_EQ(Board()->GetGameObject().Parent(),
                      &UIManager::GetCanvasLayer(CanvasLayerOption::Loading)->GetGameObject());
            // The confirm button closes the board.
            Board()->btn_Ensure->onClick.Invoke();
            Frames(2);
            EXPECT_EQ(Board(), nullptr);
            EXPECT_EQ(UIManager::GetUI(NoticeGameView::kAssetName), nullptr);
        }
        PopTips::ResetForTests();
    }
    const auto requests = service.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().path, "/CommonServerQOV/notice");
    EXPECT_EQ(requests.front().query, "channel=qov");
}

TEST_F(NoticeBoard, AnAnswerThatIsNotTheRecordCountsAsEmpty) {
    service.SetScript(ListService::Side::Primary, ListService::Page::Notice, {.notJson = true});
    Open(2);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_TRUE(Tips().empty()) << "an automatic request shows nothing";
    Open(1, 2);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_EQ(Tips(), std::vector<std::string>{"暂无公告"});
}

TEST_F(NoticeBoard, AFailedRequestIsTriedOnceMoreAtTheFallbackHost) {
    service.SetNotices({{"维护", "今晚维护", 1, 0, 0}}, 1);
    service.SetScript(ListService::Side::Primary, ListService::Page::Notice, {.failTimes = 1});
    Open(1, 2);
    ASSERT_NE(Board(), nullptr);
    EXPECT_TRUE(Tips().empty()) << "the first failure is silent";
    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].side, ListService::Side::Primary);
    EXPECT_EQ(requests[0].status, 500);
    EXPECT_EQ(requests[1].side, ListService::Side::Fallback);
    EXPECT_EQ(requests[1].path, "/CommonServerQOV/notice");
    EXPECT_EQ(requests[1].query, "channel=qov");
}

TEST_F(NoticeBoard, TwoFailuresShowTheFailureTipForBothKinds) {
    for (std::int32_t type : {1, 2}) {
        SCOPED_TRACE(type);
        service.SetScript(ListService::Side::Primary, ListService::Page::Notice, {.failTimes = 1});
        service.SetScript(ListService::Side::Fallback, ListService::Page::Notice, {.failTimes = 1});
        ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
        const std::size_t before = service.Requests().size();
        Say(NotificationConstant::GameNotice_OPEN, type);
        ASSERT_TRUE(FramesUntil([&] { return !Tips().empty(); }));
        EXPECT_EQ(Tips(), std::vector<std::string>{NoticeMediator::kFailedTip});
        EXPECT_EQ(service.Requests().size(), before + 2);
        EXPECT_FALSE(ActivityIndicator::IsShown());
        EXPECT_EQ(Board(), nullptr);
        PopTips::ResetForTests();
    }
}

TEST_F(NoticeBoard, AnOpenWithoutAKindAsksForNothing) {
    Say(NotificationConstant::GameNotice_OPEN);
    Say(NotificationConstant::GameNotice_OPEN, std::string("1"));
    Frames(10);
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(NoticeBoard, ItemsStackDownwardsByTheirTextsPreferredHeights) {
    // The board at rest (no show animation), laid out as an answer would be. The item template's
    // fonts give a body line 50 high and a title line 20 high.
    auto* board = dynamic_cast<NoticeGameView*>(
        UIManager::ShowUI("UI/Notice/notice", CanvasLayerOption::Loading, false, false, false));
    ASSERT_NE(board, nullptr);
    board->showNotice({{"第一", "一\n二", 1, 0, 0}, {"第二", "三", 2, 0, 0}});
    const std::vector<NoticeItem*> items = board->Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NEAR(items[0]->content->PreferredHeight(), 100, 0.01);
    EXPECT_NEAR(items[1]->content->PreferredHeight(), 50, 0.01);
    EXPECT_NEAR(items[0]->title->PreferredHeight(), 20, 0.01);
    EXPECT_NEAR(items[0]->GetTransform().Position().y, 89, 0.01);
    EXPECT_NEAR(items[1]->GetTransform().Position().y, -61, 0.01);
    EXPECT_NEAR(items[0]->GetTransform().Position().x, -300, 0.01);
    EXPECT_EQ(items[0]->GetTransform().LocalScale(), glm::vec3(1, 1, 1));
    const glm::vec2 size = board->content->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta();
    EXPECT_NEAR(size.x, 700, 0.01);
    EXPECT_NEAR(size.y, 281, 0.01);
    EXPECT_NEAR(board->PosY, 251, 0.01);
}

TEST_F(NoticeBoard, ABackslashNInTheTitleBreaksTheLineAndStaysInTheBody) {
    service.SetNotices({{"上\\n下", "左\\n右", 1, 0, 0}}, 0);
    Open(1);
    ASSERT_NE(Board(), nullptr);
    ASSERT_EQ(Board()->Items().size(), 1u);
    EXPECT_EQ(Board()->Items()[0]->title->text, "上\n下");
    EXPECT_EQ(Board()->Items()[0]->content->text, "左\\n右");
}

TEST(NoticeListParse, KeysAndWrongTypes) {
    const auto answer = NoticeList::Parse(
        R"({"isEject": 1, "list": [{"title": "a", "content": "b", "sequence": 3, "startTime": 1700000000000,
            "endTime": 1800000000000}, 7, {"title": 5, "content": "c"}]})");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->isEject, 1);
    ASSERT_EQ(answer->list.size(), 2u) << "an entry that is no object is skipped";
    EXPECT_EQ(answer->list[0].title, "a");
    EXPECT_EQ(answer->list[0].sequence, 3);
    EXPECT_EQ(answer->list[0].startTime, 1700000000000);
    EXPECT_EQ(answer->list[1].title, "") << "a title that is no text keeps the default";
    EXPECT_EQ(answer->list[1].content, "c");
    for (const char* bad : {"", "[]", "\"x\"", "{", "null", "12"})
        EXPECT_FALSE(NoticeList::Parse(bad)) << bad;
    const auto empty = NoticeList::Parse("{}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->list.empty());
    EXPECT_EQ(empty->isEject, 0);
    EXPECT_EQ(NoticeList::Parse(R"({"isEject": 99999999999})")->isEject, 0) << "out of range: the default";
}

TEST(NoticeProxyReset, EmptiesTheList) {
    NoticeProxy proxy;
    proxy.voList.push_back({});
    proxy.Reset();
    EXPECT_TRUE(proxy.voList.empty());
}

}  // namespace
