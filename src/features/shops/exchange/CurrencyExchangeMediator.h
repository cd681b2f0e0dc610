#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/model/IDataModel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

namespace host {
class Notification;
}  // namespace host
class CurrencyExchangeProxy;
class CurrencyExchangeView;
class ResourcePointProxy;

// The currency exchange: the player buys copper or silver ingots with a higher currency of their
// own accord (modes 1 and 2), or a feature short of copper or silver ingots offers to pay the gap
// (the prompts, modes 3 and 4), paying at once in automatic mode. The server does the exchange;
// its confirmation repeats the request the shortage interrupted.
//
// The interrupted request is kept only for the exchange it was stored for: closing the window
// without asking for an exchange, or opening an active exchange, forgets it.
class CurrencyExchangeMediator : public host::TableMediator<CurrencyExchangeMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "CurrencyExchangeMediator";
    static constexpr const char* kKeyboardSource = "CurrencyExchange";
    static constexpr std::int32_t kCopper = 100002;
    static constexpr std::int32_t kSilverIngot = 100003;
    static constexpr std::int32_t kGoldIngot = 100004;
    static constexpr std::int32_t kJade = 100005;
    // The most one exchange can count when typed.
    static constexpr std::int32_t kInputMax = 9999;

    CurrencyExchangeMediator();
    ~CurrencyExchangeMediator() override;
    static host::InterestTable<CurrencyExchangeMediator> Interests();

    // What is paid of the higher currency for a shortage of the lower one: the ceiling of the
    // shortage over the rate (100 copper a silver ingot, 10000 copper or 100 silver ingots a gold
    // ingot).
    static std::int32_t NeedFor(std::int32_t shortage, std::int32_t rate);
    // The amount "<color=#ca0f31>" red when held falls short of it, else "<color=#17334b>".
    static std::string Coloured(std::int64_t amount, std::int64_t held);
    // What the player holds to pay an exchange of the type: silver ingots and jade for type 1,
    // gold ingots for types 2 and 3.
    std::int64_t HeldFor(std::int32_t type) const;

    // The controls of the open window.
    void OnClose();
    void OnExchange();
    void OnUseGold();
    void OnUseGoldIngot();
    void OnReduce();
    void OnAdd();
    void OnInput();
    void OnKey(std::int32_t key);
    void SelectType(std::int32_t type);

    CurrencyExchangeView* View() const { return view_.Get(); }
    bool HasCallBack() const { return static_cast<bool>(callBack); }

    ResourcePointProxy* resourceProxy = nullptr;
    CurrencyExchangeProxy* currencyExchangeProxy = nullptr;
    std::int32_t CurrencyExchangeWindowType = 0;
    std::int32_t CurrencyExchangeType = 0;
    std::int32_t CurrencyExchangeCount = 0;
    std::int32_t index = -1;
    std::int32_t lastKeyBoard = 0;
    std::int64_t haveCurrency = 0;
    std::int32_t LackCurrency = 0;
    std::int32_t needGoldCount = 0;
    std::int32_t needGoldIngotCount = 0;
    std::int32_t haveSilverCount = 0;
    std::int32_t haveGoldIngotCount = 0;
    std::int32_t haveBindSilverCount = 0;
    std::function<void()> callBack;

    // Lives for the whole process; nothing of it belongs to the role.
    void Reset() override {}

private:
    void OnOpenActiveSilver();
    void OnOpenActiveGold();
    void OnOpenPassiveSilver(const host::Notification& notification);
    void OnOpenPassiveGold(const host::Notification& notification);
    void OnKeyboard(const host::Notification& notification);
    void OnExchanged();
    void OnCloseAsked();

    // The shortage and the retry action of a prompt's body; false (logged) for a malformed body.
    bool TakePrompt(const host::Notification& notification, std::int32_t& shortage);
    // The action on this mediator while it lives, for the window's controls.
    std::function<void()> Call(void (CurrencyExchangeMediator::*action)()) const;
    void Show();
    void Ready(CurrencyExchangeView& view);
    void FillActiveSilver(CurrencyExchangeView& view);
    void FillActiveGold(CurrencyExchangeView& view);
    void FillPassiveSilver(CurrencyExchangeView& view);
    void FillPassiveGold(CurrencyExchangeView& view);
    void Redraw();
    void AskExchange(std::int32_t type, std::int32_t count);
    // Closes the window; forgetting the retry action unless a request was just sent.
    void Hide(bool sent);
    ResourcePointProxy* Points() const;
    CurrencyExchangeProxy* Model() const;
    std::int32_t Point(std::int32_t id) const;

    host::Handle<CurrencyExchangeView> view_;
    std::shared_ptr<CurrencyExchangeMediator*> self_;
};
