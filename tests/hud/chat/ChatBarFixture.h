/*
 * Builds the chat bar from its real template and connects it to a facade that records what it
 * sends, so tests can drive it by notifications and inspect the resulting objects. SetUp clears
 * the shared host state, registers the component classes, fills the facade and instantiates the
 * bar last. The mediator does not know the bar until a test calls HandOver. From then on
 * notifications go in through the facade, and results are read from the bar's children with Shown
 * and Child or from the recorded names with Heard.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatSeams.h"
#include "features/chat/RegisterChatClasses.h"
#include "features/chat/TextHref.h"
#include "features/chat/TextPic.h"
#include "host/prefs/Prefs.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "hud/RegisterHudClasses.h"
#include "hud/chat/ChatBarSeams.h"
#include "hud/chat/MainUIChatBarView.h"
#include "hud/chat/MainUIChatBarViewMediator.h"
#include "hud/notice/GameNoticeProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleRoad.h"
#include "ui/tips/PopTips.h"
#include "util/cd/GameCDMgr.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

// The chat bar as the HUD builds it: the "CenterBottom" template of the fixtures with its view,
// the chat bar's mediator and the models it reads in a facade that notes what the bar sends, an
// engine on a manual clock and the realm's game server for the requests.
class ChatBarFixture : public RoleRoad {
protected:
    // The order matters: the resets come before the new setup they would otherwise wipe out, and
    // the template root and the component classes are in place before Build needs them.
    void SetUp() override {
        RoleRoad::SetUp();
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        host::Template::ResetComponentsForTests();
        host::Prefs::ResetForTests();
        ChatBarSeams::ResetForTests();
        ChatSeams::ResetForTests();
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        RegisterChatLineComponents();
        RegisterChatBarComponents();
        // Lists the names that Heard() reports. Other notifications still pass through the facade
        // but leave no record, so a test that expects a new one has to add it here.
        facade = std::make_unique<NotificationCapture>(std::vector<std::string>{
            NotificationConstant::MAIN_UI_CHAT_SHOW, NotificationConstant::CHAT_VOICE_PRESSRECORD,
            NotificationConstant::ANSWER_QUESTION_UI_OPEN, NotificationConstant::MAIN_UI_ADDITIONAL_VIEW_OPEN,
            NotificationConstant::GAME_NOTICE_ADD, NotificationConstant::ROLE_CONTROL_SWITCH_AUTO_BATTLE0,
            NotificationConstant::OPEN_TEAMHELPPANEL, NotificationConstant::MAIN_UI_CHAT_HIDDEN,
            NotificationConstant::MAIL_VIEW_OPEN, NotificationConstant::ROLE_REVIVE});
        facade->RegisterProxy(std::make_unique<ChatProxy>());
        facade->RegisterProxy(std::make_unique<GameNoticeProxy>());
        facade->RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade->RegisterMediator(std::make_unique<MainUIChatBarViewMediator>());
        // The facade owns the mediator, so this pointer is good for as long as the facade lives.
        // It is null if the registered object is of another type.
        mediator = dynamic_cast<MainUIChatBarViewMediator*>(
            facade->RetrieveMediator(MainUIChatBarViewMediator::NAME));
        bar = Build();
    }
    // The facade goes first, taking the mediator with it, while the seams it may read are still
    // set. The base class, set up first, is torn down last.
    void TearDown() override {
        facade.reset();
        ChatBarSeams::ResetForTests();
        ChatSeams::ResetForTests();
        host::Prefs::ResetForTests();
        RoleRoad::TearDown();
    }

    // A new "CenterBottom" from the fixtures.
    static MainUIChatBarView* Build() {
        // The path is resolved under the fixtures/ui root set in SetUp. A missing template gives a
        // null bar, which the helpers below do not check for.
        auto layout = host::Resources::Instance().LoadTemplate("UI/MainUI/CenterBottom");
        if (!layout) return nullptr;
        return layout->Instantiate(nullptr).GetComponent<MainUIChatBarView>();
    }
    // A scene controller and its hero, whose state machine the bar reads and sets.
    static Hero& MakeHero() {
        // The controller is created first because the hero is handed to it. Both components belong
        // to host objects, so the returned reference outlives this call.
        SceneController& controller =
            host::GameObject::Create("SceneController").AddComponent<SceneController>();
        Hero& hero = host::GameObject::Create("hero").AddComponent<Hero>();
        controller.setHero(&hero);
        return hero;
    }
    // The view travels as a handle in the notification's body, the same way the mediator would
    // receive it from the HUD.
    void HandOver(MainUIChatBarView* view) {
        facade->SendNotification(NotificationConstant::MAIN_UI_SHOW_CHAT_BAR,
                                 host::Handle<MainUIChatBarView>(view));
    }
    void Receive(ChatVO vo) {
        facade->SendNotification(NotificationConstant::CHAT_NEW_CHAT_RECEIVE, std::move(vo));
    }
    // Channel and message are what a test has to choose; the defaults supply one fixed sender with
    // id 42.
    static ChatVO Line(std::int32_t channel, std::string message, std::string sender = "甲",
                       std::int64_t senderId = 42, std::int32_t showType = 1) {
        ChatVO vo;
        vo.channelId = channel;
        vo.messageColor1 = std::move(message);
        vo.senderName = std::move(sender);
        vo.senderId = senderId;
        vo.chatShowType = showType;
        return vo;
    }

    // The names of the line objects, oldest first.
    std::vector<std::string> LineNames() const {
        std::vector<std::string> names;
        // Without a content object the loop is skipped and the list is empty.
        host::GameObject* content = bar->Content();
        for (std::size_t i = 0; content && i < content->ChildCount(); ++i)
            names.push_back(content->GetChild(i).Name());
        return names;
    }
    // Unchecked: the index has to be below the number of lines present, or TextOf fails with it.
    host::GameObject& LineAt(std::size_t index) const { return bar->Content()->GetChild(index); }
    std::string TextOf(std::size_t index) const { return LineAt(index).GetComponent<TextPic>()->text(); }

    host::GameObject* Child(const std::string& path) const { return bar->GetGameObject().FindChild(path); }
    // A path that does not exist counts as not shown, so a mistyped path also yields false. Just
    // the object's own flag is read; a hidden parent does not make it false.
    bool Shown(const std::string& path) const {
        host::GameObject* child = Child(path);
        return child && child->ActiveSelf();
    }
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const auto& n : facade->Heard()) names.push_back(n.Name());
        return names;
    }
    // Moves the manual clock in frames of 1/30 s, ticking the cool-downs as the scene does.
    void Run(double seconds) {
        // Time passes in whole frames, so the clock may end up to about a frame past the requested
        // time: 3.2 s takes some 96 frames. Tests around a timer need a margin larger than that.
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            Advance(1.0 / 30);
            GameCDMgr::getInstance().update();
        }
    }

    // Owns the proxies and the mediator. The two pointers below own nothing.
    std::unique_ptr<NotificationCapture> facade;
    MainUIChatBarViewMediator* mediator = nullptr;
    MainUIChatBarView* bar = nullptr;
};
