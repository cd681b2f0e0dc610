#pragma once

#include <memory>

#include "core/records/NewItemPo.h"
#include "features/companions/recruit/gain/TovanGainPanel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class YieldWaitingVO;

// Shows the companion an item brings, from the bag or quick use at once, or from the recruit
// reveal, which waits until the panel lets it go on.
class TovanGainMediator : public host::TableMediator<TovanGainMediator> {
public:
    static constexpr const char* NAME = "TovanGainMediator";
    static constexpr float kModelSize = 1024;
    static constexpr int kTovanRenderFlag = 2;
    static constexpr int kOpenGuide = 40;

    TovanGainMediator();
    ~TovanGainMediator() override;
    static host::InterestTable<TovanGainMediator> Interests();

    TovanGainPanel* view() const { return panel.Get(); }
    // From the asking to the panel's destruction at the end of its hide animation.
    bool Shown() const { return opening_ || panel.Get() != nullptr; }
    std::shared_ptr<YieldWaitingVO> waitingVO;

    // Fills the panel with the companion that the item brings.
    static void SetData(TovanGainPanel& shown, const NewItemPo& item);
    void Close();

private:
    void OnOpen(const NewItemPo& item);
    void OnOpenWaiting(const std::shared_ptr<YieldWaitingVO>& waiting);
    void Show(const NewItemPo& item);
    void Loaded(TovanGainPanel& shown, const NewItemPo& item);
    void Release();

    host::Handle<TovanGainPanel> panel;
    bool opening_ = false;
    bool closing_ = false;
    std::shared_ptr<TovanGainMediator*> self_;
};
