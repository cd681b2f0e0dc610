#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/marriage/weddinglist/MarryWeddingView.h"
#include "features/marriage/weddinglist/WeddingCellView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class MarryWeddingProxy;

// The wedding list screen: opens it from the matchmaker's menu, asks for the running weddings and
// draws one cell per couple; a cell's button closes the screen and walks the player in as a guest.
class MarryWeddingMediator : public host::TableMediator<MarryWeddingMediator> {
public:
    static constexpr const char* NAME = "MarryWeddingMediator";

    MarryWeddingMediator();
    ~MarryWeddingMediator() override;
    static host::InterestTable<MarryWeddingMediator> Interests();

    MarryWeddingView* view() const { return view_.Get(); }
    // The cells now shown, in list order.
    std::vector<WeddingCellView*> Cells() const;

    void ShowMarryWeddingView();
    void LoadWeddingList();
    void ButtonClickGoTo(std::int32_t weddingId);
    void ButtonClickClose();

private:
    MarryWeddingProxy* Model();
    void OnLoaded(MarryWeddingView& loaded);
    void Bind();

    MarryWeddingProxy* m_mwp = nullptr;
    std::vector<host::Handle<WeddingCellView>> m_wcvList;
    host::Handle<MarryWeddingView> view_;
    std::shared_ptr<MarryWeddingMediator*> self_;
};
