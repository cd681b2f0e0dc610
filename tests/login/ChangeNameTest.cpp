/*
 * Runs the rename window from its opening notification to the accepted name. The mediator offers
 * random names from the RandomName table, trims what is typed and refuses empty or masked names
 * itself. Other names go over a loopback connection to a game server whose RenameDesk answers
 * them. An accepted name is stored in the role, closes the window and sends STORY_NEXT. Tests that
 * send a name call Connect() before Open(); the others run without a server.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "RoleTablesFixture.h"
#include "base/random/RandomUtil.h"
#include "base/text/LocalizationText.h"
#include "core/bus/MessagerMgr.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/records/GameConstants.h"
#include "core/records/RoleTableTexts.h"
#include "host/widgets/RectTransform.h"
#include "login/roles/ChangeNameMediator.h"
#include "login/flow/UserMessage.h"
#include "login/flow/UserProxy.h"
#include "realm/net/GameServer.h"
#include "realm/role/RenameDesk.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/ActivityIndicator.h"

namespace {

using namespace login_test;
using Bytes = std::vector<std::uint8_t>;

// Hears "STORY_NEXT" on the world components' bus, as a waiting cutscene does.
struct StoryListener {
    int heard = 0;
    void OnNext(const std::any&, const MsgArgs*) { ++heard; }
};

class ChangeName : public RoleTablesTest {
protected:
    void SetUp() override {
        RoleTablesTest::SetUp();
        // ownTables is read here, so a derived fixture has to fill it before it calls this SetUp.
        Tables({"RandomName", "MaskWord"}, ownTables);
        MakeFacade(
            [](ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<UserProxy>());
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
            },
            [](ScreensFacade& f) { f.RegisterMediator(std::make_unique<ChangeNameMediator>()); }, {});
        MessagerMgr::getInstance().addMessageLister(&story, MsgType::STORY_NEXT,
                                                    MsgHandler::Of<&StoryListener::OnNext>(&story));
    }
    // The client drops its connection before the server stops. The desk is declared after the
    // server and so destroyed before it, which is why the server is stopped here and not left to
    // its destructor. Without Connect() there is no server to stop.
    void TearDown() override {
        NetMgr::Instance().abort();
        if (server) server->Stop();
        RoleTablesTest::TearDown();
    }
    // The realm's game server answering renames, and the client's connection with its decoders.
    void Connect() {
        server = std::make_unique<realm::GameServer>();
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        // The desk and the decoders are in place before the client connects, so no rename can
        // arrive unanswered and no reply can come undecoded.
        desk.AttachTo(*server);
        const CommandManager::Registration decoders[] = {&Message::UserMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        bool connected = false;
        NetMgr::Instance().Connect("127.0.0.1", server->Port(), [&connected](bool ok) { connected = ok; });
        ASSERT_TRUE(FramesUntil([&] { return connected; })) << "no connection";
    }
    ChangeNameMediator& Mediator() {
        return *dynamic_cast<ChangeNameMediator*>(facade->RetrieveMediator(ChangeNameMediator::NAME));
    }
    // Null while the window is closed; the tests wait on this to see it open and close.
    ChangeNameView* View() { return Mediator().View(); }
    RoleBaseInfoVO& Role() { return facade->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo(); }
    // The window may need some frames to appear. If it is open already, the wait ends at once, and
    // the values of the new opening are checked on the existing window.
    void Open(bool isMask) {
        Say(NotificationConstant::CHANGENAME_SHOW, isMask);
        ASSERT_TRUE(FramesUntil([&] { return View() != nullptr; }));
    }
    // Calls the click listener's handler directly, with no event. The window must be open.
    void Confirm() { PointerClickListener::Get(View()->Btn_CreateRole->GetGameObject()).onClick(nullptr); }
    std::vector<Bytes> Renames() const {
        return server ? server->ReceivedWithId(realm::RenameDesk::kRename) : std::vector<Bytes>{};
    }

    std::map<std::string, std::string> ownTables;
    std::unique_ptr<realm::GameServer> server;
    realm::RenameDesk desk;
    StoryListener story;
};

// A name table of two rows only.
class ShortNameTable : public ChangeName {
protected:
    void SetUp() override {
        ownTables["RandomName"] = R"(<RECORDS><R id="1" content="李"/><R id="2" content="逍遥"/></RECORDS>)";
        ChangeName::SetUp();
    }
};

TEST_F(ChangeName, AQuestShowsTheDarkMaskAndTheSceneLineACutsceneNeither) {
    struct Case {
        bool isMask;
        float alpha;
        const char* line;
    };
    // The second case opens over the first without closing it, so the alpha has to fall from
    // 190/255, about 0.75, back to zero and the line has to be replaced.
    const Case cases[] = {{true, 190.0f / 255.0f, "ChangeName_Scene"}, {false, 0.0f, "ChangeName_Story"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isMask);
        Open(c.isMask);
        EXPECT_FLOAT_EQ(View()->mask->color.a, c.alpha);
        EXPECT_EQ(View()->mask->color.r, 0.0f);
        EXPECT_EQ(View()->talkText->text, LocalizationText::GetText(c.line));
        EXPECT_TRUE(View()->roleImage->GetGameObject().ActiveSelf());
        EXPECT_FALSE(View()->Input_Name->GetText().empty()) << "a random name is offered at once";
    }
    EXPECT_EQ(View()->GetGameObject().Parent(),
              &UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject());
}

TEST_F(ChangeName, TheGenderPicksThePoolsAndASeedRepeatsTheDraws) {
    Open(true);
    const auto family = RoleTableTexts::Split("李,王,张,慕容,欧阳", ',');
    const std::set<std::string> male = {"逍遥", "无忌", "长风", "毅", "峰", "岳"};
    const std::set<std::string> female = {"灵儿", "月如", "清霜", "瑶", "婉", "霜"};
    ASSERT_EQ(Mediator().FamilyNames(), family) << "the pools come from the first five fixture rows";
    // Gender 0 draws from the same pool as 2; of the three values tried, only 1 gives male names.
    for (const auto& [sex, given] : {std::pair{1, male}, std::pair{2, female}, std::pair{0, female}}) {
        SCOPED_TRACE(sex);
        std::set<std::string> seen;
        for (int i = 0; i < 200; ++i) {
            const std::string name = Mediator().buildRndName(sex);
            bool matched = false;
            // A name fits when it starts with a family name and the rest is a given name of that
            // gender: "李逍遥" splits into "李" and "逍遥". Cutting at f.size() bytes is sound because f
            // ends on a whole character.
            for (const std::string& f : family)
                if (name.rfind(f, 0) == 0 && given.count(name.substr(f.size())) != 0) matched = true;
            EXPECT_TRUE(matched) << name;
            seen.insert(name);
        }
        // Five family names and six given names allow thirty different results, so more than ten
        // in 200 draws is a low bar that a stuck generator would still miss.
        EXPECT_GT(seen.size(), 10u) << "both length classes and many family names come up";
    }
    std::vector<std::string> first, second;
    RandomUtil::Seed(1234);
    for (int i = 0; i < 20; ++i) first.push_back(Mediator().buildRndName(1));
    // Nothing else may draw between the seeding and the loop, since another draw would shift the
    // sequence.
    RandomUtil::Seed(1234);
    for (int i = 0; i < 20; ++i) second.push_back(Mediator().buildRndName(1));
    EXPECT_EQ(first, second);
    // The dice button draws for the role's own gender.
    Role().gender = 1;
    for (int i = 0; i < 20; ++i) {
        PointerClickListener::Get(View()->Btn_RandomName->GetGameObject()).onClick(nullptr);
        const std::string name = View()->Input_Name->GetText();
        bool male_name = false;
        for (const std::string& f : family)
            if (name.rfind(f, 0) == 0 && male.count(name.substr(f.size())) != 0) male_name = true;
        EXPECT_TRUE(male_name) << name;
    }
}

TEST_F(ShortNameTable, GivesEmptyPartsInsteadOfIndexingAnEmptyPool) {
    ChangeNameMediator& mediator = Mediator();
    // The window is never opened in this test, so getRandomName() is called by hand ahead of the
    // draws.
    mediator.getRandomName();
    std::set<std::string> names;
    for (int i = 0; i < 100; ++i) {
        names.insert(mediator.buildRndName(1));
        names.insert(mediator.buildRndName(2));
    }
    // Both outcomes have to turn up: the full name, and the family name alone when the given part
    // comes from an empty pool.
    EXPECT_EQ(names, (std::set<std::string>{"李", "李逍遥"}));
}

TEST_F(ChangeName, TheFieldKeepsAtMostTwelveBytesCutAtCodePoints) {
    Open(false);
    // Each of these Chinese characters takes three bytes in UTF-8. Five make 15 and are cut to
    // four, exactly 12. After "ab" a fourth character would bring the total to 14, so the text
    // stops at 11 bytes instead of splitting it.
    const std::pair<std::string, std::string> cases[] = {
        {"一二三四五", "一二三四"},
        {"abcdefghijklm", "abcdefghijkl"},
        {"ab一二三四", "ab一二三"},
        {"一二三四", "一二三四"},
        {"", ""},
    };
    for (const auto& [typed, kept] : cases) {
        View()->Input_Name->Type(typed);
        EXPECT_EQ(View()->Input_Name->GetText(), kept) << typed;
    }
}

TEST_F(ChangeName, EmptyAndMaskedNamesSendNothingAnAcceptedOneGoesOnAndCloses) {
    Connect();
    Open(true);
    struct Refused {
        std::string name;
        std::string tip;
    };
    const Refused refused[] = {
        {"", LocalizationText::GetText("CREATEROLE_NAMENONE")},
        {"大坏蛋", LocalizationText::GetText("CREATEROLE_MASKWORD")},
        {"GM李", LocalizationText::GetText("CREATEROLE_MASKWORD")},
    };
    for (const Refused& r : refused) {
        View()->Input_Name->SetText(r.name);
        Confirm();
        const std::vector<std::string> tips = Tips();
        ASSERT_FALSE(tips.empty()) << r.name;
        EXPECT_EQ(tips.back(), r.tip) << r.name;
        // The indicator belongs to a request under way, so it must stay hidden when the name was
        // refused before sending.
        EXPECT_FALSE(ActivityIndicator::IsShown());
    }
    // A taken name: the server's tip, the window stays for another try.
    desk.MarkTaken("taken");
    View()->Input_Name->SetText("taken");
    Confirm();
    EXPECT_TRUE(ActivityIndicator::IsShown());
    // This tip arrives with the server's reply, so frames have to run until it shows, unlike the
    // refusals above.
    ASSERT_TRUE(FramesUntil([&] { return !Tips().empty() && Tips().back() == "角色重名"; }));
    EXPECT_FALSE(ActivityIndicator::IsShown());
    EXPECT_NE(View(), nullptr);
    EXPECT_EQ(story.heard, 0);

    View()->Input_Name->SetText("abc");
    Confirm();
    ASSERT_TRUE(FramesUntil([&] { return View() == nullptr; })) << "the accepted name closes the window";
    const std::vector<Bytes> sent = Renames();
    // The two are "taken" and "abc".
    ASSERT_EQ(sent.size(), 2u) << "the refused names never reached the server";
    // The wire: length 7, command 1112, the name as an int16 byte count and its bytes.
    const Bytes stream = server->ReceivedStream();
    // The length is big-endian and counts what follows it: 2 bytes of command, 2 of byte count and
    // 3 of name make 7. Command and count are little-endian: 0x58 0x04 is 0x0458, or 1112. The
    // sequence is searched for because the earlier rename is in the same stream.
    const Bytes abc = {0x00, 0x00, 0x00, 0x07, 0x58, 0x04, 0x03, 0x00, 0x61, 0x62, 0x63};
    EXPECT_NE(std::search(stream.begin(), stream.end(), abc.begin(), abc.end()), stream.end());
    EXPECT_EQ(desk.Requests().back().name, "abc");
    EXPECT_EQ(story.heard, 1) << "the cutscene goes on";
    EXPECT_EQ(Role().storedName(), "abc");
    Frames(30);
    EXPECT_EQ(UIManager::GetUI(ChangeNameView::kAssetName), nullptr);
}

TEST_F(ChangeName, ASecondOpeningBindsEachHandlerOnce) {
    Connect();
    Open(true);
    Say(NotificationConstant::CHANGENAME_SHOW, false);
    Frames(3);
    ASSERT_NE(View(), nullptr);
    EXPECT_FLOAT_EQ(View()->mask->color.a, 0.0f) << "the second opening's mask";
    // One listener after two openings shows that the second did not add another. The button's own
    // onClick has none, as confirming runs through the pointer click listener.
    EXPECT_EQ(View()->Input_Name->onValueChanged.ListenerCount(), 1u);
    EXPECT_EQ(View()->Btn_CreateRole->onClick.ListenerCount(), 0u);
    View()->Input_Name->SetText("abc");
    Confirm();
    ASSERT_TRUE(FramesUntil([&] { return View() == nullptr; }));
    // Leaves time for a doubled request or signal to arrive before both are counted.
    Frames(10);
    EXPECT_EQ(Renames().size(), 1u);
    EXPECT_EQ(story.heard, 1);
}

TEST_F(ChangeName, ReleasingThePointerOnTheConfirmButtonConfirms) {
    Connect();
    Open(false);
    View()->Input_Name->SetText("abc");
    const host::Rect button =
        View()->Btn_CreateRole->GetGameObject().GetComponent<host::RectTransform>()->WorldRect();
    // Five units beyond the lower corner lies outside the rectangle. The frames after it give a
    // wrongly sent rename time to reach the server, so the empty list means something.
    Mediator().DeSelect(button.min - glm::vec2(5, 5));
    Frames(5);
    EXPECT_TRUE(Renames().empty()) << "outside the button nothing is sent";
    // A release inside the rectangle does the work of a click: the name is sent once and the
    // window closes.
    Mediator().DeSelect(button.center());
    ASSERT_TRUE(FramesUntil([&] { return View() == nullptr; }));
    EXPECT_EQ(Renames().size(), 1u);
}

}  // namespace
