// The chat bar's situational buttons: the row, the entry state, unlocks, the red-envelope notice,
// the arena banner and the clicks with their refusals.

#include <algorithm>
#include <string>

#include "ChatBarFixture.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/ScenePo.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "features/chat/envelope/RedEnvelopeType.h"
#include "features/chat/envelope/RedEnvelopeVO.h"
#include "features/friends/FocusParameter.h"
#include "features/friends/mail/MailFunctionProxy.h"
#include "features/friends/mail/MailVO.h"
#include "features/team/model/TeamProxy.h"
#include "hud/HeldQuests.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "world/scene/SceneController.h"

namespace {

using Btn = MainUIChatBarView::btnEnum;

// Starts each test with the bar already handed to its mediator and a current scene in place, so a
// test can send a notification or click a button at once.
class ChatBarButtonsTest : public ChatBarFixture {
protected:
    void SetUp() override {
        ChatBarFixture::SetUp();
        HandOver(bar);
        // emplace builds a new record in the static optional, so what an earlier test wrote to
        // funtionClose does not carry over. The pointer aims into that optional and is valid only
        // until it is reset or emplaced again.
        scene = &SceneController::curScenePo.emplace();
        // The escort test gives this same id as the cart's scene to make the cart button show.
        scene->id = 201003;
    }
    // Drops z, since the slots differ in the plane alone. The path has to exist, because the child
    // is used unchecked.
    glm::vec2 At(const std::string& path) const {
        const glm::vec3 at = Child(path)->GetTransform().LocalPosition();
        return {at.x, at.y};
    }
    // Calls the click listener directly instead of going through a hit test, so a button can be
    // clicked while it is hidden, as the team help button is in the click tests.
    void Click(const std::string& path) {
        host::PointerEventData data;
        PointerClickListener::Get(*Child(path)).OnPointerClick(data);
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    // The current scene, as the world holds it.
    ScenePo* scene = nullptr;
};

// Paths are relative to the bar's own object, "CenterBottom". The unlock table's paths include
// that first segment, these do not.
constexpr const char* kAuto = "Scroll View/BG/BtnAutoAttack";
constexpr const char* kGuild = "Scroll View/BG/BtnGuild";
constexpr const char* kHelp = "Scroll View/BG/BtnAutoTeamHelp";

// The slots lie 85 apart at x = -7, 78 and 163, all at y = 18. Visible buttons fill them from the
// left in the order auto attack, guild, team help, and a hidden button gives its slot up.
TEST_F(ChatBarButtonsTest, TheRowHandsOutItsThreeSlotsToTheVisibleButtonsInOrder) {
    struct Step {
        Btn index;
        bool value;
        bool autoShown, guildShown, helpShown;
        glm::vec2 guildAt;
    };
    // Read before the first step, to prove at the end that the call for Social moved nothing.
    const glm::vec2 social = At("Scroll View/BG/BtnSocial");
    // The steps build on each other. Hiding auto attack moves the guild button to -7; showing team
    // help leaves it there; bringing auto attack back pushes it to 78. Once hidden, the guild
    // button keeps its last position, which is why 78 is still expected in the last two rows.
    const Step steps[] = {
        {Btn::AutoAttack, false, false, true, false, {-7, 18}},
        {Btn::TeamHelp, true, false, true, true, {-7, 18}},
        {Btn::AutoAttack, true, true, true, true, {78, 18}},
        {Btn::Guild, false, true, false, true, {78, 18}},
        {Btn::Social, false, true, false, true, {78, 18}},
    };
    for (const Step& step : steps) {
        bar->showBtnsInPos(step.index, step.value);
        EXPECT_EQ(Shown(kAuto), step.autoShown);
        EXPECT_EQ(Shown(kGuild), step.guildShown);
        EXPECT_EQ(Shown(kHelp), step.helpShown);
        EXPECT_EQ(At(kGuild), step.guildAt) << static_cast<int>(step.index) << " " << step.value;
    }
    EXPECT_EQ(At(kAuto), glm::vec2(-7, 18));
    EXPECT_EQ(At(kHelp), glm::vec2(78, 18)) << "takes the slot the hidden guild button left";
    EXPECT_TRUE(Shown("Scroll View/BG/BtnSocial")) << "Social is never shown, hidden or moved";
    EXPECT_EQ(At("Scroll View/BG/BtnSocial"), social);
}

TEST_F(ChatBarButtonsTest, UnlockingTheTeamHelpButtonPutsItAfterTheVisibleButtonsAndOthersChangeNothing) {
    // The unlock model's table: 5298 is "CenterBottom/Scroll View/BG/BtnAutoTeamHelp", 5223
    // "CenterBottom/Scroll View/BG/BtnAutoAttack", 5207 a button outside the bar.
    facade->RegisterProxy(std::make_unique<SystemOpenProxy>());
    // The notification carries just an id, and the unlock model turns it into a button path. That
    // is why the model is registered first, and why an id whose button lies outside the bar
    // changes nothing here.
    facade->SendNotification(NotificationConstant::MAINUI_SYSTEM_OPEN_SET_POS, std::int32_t{5207});
    EXPECT_FALSE(Shown(kHelp));
    facade->SendNotification(NotificationConstant::MAINUI_SYSTEM_OPEN_SET_POS, std::int32_t{5298});
    EXPECT_TRUE(Shown(kHelp));
    // Auto attack and guild already hold the slots at -7 and 78, so the new button gets the third,
    // 78 + 85 = 163.
    EXPECT_EQ(At(kHelp), glm::vec2(163, 18));
    EXPECT_EQ(At(kGuild), glm::vec2(78, 18));
}

TEST_F(ChatBarButtonsTest, TheEntryStateFollowsTheSceneTheUnlocksAndTheTeam) {
    StartServer();
    Connect();
    facade->RegisterProxy(std::make_unique<TeamProxy>());
    // One system is open at a time. With 5276 the mail button shows and auto attack does not;
    // further down 5223 turns that around.
    seams.Set(SharedFactsSeams::Instance().isSystemOpen, [](std::int32_t id) { return id == 5276; });
    // An unread mail in the box.
    facade->RegisterProxy(std::make_unique<MailFunctionProxy>());
    auto unread = std::make_shared<MailVO>();
    unread->id = 1;
    unread->isFetch = 1;
    MailFunctionProxy::Current()->LoadAllMail({unread});
    seams.Set(SharedFactsSeams::Instance().myTeamId, []() -> std::optional<std::int64_t> { return 88; });
    // A bit mask with two bits set, 24 in all. The stop-following request is expected with these
    // bits set, and not after the mask goes back to 0.
    scene->funtionClose = 16 | 8;
    facade->SendNotification(NotificationConstant::MAIN_UI_OPEN);
    EXPECT_FALSE(Shown(kAuto));
    // Where following is not allowed the bar stops following team 88: type 0, the team's id.
    const realm::Bytes stop{0x91, 0x13, 0x00, 0x58, 0x00, 0x00, 0x00};
    // Counts exact matches of the whole payload, so a request for another team or of another type
    // would not be counted.
    const auto follows = [this, &stop] {
        std::size_t found = 0;
        for (const realm::Bytes& payload : server.Received()) found += payload == stop;
        return found;
    };
    // The request travels over a real connection, so the test waits for its arrival instead of
    // looking at once.
    ASSERT_TRUE(server.WaitUntil(
        [&stop](const std::vector<realm::Bytes>& received) {
            return std::find(received.begin(), received.end(), stop) != received.end();
        },
        kPatience));
    EXPECT_TRUE(Shown("BtnMail"));
    EXPECT_TRUE(Shown("BtnMail/RedPoint"));

    // Unlocks and scene mask change together and the guild notification triggers the new reading,
    // which shows that this event refreshes the same entry state as opening the main UI.
    seams.Set(SharedFactsSeams::Instance().isSystemOpen, [](std::int32_t id) { return id == 5223; });
    scene->funtionClose = 0;
    facade->SendNotification(NotificationConstant::PERSONAL_GUILD_STATE_CHANGE);
    EXPECT_TRUE(Shown(kAuto));
    EXPECT_FALSE(Shown("BtnMail"));
    // A request sent after the state change arrives after anything it sent.
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_PARKOUR_INFO, {});
    // The marker request has no fields, so its payload is the bare id, low byte first: 0x27D8, or
    // 10200. Requests on one connection keep their order, so once it has arrived a second stop
    // request would have been counted too.
    ASSERT_TRUE(server.WaitUntil(
        [](const std::vector<realm::Bytes>& received) {
            return std::find(received.begin(), received.end(), realm::Bytes{0xD8, 0x27}) != received.end();
        },
        kPatience));
    EXPECT_EQ(follows(), 1u) << "following stops only where the scene forbids it";

