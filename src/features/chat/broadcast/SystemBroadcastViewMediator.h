#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class SystemBroadcastView;

// Puts every announcement into the banner's queue, opening the banner first when it is closed.
// Texts that arrive while the banner's screen is still loading wait here and join the queue,
// in order, once the screen is up.
class SystemBroadcastViewMediator : public host::TableMediator<SystemBroadcastViewMediator> {
public:
    static constexpr const char* NAME = "SystemBroadcastViewMediator";
    static constexpr const char* kPath = "UI/SystemBroadcast/SystemBroadcastTemplate";

    SystemBroadcastViewMediator();
    ~SystemBroadcastViewMediator() override;
    static host::InterestTable<SystemBroadcastViewMediator> Interests();

    SystemBroadcastView* view() const { return view_.Get(); }

private:
    void OnShow(const std::string& text);
    void OnViewReady(SystemBroadcastView& view);

    host::Handle<SystemBroadcastView> view_;
    std::vector<std::string> waiting_;
    std::shared_ptr<SystemBroadcastViewMediator*> self_;
};
