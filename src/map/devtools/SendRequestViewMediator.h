#pragma once

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"

class SendRequestViewProxy;

#if CLIENT_DEV_TOOLS

#include <memory>
#include <optional>
#include <string>

#include "core/net/RequestValue.h"
#include "host/scene/Object.h"
#include "map/devtools/SendRequestView.h"

// The raw request sender: G opens and closes it, a row puts its number into the request field,
// and the send button writes each filled parameter by its chosen type. A value that does not read
// as its type, or an id that is no number, is refused with a tip and nothing goes out.
class SendRequestViewMediator : public host::TableMediator<SendRequestViewMediator> {
public:
    static constexpr const char* NAME = "SendRequestViewMediator";

    SendRequestViewMediator();
    ~SendRequestViewMediator() override;
    static host::InterestTable<SendRequestViewMediator> Interests();

    void OnOpen();
    void OnData();
    void OnSetInputRequest(const std::string& number);
    void OnRequestInputItem();
    void numClicik();
    void SendRequest();
    // The value of a parameter text by its type caption; none when it does not read as that type.
    static std::optional<RequestValue> ValueOf(const std::string& text, const std::string& caption);

    SendRequestView* View() const { return SQView.Get(); }

    SendRequestViewProxy* SRProxy = nullptr;
    host::Handle<SendRequestView> SQView;

private:
    SendRequestViewProxy* Proxy();
    void OnLoaded(SendRequestView& view);

    std::shared_ptr<SendRequestViewMediator*> self_;
};

#else

// Without the developer tools the row holds a mediator with no key and no window.
class SendRequestViewMediator : public host::TableMediator<SendRequestViewMediator> {
public:
    static constexpr const char* NAME = "SendRequestViewMediator";
    SendRequestViewMediator();
    static host::InterestTable<SendRequestViewMediator> Interests() { return {}; }

    SendRequestViewProxy* SRProxy = nullptr;
};

#endif
