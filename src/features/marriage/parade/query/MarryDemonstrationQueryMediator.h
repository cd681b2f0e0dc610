#pragma once

#include <memory>

#include "features/marriage/parade/query/MarryDemonstrationQueryView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class MarryWeddingProxy;

// The parade query window, opened on the server's answer to the NPC menu's parade query; it stays
// until the player closes it.
class MarryDemonstrationQueryMediator : public host::TableMediator<MarryDemonstrationQueryMediator> {
public:
    static constexpr const char* NAME = "MarryDemonstrationQueryMediator";

    MarryDemonstrationQueryMediator();
    ~MarryDemonstrationQueryMediator() override;
    static host::InterestTable<MarryDemonstrationQueryMediator> Interests();

    MarryDemonstrationQueryView* MarryDemonstrationQueryView_() const { return view_.Get(); }

    void Open();
    void Close();
    MarryWeddingProxy* Model();

private:
    void OnLoaded(MarryDemonstrationQueryView& loaded);

    MarryWeddingProxy* marryWeddingProxy = nullptr;
    host::Handle<MarryDemonstrationQueryView> view_;
    std::shared_ptr<MarryDemonstrationQueryMediator*> self_;
};
