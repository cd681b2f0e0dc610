#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class ActivityNotifyItemView;
class ActivityNotifyView;
class QOVActivityProxy;
struct ActivityVO;

// The reminder settings: one row per timed activity the player's level admits, each with the
// switch that lets its opening put a reminder on the HUD.
class ActivityNotifyMediator : public host::TableMediator<ActivityNotifyMediator> {
public:
    static constexpr const char* NAME = "ActivityNotifyMediator";
    static constexpr const char* kPath = "UI/ActivityNotify/ActivityNotifyPrefab";
    static constexpr const char* kRowPath = "UI/ActivityNotify/ActivityNotifyItemPrefab";

    ActivityNotifyMediator();
    ~ActivityNotifyMediator() override;
    static host::InterestTable<ActivityNotifyMediator> Interests();

    ActivityNotifyView* view() const { return view_.Get(); }
    std::vector<ActivityNotifyItemView*> Rows() const;

private:
    void OnOpen(const std::vector<ActivityVO*>* list);
    void OnItemUpdate(ActivityVO* const* record);
    void OnViewReady(ActivityNotifyView& view, const std::vector<ActivityVO*>& list);
    void Switch(std::int32_t activityId);
    void Close();

    QOVActivityProxy* activityProxy = nullptr;
    host::Handle<ActivityNotifyView> view_;
    std::shared_ptr<ActivityNotifyMediator*> self_;
};
