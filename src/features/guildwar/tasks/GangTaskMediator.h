#pragma once

#include <memory>

#include "features/guildwar/tasks/GangTaskView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class GangTaskProxy;

// The guild task window: asks for the list, opens (or redraws) when it arrives, takes a task.
class GangTaskMediator : public host::TableMediator<GangTaskMediator> {
public:
    static constexpr const char* NAME = "GangTaskMediator";

    GangTaskMediator();
    ~GangTaskMediator() override;
    static host::InterestTable<GangTaskMediator> Interests();

    void OnShow();
    void OnValueReceived();
    void Close();
    void OnClickBtnGet(std::int32_t id);

    GangTaskView* view() const { return view_.Get(); }

private:
    void OnViewLoaded(GangTaskView& view);
    void Draw();
    void DrawRewards(GangTaskView& view);
    GangTaskProxy* Proxy();

    GangTaskProxy* proxy_ = nullptr;
    host::Handle<GangTaskView> view_;
    std::shared_ptr<GangTaskMediator*> self_;
};