    SceneController::curScenePo.reset();  // between scenes nothing changes
    // The record the pointer aimed at went with the reset above, so the pointer is cleared along
    // with it.
    scene = nullptr;
    seams.Set(SharedFactsSeams::Instance().isSystemOpen, {});
    facade->SendNotification(NotificationConstant::MAIN_UI_OPEN);
    EXPECT_TRUE(Shown(kAuto));
}

TEST_F(ChatBarButtonsTest, TheAllLoadedStateShowsTheEscortTheParadeAndTheRedEnvelopes) {
    // Five world envelopes not taken yet.
    facade->RegisterProxy(std::make_unique<RedEnvelopeProxy>());
    RedEnvelopeProxy& envelopes = *RedEnvelopeProxy::Current();
    RedEnvelopeVO untaken;
    untaken.sendType = RedEnvelopeSendType::WORLD;
    untaken.status = RedEnvelopeStateType::UNTAKE;
    // Five copies of one untaken world envelope; the badge is expected to show this count, "5".
    envelopes.listRedEnvelope = std::vector<RedEnvelopeVO>(5, untaken);
    // The cart button depends on this id being equal to the current scene's, 201003. The later
    // answer of 100 still means there is a cart, but elsewhere, so the button hides.
    seams.Set(ChatBarSeams::Instance().myCashCarrierScene,
              []() -> std::optional<std::int32_t> { return 201003; });
    seams.Set(ChatBarSeams::Instance().inDemonstrationArea, [] { return true; });
    facade->SendNotification(NotificationConstant::MAIN_UI_ALL_LOADED);
    EXPECT_TRUE(Shown("Scroll View/BG/BtnCashCarrier"));
    EXPECT_TRUE(Shown("Scroll View/BG/BtnDemonstration"));
    ASSERT_TRUE(Shown("Scroll View/BG/BtnRedEnvelopeTip"));
    EXPECT_EQ(Child("Scroll View/BG/BtnRedEnvelopeTip/RedPoint/Text")->GetComponent<host::Text>()->text, "5");
    EXPECT_TRUE(bar->shakeScale.IsPlaying());
    EXPECT_TRUE(bar->shakePos.IsPlaying());

    // Leaves an empty list rather than no list. Changing the model does not touch the bar by
    // itself; the update notification below makes it read the list again.
    envelopes.listRedEnvelope->clear();
    seams.Set(ChatBarSeams::Instance().myCashCarrierScene,
              []() -> std::optional<std::int32_t> { return 100; });
    facade->SendNotification(NotificationConstant::RED_ENVELOPE_UPDATE_ONE);
    facade->SendNotification(NotificationConstant::CASH_CARRIER_END);
    EXPECT_FALSE(Shown("Scroll View/BG/BtnRedEnvelopeTip"));
    EXPECT_FALSE(bar->shakeScale.IsPlaying());
    EXPECT_FALSE(bar->shakePos.IsPlaying());
    EXPECT_TRUE(bar->shakeScale) << "kept to play again";
    EXPECT_FALSE(Shown("Scroll View/BG/BtnCashCarrier")) << "the cart is in another scene";
}

TEST_F(ChatBarButtonsTest, AnArenaEventOfTypeTwoShowsItsBannerForSixSeconds) {
    // Events 1 and 3 are of type 2 and event 2 is of type 1; any other id has no event.
    seams.Set(ChatBarSeams::Instance().arenaEvent,
              [](std::int32_t id) -> std::optional<ChatBarSeams::ArenaEvent> {
                  if (id == 1) return ChatBarSeams::ArenaEvent{2, "天降神兵"};
                  if (id == 2) return ChatBarSeams::ArenaEvent{1, "别处"};
                  if (id == 3) return ChatBarSeams::ArenaEvent{2, "再来"};
                  return std::nullopt;
              });
    // Three ways to get no banner: an event of another type, an id without an event, and a
    // notification without a body.
    facade->SendNotification(NotificationConstant::BATTLE_ARENA_EVENT, std::int32_t{2});
    facade->SendNotification(NotificationConstant::BATTLE_ARENA_EVENT, std::int32_t{9});
    facade->SendNotification(NotificationConstant::BATTLE_ARENA_EVENT);
    EXPECT_FALSE(Shown("ArenaEvent"));
    facade->SendNotification(NotificationConstant::BATTLE_ARENA_EVENT, std::int32_t{1});
    ASSERT_TRUE(Shown("ArenaEvent"));
    EXPECT_EQ(Child("ArenaEvent/Text")->GetComponent<host::Text>()->text, "AreanEvent_ycfsjsj天降神兵");
    Run(3);
    // The second event comes 3 s into the first one's 6 s. After 3.2 s more the first timer has
    // run out at 6.2 s in all, while a timer restarted by the second event would have kept the
    // banner until 9 s.
    facade->SendNotification(NotificationConstant::BATTLE_ARENA_EVENT, std::int32_t{3});
    Run(3.2);
    EXPECT_FALSE(Shown("ArenaEvent")) << "the first event's timer hides the second banner";
}

TEST_F(ChatBarButtonsTest, ClicksSendTheirNotificationsOrRefuseWithTheirTips) {
    bool competing = true;
    seams.Set(ChatBarSeams::Instance().isCompeting, [&competing] { return competing; });
    // The quest model holds a disguise.
    facade->RegisterProxy(std::make_unique<NewTaskProxy>());
    // The disguise is put on the quest model taken from the facade, so the model has to be
    // registered before this line.
    hud_test::QuestDisguise disguise(*facade->RetrieveProxy<NewTaskProxy>());
    // Conditions are switched between the clicks, and the tips and notifications are compared once
    // at the end, so both lists also prove the order. This first click happens while competing and
    // leads to the arena tip.
    Click(kAuto);
    competing = false;
    Click(kAuto);
    Click("Scroll View/BG/BtnSocial");
    // With this bit set the team help click is refused with the scene's tip; after the mask
    // returns to 0 the same click opens the panel.
    scene->funtionClose = 512;
    Click(kHelp);
    scene->funtionClose = 0;
    Click(kHelp);
    Click("BtnMail");
    EXPECT_EQ(Tips(), (std::vector<std::string>{"擂台中只能手动战斗!", "伪装状态不能执行此操作",
                                                "当前场景不可操作"}));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ROLE_CONTROL_SWITCH_AUTO_BATTLE0", "OPEN_TEAMHELPPANEL",
                                                 "MAIL_VIEW_OPEN"}));
    // Index 2 is the mail notification, the third in the list just compared. Its body tells the
    // social window which page to open.
    EXPECT_EQ(facade->Heard()[2].BodyAs<FocusParameter>()->m_view, SocialConnectionType::Mail);
    EXPECT_EQ(PointerClickListener::Get(*Child("Scroll View/BG/BtnSocial")).ui_sound, "ui_baitan");
    EXPECT_EQ(PointerClickListener::Get(*Child("BtnMail")).ui_sound, "ui_renwulan");

    seams.Set(ChatBarSeams::Instance().demonstrationRefuses, [](bool) { return true; });
    // Forgets the earlier clicks, so the emptiness below speaks of this click alone.
    facade->ClearHeard();
    Click(kAuto);
    EXPECT_TRUE(facade->Heard().empty()) << "the parading couple cannot switch";
}

