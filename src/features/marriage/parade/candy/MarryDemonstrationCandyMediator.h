#pragma once

#include <memory>

#include "features/marriage/parade/candy/MarryDemonstrationCandyView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class MarryWeddingProxy;

// The candy window of the parading groom or bride, opened from the chat bar's parade button; it
// stays open after a throw and closes by itself when the parade ends.
class MarryDemonstrationCandyMediator : public host::TableMediator<MarryDemonstrationCandyMediator> {
public:
    static constexpr const char* NAME = "MarryDemonstrationCandyMediator";

    MarryDemonstrationCandyMediator();
    ~MarryDemonstrationCandyMediator() override;
    static host::InterestTable<MarryDemonstrationCandyMediator> Interests();

    MarryDemonstrationCandyView* marryDemonstrationCandyView() const { return view_.Get(); }

    void Open();
    void Close();
    MarryWeddingProxy* Model();

private:
    void OnLoaded(MarryDemonstrationCandyView& loaded);
    void Fill(MarryDemonstrationCandyView& v);

    MarryWeddingProxy* marryWeddingProxy = nullptr;
    host::Handle<MarryDemonstrationCandyView> view_;
    std::shared_ptr<MarryDemonstrationCandyMediator*> self_;
};
