#pragma once

#include <cstdint>

#include "features/activity/QOVActivityBaseMediator.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class Notification;
}  // namespace host
class QOVActivityUIPanelCampView;

// The activity hall's camp tab: the camp record drawn as the camp answers arrive, and the buttons
// that send the camp requests or open the windows around the camp.
class QOVActivityPanelCampViewMediator : public QOVActivityBaseMediator<QOVActivityPanelCampViewMediator> {
public:
    static constexpr const char* NAME = "QOVActivityPanelCampViewMediator";
    static constexpr std::int32_t kGuildContribution = 100006;
    static constexpr std::int32_t kChangeCampOpen = 5302;
    static constexpr std::int32_t kTopGrade = 109;

    QOVActivityPanelCampViewMediator();
    static host::InterestTable<QOVActivityPanelCampViewMediator> Interests();
    static QOVActivityPanelCampViewMediator* Current();

    QOVActivityUIPanelCampView* myPanel() const { return view_.Get(); }

    void CampOnClick(const host::Notification& n);
    void Init();
    void InitInfo(bool isFinish);
    void changeFaction();

private:
    void Bind(QOVActivityUIPanelCampView& view);

    host::Handle<QOVActivityUIPanelCampView> view_;
};
