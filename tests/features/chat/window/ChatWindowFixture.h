/*
 * Builds the surroundings for the chat window tests and gives them short ways to act as the player
 * and as the server. Setup has a fixed order: tables, atlas and components come first, then the
 * facade with its proxies and mediators, and last the own role's data, which lives in one of those
 * proxies. Incoming lines go straight into the chat model, while screens are opened by
 * notifications, so that the mediators do the work. The helpers look the window up again on each
 * call and keep no pointer to it. What the screens raise is read back from the facade's record.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/RegisterChatClasses.h"
#include "features/chat/window/ChatExtendedMediator.h"
#include "features/chat/window/ChatExtendedView.h"
#include "features/chat/window/ChatMediator.h"
#include "features/chat/window/ChatOnScreenMediator.h"
#include "features/chat/window/ChatOnScreenView.h"
#include "features/chat/window/ChatSettingViewUI.h"
#include "features/chat/window/ChatSettingViewUIMediator.h"
#include "features/chat/window/ChatView.h"
#include "features/chat/window/ChatWindowSeams.h"
#include "host/prefs/Prefs.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "hud/RegisterHudClasses.h"
#include "hud/chat/ChatBarSeams.h"
#include "hud/chat/MainUIChatBarView.h"
#include "hud/chat/MainUIChatBarViewMediator.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "settings/stored/SettingProxy.h"

namespace chat_window_test {

using N = NotificationConstant;

// The chat screens over the fixture templates: the chat model, the local role (id 2, user 7,
// level 40, named 侠客) and the HUD's chat bar in one facade that notes what the screens raise.
class ChatWindowTest : public role_screens_test::RoleScreensTest {
protected:
    // The default sender of Receive is 9, so its lines are not taken for the player's own.
    static constexpr std::int64_t kSelf = 2;

    void SetUp() override {
        RoleScreensTest::SetUp();
        // The numbers are chosen around the role's level of 40: the world channel (10) and the
        // team channel (1) are open to it, the current channel (50) is not. Parameter 303 is the
        // copper that a world line costs, 500 here.
        WriteTables({{"Chat", R"(<R id="1011" chatName="世界" interval="0" lv="10"/>)"
                              R"(<R id="1012" chatName="队伍" interval="0" lv="1"/>)"
                              R"(<R id="1015" chatName="当前" interval="0" lv="50"/>)"},
                     {"SystemParam", R"(<R id="303" name="" param="500"/>)"},
                     {"NewItem", R"(<R id="200011" name="青锋剑" quality="3"/>)"
                                 R"(<R id="200012" name="铁剑" quality="2"/>)"}});
        host::Resources::Instance().AddAtlas("SpriteSheet/chat_emotion", ChatProxy::EmotionFrameNames());
        RegisterChatLineComponents();
        RegisterChatBarComponents();
        // The first function registers the models and the second the mediators that use them. The
        // list names the notifications the facade is to note, and a test that reads another one
        // with BodiesOf has to add it here.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<SettingProxy>());
                f.RegisterProxy(std::make_unique<ChatProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<ChatMediator>());
                f.RegisterMediator(std::make_unique<ChatExtendedMediator>());
                f.RegisterMediator(std::make_unique<ChatSettingViewUIMediator>());
                f.RegisterMediator(std::make_unique<ChatOnScreenMediator>());
                f.RegisterMediator(std::make_unique<MainUIChatBarViewMediator>());
            },
            {N::CHAT_ON_SCREEN_SHOW, N::MAIN_UI_ADDITIONAL_VIEW_OPEN, N::EXTENDED_CHAT_SET_INPUT_TEXT,
             N::EXTENDED_CHAT_HORN_SET_INPUT_TEXT, N::CHAT_CHAT_EXTENDED_SHOW_OPENED,
             N::CHAT_CHAT_EXTEND_CLOSE, N::CHAT_CHAT_SETTING_SHOW, N::CHAT_VOICE_PRESSRECORD});
        // RoleInfoProxy::Current() has nothing to return until the facade has registered the
        // proxy, so the role is filled in last.
        RoleBaseInfoVO& own = RoleInfoProxy::Current()->roleBaseInfo();
        own.roleid = kSelf;
        own.userId = 7;
        own.level = 40;
        own.setName("侠客");
    }

    ChatProxy& chat() { return *ChatProxy::Current(); }
    // Returns null while the window is closed or still loading, which is what Open waits on.
    ChatView* Window() {
        auto* mediator = facade->RetrieveMediator<ChatMediator>(ChatMediator::NAME);
        return mediator ? mediator->viewUI() : nullptr;
    }
    // Opening takes several frames, as the view loads after the notification. The three further
    // frames let the first lines be drawn before a test counts them. They also move the opening
    // animation on, so a test of that animation has to send the notification itself.
    ChatView& Open(std::int32_t tab) {
        Say(N::MAIN_UI_CHAT_SHOW, tab);
        EXPECT_TRUE(FramesUntil([&] { return Window() != nullptr; }));
        Frames(3);
        return *Window();
    }
    // Another player's line through the intake.
    void Receive(std::int32_t channel, const std::string& text, std::int64_t sender = 9) {
        chat().receiveChat(channel, sender, "路人", 0, text, 0, 30, 1, 1, {}, 1);
    }
    // The names of the window's line views, top first.
    std::vector<std::string> LineNames() {
        std::vector<std::string> names;
        host::GameObject* content = Window() ? Window()->Content() : nullptr;
        for (std::size_t i = 0; content && i < content->ChildCount(); ++i)
            names.push_back(content->GetChild(i).Name());
        return names;
    }
    // The reader scrolls to the top and pulls further, then lets go.
    void PullPastTheTop() {
        Window()->scrollView->SetVerticalNormalizedPosition(1);
        Drag(-100);
    }
    // A drag of the list, released.
    void Drag(float dy) {
        // The end of the drag matters as much as the drag, because it stands for letting go; the
        // two frames after it give the window time to add and lay out lines.
        host::PointerEventData drag;
        drag.delta = {0, dy};
        Window()->scrollView->OnDrag(drag);
        Window()->scrollView->OnEndDrag(drag);
        Frames(2);
    }
    // Does nothing for a null pointer or for a widget that is neither a button nor a toggle, so a
    // wrong argument shows up only in the checks that follow.
    static void Tap(host::Component* widget) {
        host::PointerEventData tap;
        if (auto* button = dynamic_cast<host::Button*>(widget)) button->OnPointerClick(tap);
        if (auto* toggle = dynamic_cast<host::Toggle*>(widget)) toggle->OnPointerClick(tap);
    }
    template <class T>
    std::vector<T> BodiesOf(const std::string& name) const {
        // A body counts only when its type is exactly T. One sent with another type is skipped
        // without an error, so an empty result can also mean that T is wrong.
        std::vector<T> bodies;
        for (const auto& heard : facade->heard)
            if (heard.name == name)
                if (const T* body = std::any_cast<T>(&heard.body)) bodies.push_back(*body);
        return bodies;
    }
};

}  // namespace chat_window_test
