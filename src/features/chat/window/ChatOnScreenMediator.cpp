/*
 * Buffers each incoming chat line, asks for the floating view to be opened, and empties the buffer
 * into that view once it is handed over. Whether lines float is decided at the handover and not on
 * arrival.
 */
#include "features/chat/window/ChatOnScreenMediator.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/chat/window/ChatOnScreenView.h"
#include "settings/stored/SettingProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "world/scene/SceneController.h"

using N = NotificationConstant;

namespace {

constexpr const char* kPath = "UI/Chat/ChatOnScreen/ChatOnScreenTemplate";

bool BulletScreenOn() {
    const SettingProxy* settings = SettingProxy::Current();
    return settings && settings->settingModel.bBulletScreen_Team;
}

}  // namespace

ChatOnScreenMediator::ChatOnScreenMediator()
    : TableMediator(NAME), self_(std::make_shared<ChatOnScreenMediator*>(this)) {
    UIViewLoader::RegisterView<ChatOnScreenView>(ChatOnScreenView::kAssetName,
                                                 {ChatOnScreenView::kAssetName});
}

// Copies of the shared cell can outlive the mediator; clearing it lets their holders see that the
// mediator is gone.
ChatOnScreenMediator::~ChatOnScreenMediator() { *self_ = nullptr; }

host::InterestTable<ChatOnScreenMediator> ChatOnScreenMediator::Interests() {
    return {{N::CHAT_ON_SCREEN_SHOW, &ChatOnScreenMediator::OnShow}};
}

void ChatOnScreenMediator::OnShow(const ChatVO& vo) {
    pending_.push_back(vo.message);
    OpenScreenFor<ChatOnScreenView>(self_, kPath, {CanvasLayerOption::System, false, false, false},
                                    &ChatOnScreenMediator::HandOver);
}

void ChatOnScreenMediator::HandOver(ChatOnScreenView& view) {
    view_ = &view;
    // Lines need both a scene controller and the team setting. When either is missing they are
    // still cleared below, so they do not appear later.
    const bool floats = SceneController::instance() && BulletScreenOn();
    for (const std::string& text : pending_)
        if (floats) view.addChat(text);
    pending_.clear();
}
