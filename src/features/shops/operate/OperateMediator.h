#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class DynamicInfinityItem;
class OperateProxy;
class OperateView;
struct OperateListData;

// The operations events window: the events in a menu, the chosen one's banner, description,
// countdown and reward rows, each with its claim, purchase or exchange. The menu keeps the events
// it was opened with; rows redraw with every progress message. Opened without events it shows an
// empty menu and nothing chosen.
class OperateMediator : public host::TableMediator<OperateMediator> {
public:
    static constexpr const char* NAME = "OperateMediator";

    OperateMediator();
    ~OperateMediator() override;
    static host::InterestTable<OperateMediator> Interests();

    void SetSelectPage(std::int32_t activityId, bool onlyRefreshData);
    void setData(const std::shared_ptr<OperateListData>& event);
    void OnMenuSelect(DynamicInfinityItem* item);
    void Close();

    // "活动结束倒计时：" and the whole seconds left as days, hours, minutes and seconds, or "已结束".
    static std::string CountdownText(std::int32_t remainSeconds, bool running);

    OperateView* View() const { return view_.Get(); }
    const std::vector<std::shared_ptr<OperateListData>>& Menu() const { return menu_; }
    const std::shared_ptr<OperateListData>& CurData() const { return curData_; }

    std::int32_t activityId = 0;

private:
    void OnShow();
    void OnUpdate();
    void Ready(OperateView& view);
    void Tick();
    OperateProxy* Model() const;

    host::Handle<OperateView> view_;
    std::vector<std::shared_ptr<OperateListData>> menu_;
    std::shared_ptr<OperateListData> curData_;
    std::shared_ptr<OperateMediator*> self_;
};
