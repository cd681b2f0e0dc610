// The rumour list, the hearsay list and the host's talk window over the model fed by literal
// frames: what each shows, the paid query and refresh, and the title card's drop.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "RumorFixture.h"
#include "core/net/ProtocolIn.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/npc/ActivityMenuItem.h"
#include "features/quests/npc/NpcDialogPanel.h"
#include "features/quests/rumor/RumorPanel.h"
#include "features/quests/rumor/RumorTalkPanel.h"
#include "features/quests/rumor/RumorV2Panel.h"
#include "host/mvc/Mediator.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/previewbuilders/PreviewSeams.h"

namespace rumor_test {
namespace {

void Tap(host::Component* widget) {
    host::GameObject& object = widget->GetGameObject();
    PointerClickListener::Get(object).onClick(&object);
}

// The card's place at the list update that follows an activation, before any frame moves it.
class CardEar : public host::Mediator {
public:
    explicit CardEar(std::vector<float>& ys) : host::Mediator("CardEar"), ys_(ys) {}
    std::vector<std::string> ListNotificationInterests() const override { return {N::UPDATE_RUMORV2INFO}; }
    void HandleNotification(const host::Notification&) override {
        if (RumorTalkPanel* panel = host::Facade::Current()
                                        ->RetrieveMediator<RumorTalkMediator>(RumorTalkMediator::NAME)
                                        ->Panel())
            ys_.push_back(panel->m_Titles[1].AnchoredY());
    }

private:
    std::vector<float>& ys_;
};

class RumorWindowsTest : public RumorTest {
protected:
    // Frames over the seconds of game time, a thirtieth at a time.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30) Frame();
    }
    RumorTalkPanel& OpenTalk() {
        Say(N::OPEN_RUMORTALKPANEL);
        EXPECT_TRUE(FramesUntil([&] { return Mediator<RumorTalkMediator>().Panel() != nullptr; }));
        // The window asks for the list; the realm's answer draws it.
        EXPECT_TRUE(FramesUntil([&] { return Rumors().ListRumorV2.size() == 3; }));
        // The cards' closing moves of that drawing end.
        Run(0.5);
        return *Mediator<RumorTalkMediator>().Panel();
    }
};

TEST_F(RumorWindowsTest, TheRumourListShowsTheLiveVenturesNewestFirstAndRedrawsOnlyWhileOpen) {
    Receive({0x00, 0x00, 0x00, 0x1C, 0xC0, 0x44, 0x04, 0x00, 0xAD, 0xF9, 0x02, 0xE8, 0xFF, 0x3C, 0xAE, 0xF9,
             0x02, 0x84, 0x84, 0x3D, 0xAF, 0xF9, 0x02, 0xB0, 0xE8, 0x3C, 0xB0, 0xF9, 0x02, 0xC8, 0x83, 0x3D},
            N::UPDATE_RUMORVENTUREINFO);
    Say(N::OPEN_RUMORPANEL);
    ASSERT_TRUE(FramesUntil([&] { return Mediator<RumorMediator>().Panel() != nullptr; }));
    RumorPanel& panel = *Mediator<RumorMediator>().Panel();
    std::vector<std::string> values;
    for (std::size_t i = 0; i < RumorPanel::kRows; ++i)
        if (panel.Row(i).Shown()) values.push_back(panel.Row(i).m_Value->text);
    EXPECT_EQ(values, (std::vector<std::string>{"货郎三日未归", "红线不见了", "后山夜里常有异响"}));
    // Where to look for whom, with the table's markup turned into tags.
    EXPECT_EQ(panel.Row(0).m_Title->text, "前往<color=#00ff00>后山</color>寻找村民");

    // A message while open redraws: all gone.
    Receive({0x00, 0x00, 0x00, 0x04, 0xC0, 0x44, 0x00, 0x00}, N::UPDATE_RUMORVENTUREINFO);
    Frame();
    for (std::size_t i = 0; i < RumorPanel::kRows; ++i) EXPECT_FALSE(panel.Row(i).Shown()) << i;

    // Closed, nothing is redrawn; the flourish comes and goes by itself.
    Say(N::CLOSE_RUMORPANEL);
    Run(0.5);
    EXPECT_EQ(Mediator<RumorMediator>().Panel(), nullptr);
    Receive({0x00, 0x00, 0x00, 0x02, 0xC2, 0x44}, N::OPEN_RUMORNEW);
    ASSERT_TRUE(FramesUntil([&] { return Mediator<RumorMediator>().New() != nullptr; }));
    Run(2.5);
    EXPECT_NE(Mediator<RumorMediator>().New(), nullptr);
    Run(1.0);
    EXPECT_EQ(Mediator<RumorMediator>().New(), nullptr);
}

// Slot 1 costs 20 copper; the player has 15.
TEST_F(RumorWindowsTest, AQueryPriceAboveTheBalanceIsRedAndItsClickOffersTheExchangeWithTheShortfall) {
    RumorTalkPanel& panel = OpenTalk();
    RumorWItem& first = panel.m_Ws[0];
    EXPECT_EQ(first.m_Txt->text, "<color=#ff0000>20</color>");
    EXPECT_TRUE(first.m_GoContent->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first.m_GoFinish->GetGameObject().ActiveSelf());
    Tap(first.m_Btn);
    const auto offers = BodiesOf<std::vector<std::any>>(N::OPEN_PE_SILVER);
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_EQ(offers[0].size(), 2u);
    EXPECT_EQ(std::any_cast<std::int32_t>(offers[0][0]), 5);
    EXPECT_FALSE(offers[0][1].has_value());

    // With enough the price turns plain and the click pays: 17701 of hearsay 48301.
    SetCopper(25);
    Frame();
    EXPECT_EQ(first.m_Txt->text, "20");
    Tap(first.m_Btn);
    EXPECT_EQ(Requests(ProtocolIn::CMD_HEARSAY_QUERY, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x25, 0x45, 0xAD, 0xBC, 0x00, 0x00}}));
    EXPECT_EQ(BodiesOf<std::vector<std::any>>(N::OPEN_PE_SILVER).size(), 1u);
    // The host says a line of the queried kind at once.
    EXPECT_TRUE(panel.m_TxtMsg->text == "千真万确" || panel.m_TxtMsg->text == "小声些")
        << panel.m_TxtMsg->text;
    ASSERT_TRUE(FramesUntil([&] { return Rumors().HasActiveV2Svo(); }));
    Frame();
    // An asked slot keeps its button but no longer offers the price; its click sends nothing more.
    EXPECT_FALSE(first.m_GoContent->GetGameObject().ActiveSelf());
    Tap(first.m_Btn);
    Run(0.5);
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_HEARSAY_QUERY).size(), 1u);
    // The query's guide step; the card's own may come before or after it, as the answer's wait on
    // the socket lets the clock run.
    const std::vector<std::int32_t> steps = BodiesOf<std::int32_t>(N::START_DO_NOVICE);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), RumorTalkMediator::kQueriedNovice), 1);
}

