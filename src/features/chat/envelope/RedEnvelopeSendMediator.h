#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"

class RedEnvelopeProxy;
class RedEnvelopeSendView;

// Opens the sending screen for the audience the proxy holds, keeps the share count and the total
// within the kind's bounds (step buttons and keypads) and posts through the proxy.
class RedEnvelopeSendMediator : public host::TableMediator<RedEnvelopeSendMediator> {
public:
    static constexpr const char* NAME = "RedEnvelopeSendMediator";
    static constexpr const char* kPath = "UI/RedEnvelope/RedEnvelopeSendTemplate";
    // The keypad's sources for the count and the total.
    static constexpr const char* kNumSource = "RED_ENVELOPE_NUM";
    static constexpr const char* kValueSource = "RED_ENVELOPE_VALUE";
    // The longest message or password, in UTF-16 units.
    static constexpr std::size_t kMaxText = 20;

    RedEnvelopeSendMediator();
    ~RedEnvelopeSendMediator() override;
    static host::InterestTable<RedEnvelopeSendMediator> Interests();

    RedEnvelopeSendView* view() const { return view_.Get(); }
    RedEnvelopeProxy* redEnvelopeProxy = nullptr;
    std::int32_t inputcount = 0;

    void hideView();
    void send();

private:
    void OnOpen(std::int32_t type);
    void OnViewReady(RedEnvelopeSendView& view, std::int32_t type);
    void Bind(RedEnvelopeSendView& view);
    void showView(std::int32_t type);
    void setConstraint(std::int32_t type);
    void setViewByType(std::int32_t type);
    void showWelfare();
    void OnKeyboard(const host::Notification& notification);
    void OnWelfareSent(std::int32_t idx);
    void OpenKeypad(bool forCount);
    void Key(bool forCount, std::int32_t key);

    host::Handle<RedEnvelopeSendView> view_;
    std::shared_ptr<RedEnvelopeSendMediator*> self_;
};
