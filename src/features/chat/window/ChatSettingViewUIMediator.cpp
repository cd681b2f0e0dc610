/*
 * Opens the chat settings screen, loads the stored values into its toggles and writes each change
 * straight back, so there is no separate save step. Listeners are attached once per view, while
 * the toggles are read again each time the view is made ready. The screen closes through its own
 * button or when a different screen opens, and the view handle is dropped when the scene is
 * destroyed.
 */
#include "features/chat/window/ChatSettingViewUIMediator.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/window/ChatSettingViewUI.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/prefs/Prefs.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "settings/stored/SettingModel.h"
#include "settings/stored/SettingProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/toggle/SlideSwitch.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

namespace {

constexpr const char* kPath = "UI/Chat/ChatSetUITemplate";

}  // namespace

ChatSettingViewUIMediator::ChatSettingViewUIMediator()
    : TableMediator(NAME), self_(std::make_shared<ChatSettingViewUIMediator*>(this)) {
    UIViewLoader::RegisterView<ChatSettingViewUI>(ChatSettingViewUI::kAssetName,
                                                  {ChatSettingViewUI::kAssetName});
}

ChatSettingViewUIMediator::~ChatSettingViewUIMediator() { *self_ = nullptr; }

host::InterestTable<ChatSettingViewUIMediator> ChatSettingViewUIMediator::Interests() {
    using M = ChatSettingViewUIMediator;
    return {
        {N::CHAT_CHAT_SETTING_SHOW, &M::OnShow},
        {N::UI_OPEN_FROM_UI_MANAGER, &M::OnOtherOpened},
        {N::UI_SCENE_ONDESTORY, &M::OnSceneDestroyed},
    };
}

void ChatSettingViewUIMediator::OnShow() {
    OpenScreenFor<ChatSettingViewUI>(self_, kPath, {CanvasLayerOption::Game, false, false, false},
                                     &ChatSettingViewUIMediator::OnViewReady);
}

void ChatSettingViewUIMediator::OnViewReady(ChatSettingViewUI& view) {
    view.DeclareWidgets();
    view_ = &view;
    // The flag lives on the view, so a reused view does not get a second set of listeners and a
    // newly created one still gets its first.
    if (!view.bound) {
        view.bound = true;
        Bind(view);
    }
    const auto toggles = view.channelToggles();
    // Channel keys store the reverse of the toggle: 0 is on and 1 is off, as the listeners in Bind
    // write them. kChannelKeys must keep the order of channelToggles, since both are matched by
    // index.
    for (std::size_t i = 0; i < toggles.size(); ++i)
        toggles[i]->SetIsOn(host::Prefs::GetInt(kChannelKeys[i]) == 0);
    // Unlike the channel keys, this one stores 1 for on.
    view.toggleRecruit->SetIsOn(host::Prefs::GetInt(SettingModel::Setting_bInvitation_Team) == 1);
}

void ChatSettingViewUIMediator::Bind(ChatSettingViewUI& view) {
    // The button can outlive the mediator. The lock fails once the cell is freed, and the inner
    // pointer is null if the mediator died while something else still held the cell.
    std::weak_ptr<ChatSettingViewUIMediator*> weak = self_;
    view.btnOther->onClick.AddListener([weak] {
        if (const auto m = weak.lock(); m && *m) (*m)->close();
    });
    const auto toggles = view.channelToggles();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        const char* key = kChannelKeys[i];
        toggles[i]->onValueChanged.AddListener([key](bool on) { host::Prefs::SetInt(key, on ? 0 : 1); });
    }
    view.toggleRecruit->onValueChanged.AddListener([](bool on) {
        // The change goes through the settings model when there is one; otherwise the key is
        // written directly, with 1 for on.
        if (SettingProxy* settings = SettingProxy::Current())
            settings->SetbInvitation_Team(on);
        else
            host::Prefs::SetInt(SettingModel::Setting_bInvitation_Team, on ? 1 : 0);
    });
    // Builds a switch inside the holder and ties it to one key. A key that was never stored reads
    // as -1 and so starts off; only 1 means on.
    const auto slide = [](host::GameObject& holder, const char* key) {
        const bool on = host::Prefs::GetInt(key, -1) == 1;
        host::GameObject& made = SlideSwitch::AddSlideSwitch(
            holder, on, [key](bool state) { host::Prefs::SetInt(key, state ? 1 : 0); });
        return host::Handle<SlideSwitch>(made.GetComponent<SlideSwitch>());
    };
    view.recruitSwitch = slide(view.recruitHolder->GetGameObject(), ChatProxy::CHAT_SETTING_RECRUIT_SHOW_ME);
    view.systemSwitch = slide(view.systemHolder->GetGameObject(), ChatProxy::CHAT_SETTING_SYSTEM_ME);
}

void ChatSettingViewUIMediator::close() {
    if (!viewUI()) return;
    UIManager::HideUI(ChatSettingViewUI::kAssetName, false, false);
}

void ChatSettingViewUIMediator::OnOtherOpened(const host::Notification& notification) {
    ChatSettingViewUI* view = viewUI();
    // The body may be absent or hold a null view, and both are ignored, as is the notice while
    // this screen is inactive.
    BaseUIView* const* opened = notification.BodyAs<BaseUIView*>();
    if (!view || !opened || !*opened || !view->GetGameObject().ActiveSelf()) return;
    // The opening of this screen itself can arrive here too, so only a different asset name closes
    // it.
    if ((*opened)->uiAssetName() != view->uiAssetName()) close();
}

// With the handle cleared, close and OnOtherOpened do nothing until OnViewReady sets a new view.
void ChatSettingViewUIMediator::OnSceneDestroyed() { view_ = nullptr; }