TEST_F(RumorWindowsTest, ASlotMadeActiveDropsItsCardFrom144ToMinus130AndOnlyThatCardGlows) {
    RumorTalkPanel& panel = OpenTalk();
    // Every unasked slot: no card, and a greeting of the opening kind.
    for (const RumorTitleItem& card : panel.m_Titles) EXPECT_FALSE(card.Shown());
    EXPECT_TRUE(panel.m_TxtMsg->text == "客官想听什么" || panel.m_TxtMsg->text == "新鲜事不少")
        << panel.m_TxtMsg->text;
    panel.m_Titles[0].m_GoEffectLight->GetGameObject().SetActive(true);

    std::vector<float> ys;
    facade->RegisterMediator(std::make_unique<CardEar>(ys));
    Receive(kSecondActive, N::UPDATE_ONERUMOR_ACTIVE);
    RumorTitleItem& second = panel.m_Titles[1];
    EXPECT_TRUE(second.Shown());
    EXPECT_EQ(ys, std::vector<float>{144});
    EXPECT_FALSE(panel.m_Titles[0].m_GoEffectLight->GetGameObject().ActiveSelf());
    EXPECT_FALSE(second.m_GoEffectLight->GetGameObject().ActiveSelf());
    // Snapped to whole units on the way.
    EXPECT_LT(second.AnchoredY(), 144);
    EXPECT_GT(second.AnchoredY(), -130);
    EXPECT_FLOAT_EQ(second.AnchoredY(), std::round(second.AnchoredY()));
    Run(0.5);
    EXPECT_FLOAT_EQ(second.AnchoredY(), -130);
    EXPECT_TRUE(second.m_GoEffectLight->GetGameObject().ActiveSelf());
    EXPECT_FALSE(second.isOpen);
    // The card shows its hearsay: title, where and whom to find.
    EXPECT_EQ(second.m_TxtTitle->text, "失踪的货郎");
    EXPECT_EQ(second.m_TxtTarget->text, "村民");
    EXPECT_EQ(second.m_TxtPlace->text, "后山");
    // The list update closed the card; its close ends with novice trigger 457.
    const std::vector<std::int32_t> novices = BodiesOf<std::int32_t>(N::START_DO_NOVICE);
    EXPECT_NE(std::find(novices.begin(), novices.end(), RumorTitleItem::kClosedNovice), novices.end());

    // Opened it slides down to -500 and shows its details.
    Tap(second.m_BtnShow);
    Run(0.5);
    EXPECT_TRUE(second.isOpen);
    EXPECT_FLOAT_EQ(second.AnchoredY(), -500);
    EXPECT_TRUE(second.m_GoMask->GetGameObject().ActiveSelf());
}

