// The guild seed window: it asks the draw state when it opens, its buttons' limits and tips, the
// silver needed to draw again, and the lap effect that lands on the drawn seed.

#include <gtest/gtest.h>

#include "core/records/SystemParamPo.h"
#include "features/guild/flower/GangFlowerMediator.h"
#include "features/guild/flower/GangFlowerView.h"
#include "features/guild/plant/GuildplantPo.h"
#include "tests/features/guild/GangWindowFixture.h"

namespace {

// Drives the seed window through its mediator: a notification opens the panel, and answers are fed
// in by calling the mediator directly, as a button press would be. SetUp writes six seed rows and
// the two parameter rows before the mediator is registered. What the window sends is read back
// from a test server by SeedRequests, which fences each batch with a marker, so a test must call
// it once to put the opening request behind it.
class GangFlowerViewTest : public GangWindowTest {
protected:
    void SetUp() override {
        GangWindowTest::SetUp();
        std::string seeds;
        for (int id = 1; id <= 6; ++id)
            seeds +=
                R"(<R id=")" + std::to_string(id) + R"(" name="s" itemId=")" + std::to_string(3600 + id) +
                R"(" weight="1" growTime="60" rewardCount="1" stealLimit="1" stealCount="" reward="" monsterId1="0" monsterId2="0"/>)";
        WriteTables(
            {{"Guildplant", Records(seeds)},
             {"SystemParam", Records(R"(<R id="29" param="16|300|2|86400"/><R id="253" param="3"/>)")}});
        capture->RegisterMediator(std::make_unique<GangFlowerMediator>());
        // The capture owns the mediator; this pointer only borrows it.
        flower = dynamic_cast<GangFlowerMediator*>(capture->RetrieveMediator(GangFlowerMediator::NAME));
    }
    std::vector<Bytes> SeedRequests() {
        // The marker is sent after the window's own requests, so once the server has it, whatever
        // was sent before has arrived too. This also lets a test prove that nothing was sent.
        NetMgr::Instance().SendRequest(ByteArray(kMarker));
        const int marker = ++markers_;
        EXPECT_TRUE(server.WaitUntil(
            [marker](const auto& received) {
                int seen = 0;
                for (const auto& payload : received) seen += IdOf(payload) == kMarker;
                return seen >= marker;
            },
            kPatience));
        std::vector<Bytes> sent;
        int seen = 0;
        for (auto& payload : server.Received()) {
            const std::int32_t id = IdOf(payload);
            if (id == kMarker && ++seen == marker) break;
            // Keeps what lies between the previous marker and this one: on the second call marker
            // is 2, so payloads count while seen is 1 and the loop breaks at the second marker.
            if (seen == marker - 1 && id >= 15100 && id <= 15108) sent.push_back(realm::Frame(payload));
        }
        return sent;
    }
    GangFlowerMediator* flower = nullptr;
};

TEST_F(GangFlowerViewTest, OpeningAsksTheStateAndTheFirstAnswerHighlightsWithoutTheEffect) {
    Send(N::OPEN_GANGFLOWERPANEL);
    ASSERT_NE(flower->panel(), nullptr);
    GangFlowerView& view = *flower->panel();
    // A four-byte length of 2, then the id with its low byte first: 0x3AFC is 15100.
    EXPECT_EQ(SeedRequests(), (std::vector<Bytes>{{0, 0, 0, 2, 0xFC, 0x3A}}));
    ASSERT_EQ(view.m_Cells.size(), 6u);
    EXPECT_EQ(view.m_Cells[5]->GetData()->itemId, 3606);
    EXPECT_TRUE(Shown(view.m_BtnStart));
    EXPECT_FALSE(Shown(view.m_BtnPick));

    // Item ids start at 3601, so 3603 is cell 2.
    flower->SetSeedRandomInfo(3603, 1, 0);
    EXPECT_EQ(view.state, 2);
    EXPECT_TRUE(view.m_Cells[2]->IsSelect());
    EXPECT_FALSE(view.m_IsRunning);

    // A later answer runs the effect: two or three laps of six, then one step per cell up to the
    // drawn one (cell 2: 0.25 + 0.35 s).
    flower->SetSeedRandomInfo(3602, 2, 0);
    EXPECT_TRUE(view.m_IsRunning);
    EXPECT_EQ(view.state, 1);
    EXPECT_FALSE(view.m_BtnPick->interactable);
    flower->OnStart();
    EXPECT_EQ(Tips(), std::vector<std::string>{"您的操作太频繁"});
    // Bounded at 150 frames, so an effect that never ends fails the next check instead of hanging.
    for (int i = 0; i < 30 * 5 && view.m_IsRunning; ++i) Frames(1);
    EXPECT_FALSE(view.m_IsRunning);
    EXPECT_EQ(view.state, 2);
    EXPECT_TRUE(view.m_Cells[1]->IsSelect());
    EXPECT_FALSE(view.m_Cells[0]->IsSelect());
}

TEST_F(GangFlowerViewTest, TheDrawsLimitsAndTheSilverToDrawAgain) {
    Send(N::OPEN_GANGFLOWERPANEL);
    SeedRequests();
    PopTips::ResetForTests();
    // Fetched today comes before the limit.
    flower->SetSeedRandomInfo(0, 3, 1);
    flower->StartSelect();
    EXPECT_EQ(Tips(), std::vector<std::string>{"今日已领取种子"});
    PopTips::ResetForTests();
    // Three draws meet the limit of 3 in parameter row 253.
    flower->SetSeedRandomInfo(0, 3, 0);
    flower->StartSelect();
    EXPECT_EQ(Tips(), std::vector<std::string>{"已到达抽取上限"});
    flower->SetSeedRandomInfo(0, 2, 0);
    // 5000 silver opens the exchange; 5001 draws.
    ResourcePointProxy::Current()->SetNumById(100002, 5000, 5000);
    flower->OnRestart();
    EXPECT_TRUE(SeedRequests().empty());
    ResourcePointProxy::Current()->SetNumById(100002, 5001, 5001);
    flower->OnRestart();
    EXPECT_EQ(SeedRequests(), (std::vector<Bytes>{{0, 0, 0, 2, 0x00, 0x3B}}));
    // Picking fetches the seed and closes the window.
    flower->OnPick();
    EXPECT_EQ(SeedRequests(), (std::vector<Bytes>{{0, 0, 0, 2, 0x01, 0x3B}}));
    EXPECT_EQ(flower->panel(), nullptr);
}

}  // namespace
