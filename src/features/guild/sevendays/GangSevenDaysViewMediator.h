#pragma once

#include <memory>

#include "features/guild/sevendays/GangSevenDaysView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class GangProxy;

// The seven-days raid ranking window: today's ranking when it opens, yesterday's on its tab, the
// player's rank and time and the rows the model holds. The ranking is the model's; the window keeps
// only its view, made anew at each opening.
class GangSevenDaysViewMediator : public host::TableMediator<GangSevenDaysViewMediator> {
public:
    static constexpr const char* NAME = "GangSevenDaysViewMediator";
    static constexpr std::int32_t kToday = 1;
    static constexpr std::int32_t kYesterday = 2;

    GangSevenDaysViewMediator();
    ~GangSevenDaysViewMediator() override;
    static host::InterestTable<GangSevenDaysViewMediator> Interests();

    void OnOpen();
    void OnUpdateData();
    void Close();

    GangSevenDaysView* viewUI() const { return view_.Get(); }

private:
    void OnViewLoaded(GangSevenDaysView& view);
    void PrepareView();
    void BindControls();
    void SetLabels();
    GangProxy* Gang();

    GangProxy* mProxy = nullptr;
    host::Handle<GangSevenDaysView> view_;
    std::shared_ptr<GangSevenDaysViewMediator*> self_;
};