TEST_F(RumorWindowsTest, TheHostLineCountLeftDepartureClockAndRefreshFollowTheServerAndTheBalance) {
    host::GameObject::Create("RenderTextureKit").AddComponent<RenderTextureKit>();
    Frame();
    ASSERT_NE(RenderTextureKit::GetInstance(), nullptr);
    std::vector<int> asked;
    seams.Set(PreviewSeams::Instance().createUINpc,
              [&asked](int modelId, PreviewSeams::ModelArrived) { asked.push_back(modelId); });
    RumorTalkPanel& panel = OpenTalk();
    EXPECT_EQ(panel.m_TxtLeftCount->text, "还可打听5次");
    // The host's model is rendered into the portrait.
    EXPECT_EQ(asked, std::vector<int>{3});
    EXPECT_EQ(panel.m_TxtRefreshTs->text.find("后离开") != std::string::npos, true)
        << panel.m_TxtRefreshTs->text;
    // The refresh costs 50 of point 100003, which the player lacks: a tip and no request.
    EXPECT_EQ(panel.m_TxtYb->text, "<color=#ff0000>50</color>");
    Tap(panel.m_BtnRefresh);
    Frame();
    EXPECT_EQ(Tips(), std::vector<std::string>{RumorTalkMediator::kShortTip});
    ResourcePointProxy::Current()->SetNumById(100003, 60, 60);
    Frame();
    EXPECT_EQ(panel.m_TxtYb->text, "50");
    Tap(panel.m_BtnRefresh);
    EXPECT_EQ(Requests(ProtocolIn::CMD_HEARSAY_REFRESH, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0x26, 0x45}}));
    ASSERT_TRUE(
        FramesUntil([&] { return Rumors().GetV2SvoByIndex(1) && Rumors().GetV2SvoByIndex(1)->Id == 48304; }));

    // No slot at all: the emptied-out line and every button shows its finished mark.
    Receive({0x00, 0x00, 0x00, 0x07, 0x24, 0x45, 0x1E, 0x07, 0x00, 0x00, 0x00}, N::UPDATE_RUMORV2INFO);
    Frame();
    EXPECT_EQ(panel.m_TxtMsg->text, "今日传闻已尽");
    EXPECT_EQ(panel.m_TxtLeftCount->text, "打听次数已用完0");
    for (const RumorWItem& button : panel.m_Ws) {
        EXPECT_TRUE(button.m_GoFinish->GetGameObject().ActiveSelf());
        EXPECT_FALSE(button.m_Btn->GetGameObject().ActiveSelf());
    }

    // The host leaves after the 30 s of the latest list; then the clock shows nothing.
    Run(31);
    EXPECT_EQ(panel.m_TxtRefreshTs->text, "");

    // An NPC dialog closes the window.
    Say(N::CLOSE_RUMORTALKPANEL);
    Run(0.5);
    EXPECT_EQ(Mediator<RumorTalkMediator>().Panel(), nullptr);
}

