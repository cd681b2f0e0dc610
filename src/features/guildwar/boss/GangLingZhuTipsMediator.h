#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/guildwar/boss/GangLingZhu_TipsView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class GangLingZhuProxy;

// The guild lord's count-down tips: from the activity's opening to the boss's appearance, a panel
// in the guild residence counts down, and every whole minute is announced on the horn and in the
// local chat; a per-frame watcher keeps announcing outside the residence and reopens the panel on
// the way back in.
class GangLingZhuTipsMediator : public host::TableMediator<GangLingZhuTipsMediator> {
public:
    static constexpr const char* NAME = "GangLingZhuTipsMediator";
    // The system parameter naming the guild residence scene.
    static constexpr std::int32_t kResidenceParam = 168;

    GangLingZhuTipsMediator();
    ~GangLingZhuTipsMediator() override;
    static host::InterestTable<GangLingZhuTipsMediator> Interests();

    void OnOpen();
    void OnHide();
    void TryShow();
    // One count-down step of the open panel: the seconds' text, the minute announcement, the end.
    void Tick();
    // The main loop's call every frame.
    void Watch();
    void Announce();
    void HidePanel();

    GangLingZhu_TipsView* mypanel() const { return view_.Get(); }
    std::int64_t time1 = 0;
    double m_time = 0;
    std::string str;

private:
    void OnViewLoaded(GangLingZhu_TipsView& view);
    static host::Task NextStep(std::weak_ptr<GangLingZhuTipsMediator*> self);
    static bool InResidence();

    GangLingZhuProxy* proxy = nullptr;
    bool counting_ = false;
    bool loading_ = false;
    host::Handle<GangLingZhu_TipsView> view_;
    std::shared_ptr<GangLingZhuTipsMediator*> self_;
};