// The bar stays on screen after its mediator is gone (the facade torn down): its buttons call
// nobody, so neither refusal shows.
TEST_F(ChatBarButtonsTest, TheButtonsOfABarWhoseMediatorIsGoneCallNobody) {
    // Both refusals are armed, competing for auto attack and the scene mask for team help. A
    // button that still reached a mediator would leave a tip.
    seams.Set(ChatBarSeams::Instance().isCompeting, [] { return true; });
    scene->funtionClose = 512;
    // Destroys the mediator while the bar's object lives on in the host. The fixture's mediator
    // pointer dangles from here and must not be used; resetting the empty facade again in TearDown
    // does nothing.
    facade.reset();
    Click(kAuto);
    Click(kHelp);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(ChatBarButtonsTest, TheReviveButtonFollowsTheHeroAndItsTapRevives) {
    facade->SendNotification(NotificationConstant::ROLE_REVIVE_SHOW_BUTTON);
    EXPECT_FALSE(Shown("Scroll View/BG/BtnRevive")) << "no hero, no button";
    // The button needs a hero in the DIE state, not just any hero, so the state is set before the
    // notification is sent again.
    MakeHero().fms->changeStatus(CharacterStatusType::DIE, true);
    facade->SendNotification(NotificationConstant::ROLE_REVIVE_SHOW_BUTTON);
    ASSERT_TRUE(Shown("Scroll View/BG/BtnRevive"));
    Click("Scroll View/BG/BtnRevive");
    EXPECT_FALSE(Shown("Scroll View/BG/BtnRevive"));
    // Asserted rather than expected, because the next two lines index the first entry. The tap's
    // message carries the body true and the type "1".
    ASSERT_EQ(Heard(), std::vector<std::string>{"ROLE_REVIVE"});
    EXPECT_TRUE(*facade->Heard()[0].BodyAs<bool>());
    EXPECT_EQ(facade->Heard()[0].Type(), std::optional<std::string>("1"));

    facade->SendNotification(NotificationConstant::ROLE_REVIVE_SHOW_BUTTON);
    facade->SendNotification(NotificationConstant::ROLE_REVIVED);
    EXPECT_FALSE(Shown("Scroll View/BG/BtnRevive"));
    // Unlike at the start of the test, a scene controller surely exists now and just its hero is
    // null.
    SceneController::instance()->setHero(nullptr);
    facade->SendNotification(NotificationConstant::ROLE_REVIVE_SHOW_BUTTON);
    EXPECT_FALSE(Shown("Scroll View/BG/BtnRevive"));
}

TEST_F(ChatBarButtonsTest, TheTavernButtonsShowTheDrinkCount) {
    seams.Set(ChatBarSeams::Instance().inBotArea, [] { return true; });
    seams.Set(ChatBarSeams::Instance().inBot, [] { return true; });
    // The label is built from these two numbers as left over maximum, 3 and 10 giving "3/10". The
    // notification carries neither; the bar asks the seams when it arrives.
    seams.Set(ChatBarSeams::Instance().botLeftTime, [] { return 3; });
    seams.Set(ChatBarSeams::Instance().botMaxPoints, [] { return 10; });
    facade->SendNotification(NotificationConstant::ENTER_BOTTING);
    EXPECT_TRUE(Shown("Scroll View/BG/BtnBot"));
    EXPECT_TRUE(Shown("Scroll View/BG/BtnBulletScreen"));
    EXPECT_EQ(Child("Scroll View/BG/BtnBot/Text")->GetComponent<host::Text>()->text, "3/10");
    // The area seam still says yes, so this is a role standing in the tavern without taking part:
    // the button's label falls back to its plain name and the bullet screen button hides.
    seams.Set(ChatBarSeams::Instance().inBot, [] { return false; });
    facade->SendNotification(NotificationConstant::LEAVE_BOTTING);
    EXPECT_EQ(Child("Scroll View/BG/BtnBot/Text")->GetComponent<host::Text>()->text, "情义酒");
    EXPECT_FALSE(Shown("Scroll View/BG/BtnBulletScreen"));
}

}  // namespace