TEST_F(RumorWindowsTest, TheHearsayListShowsTheActiveSlotsAndItsGoButtonWalksToTheHost) {
    Receive({0x00, 0x00, 0x00, 0x11, 0x24, 0x45, 0x1E, 0x07, 0x05, 0x02, 0x00,
             0xAD, 0xF9, 0x02, 0x01, 0x01, 0xAE, 0xF9, 0x02, 0x02, 0x00},
            N::UPDATE_RUMORV2INFO);
    Say(N::OPEN_RUMORV2PANEL);
    ASSERT_TRUE(FramesUntil([&] { return Mediator<RumorV2Mediator>().Panel() != nullptr; }));
    RumorV2Panel& panel = *Mediator<RumorV2Mediator>().Panel();
    // Drawn at once from what the model holds: the one active slot.
    EXPECT_FALSE(panel.m_GoCon->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel.Row(0).Shown());
    EXPECT_FALSE(panel.Row(1).Shown());
    EXPECT_EQ(panel.Row(0).m_Value->text, "后山夜里常有异响");
    EXPECT_EQ(BodiesOf<std::int32_t>(N::START_DO_NOVICE),
              std::vector<std::int32_t>{RumorV2Mediator::kOpenedNovice});
    // Its request's answer (three unasked slots) leaves nothing active: the hint.
    ASSERT_TRUE(FramesUntil([&] { return !Rumors().HasActiveV2Svo(); }));
    Frame();
    EXPECT_TRUE(panel.m_GoCon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.m_Group->GetGameObject().ActiveSelf());

    Tap(panel.m_BtnGo);
    EXPECT_EQ(Count(N::START_RUN2NPC_AND_DOING_ACITVITY), 1u);
    Run(0.5);
    EXPECT_EQ(Mediator<RumorV2Mediator>().Panel(), nullptr);
}

TEST_F(RumorWindowsTest, TheHearsaysNpcSpeaksItsLinesWithItsTwoChoicesOnlyWhileTheSlotIsHeld) {
    const auto dialog = [] { return Mediator<NpcDialogMediator>().View(); };
    // Without idle lines and without a hearsay the villager has nothing to say.
    Say(N::OPEN_NPCDIALOGPANEL_BY_NPC, OpenNpcDialogVO(212000102, 0));
    Run(0.5);
    EXPECT_EQ(dialog(), nullptr);

    Receive(kThreeUnasked, N::UPDATE_RUMORV2INFO);
    Say(N::OPEN_NPCDIALOGPANEL_BY_NPC, OpenNpcDialogVO(212000102, 0));
    ASSERT_TRUE(FramesUntil([&] { return dialog() != nullptr; }));
    Run(0.2);
    EXPECT_EQ(dialog()->m_TxtInfo->text, "货郎进山后再没回来");
    ASSERT_NE(dialog()->m_ActivityMenu.Get(), nullptr);
    EXPECT_EQ(dialog()->m_ActivityMenu->Captions(), (std::vector<std::string>{"寻人", "报官"}));
}

}  // namespace
}  // namespace rumor_test
