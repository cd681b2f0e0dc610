#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/chat/ChatVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class CharacterFms;
class ChatProxy;
class MainUIChatBarView;
namespace host {
class GameObject;
class Proxy;
}  // namespace host

// Drives the HUD's chat bar from the notifications of the chat, team, guild, activity, mail,
// marriage, escort, tavern and revive features, once the HUD hands its view over.
class MainUIChatBarViewMediator : public host::TableMediator<MainUIChatBarViewMediator> {
public:
    static constexpr const char* NAME = "MainUIChatBarViewMediator";
    static constexpr const char* PLAYER_REF_VOICE_CHANNEL_SETTING = "PLAYER_REF_VOICE_CHANNEL_SETTING";

    enum class HornType { world = 1, team = 2, guild = 3 };

    MainUIChatBarViewMediator();
    static host::InterestTable<MainUIChatBarViewMediator> Interests();

    // The bound view, none before the first hand-over or once its object is gone.
    MainUIChatBarView* view() const { return view_.Get(); }

    void bindEvent();
    void bindSpeaker(HornType type);
    void setHornState(HornType type, host::GameObject* speaker);
    void initView() {}
    void refreshView() {}
    void showChat(const ChatVO& po);
    void chatExpandOnClick();
    bool hornStateValidate(HornType type) const;
    void hornSendTip(HornType type);
    void voiceSend(bool stop, std::int32_t channel);
    void chatOnClick();
    void onUnReadTextClick();

    // The situational buttons.
    void setEntryState();
    void showBotBtn();
    void refreshBotState();
    void setCashCarrierBtn();
    void showNotifyMessage();
    void delNotifyMessage(std::int32_t id);
    void setDemonstrationBtn();
    void showRedEnvelopeTip();
    void showMailRedPoint();
    void RefreshArenaEvent(std::int32_t id);
    void onSystemOpenSetPos(std::int32_t systemId);

    // Their clicks.
    void autoAttackOnClick();
    void onGuildClick();
    void socialOnClick();
    void takePhotoOnClick();
    void teamHelpOnClick();
    void onAnserQuestionClick();
    void onReviveClick();
    void onBotClick();
    void onBulletScrennClick();
    void onDemonstrationClick();
    void onCashCarrierClick();
    void onRedEnvelopeTipClick();
    void mailOnClick();

private:
    void OnAutoAttackSendBack();
    void OnPointerOnNoneUi();
    void OnNewChat(const ChatVO* vo);
    void OnGameNoticeAdd(const std::int32_t* type);
    void OnReviveShowButton();
    void OnRevived();
    void OnShowChatBar(const host::Handle<MainUIChatBarView>& handedOver);
    void OnMainUiOpen();
    void OnMainUiAllLoaded();
    void OnShowOrHideChatUi(const bool* show);
    void OnTeamChanged();
    void OnSystemOpenSetPos(const std::int32_t* systemId);
    void OnArenaEvent(const std::int32_t* id);
    void OnWitnessABattle();
    void OnTeamHelpSupport();
    void OnActivityNotifyDel(const std::int32_t* id);
    void Nothing() {}
    void bindButtonEvents();
    // The hero's state machine; none without a hero.
    static CharacterFms* HeroFms();

    ChatProxy* chatProxy = nullptr;
    host::Proxy* qOVActivityProxy = nullptr;
    host::Proxy* marryWeddingProxy = nullptr;
    host::Handle<MainUIChatBarView> view_;
    // What the bar's buttons call through: a bar that outlives its mediator calls nobody.
    std::shared_ptr<MainUIChatBarViewMediator*> self_ = std::make_shared<MainUIChatBarViewMediator*>(this);
};
