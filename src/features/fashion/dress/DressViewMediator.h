#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "features/fashion/dress/DressView.h"
#include "features/fashion/model/DressEnums.h"
#include "features/fashion/model/DressVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

namespace host {
class GameObject;
class Notification;
}  // namespace host
class DressViewProxy;
class Hero;

// The fashion screen: the camera closes in on the hero, the other characters hide, and the hero
// wears the chosen appearance while the player browses one type at a time. Closing puts the real
// look back (the server answers 10014) and runs the look held for another role.
class DressViewMediator : public host::TableMediator<DressViewMediator> {
public:
    static constexpr const char* NAME = "DressViewMediator";
    static constexpr std::int32_t LIMIT_COUNT = 1;
    static constexpr float SPEED = 20;
    static constexpr float LEFT = 361;
    static constexpr float RIGHT = 717;
    static constexpr std::int32_t kOpenSystemRow = 5217;
    static constexpr std::int32_t kOpenDressBit = 32;
    static constexpr int kOthersLayer = 11;
    // The novice guide's trigger when the mount title is shown.
    static constexpr std::int32_t kNoviceMountTitle = 54;

    // The view is loaded and open.
    static inline bool DRESS_VIEW_OPEN = false;

    DressViewMediator();
    ~DressViewMediator() override;
    static host::InterestTable<DressViewMediator> Interests();

    DressView* view() const { return view_.Get(); }

    std::map<std::int32_t, DressVOPtr> selectGroupID;
    DressVOPtr chooseVO;
    DressVOPtr lastChooseVO;
    std::int32_t chooseType = 1;
    std::int32_t openDressID = 0;
    std::map<std::int32_t, host::Handle<host::GameObject>> groupObjMap;
    host::Handle<host::GameObject> lastObj;
    host::Handle<host::GameObject> lastGroupObj;
    host::Handle<host::GameObject> clickObj;
    std::vector<DressVOPtr> clickList;
    DressType clicktype = DressType::CLOTH;
    float clickTime = 0;

    void OnTabChoose(DressType type);
    void generateItemByType(DressType type);
    void onClickItem(host::GameObject& obj, const std::vector<DressVOPtr>& list, DressType type,
                     const DressVOPtr& tempChoose);
    void setChooseOne(host::GameObject& obj, const std::vector<DressVOPtr>& list, DressType type);
    void onClickGroupItem(host::GameObject& obj, const DressVOPtr& vo, DressType type,
                          const std::vector<DressVOPtr>& list);
    void roleDressSelectDress(const DressVOPtr& vo, DressType type);
    void setPoint();
    void Close();
    // The right panel slides out of the way or back, a step every 0.01 s.
    void SlideRightPanel();
    // The unlock panel of the chosen appearance (periods, conditions, actions); `variants` when its
    // group shows the variant row.
    void setLimitInfo(const DressVOPtr& vo, bool variants);
    // The loaded view: bound, listed on the tab, the model told the screen is open.
    void Loaded(DressView& shown, DressType type);

private:
    void OnOpen(const host::Notification& n);
    void OnOpenItem(std::int32_t dressId);
    void OnDressOn();
    void OnDressOff();
    void OnViewUpdate();
    void OnUnlockOne();
    void OnLevelUpRedPoint();
    void OnLeave();
    void bindView(DressType type);
    void setCameInfo(DressType type);
    void checkClickTab(DressType type);
    void BindButtons(DressView& shown);
    static DressViewProxy* Model();
    static host::Task SlideRoutine(std::weak_ptr<DressViewMediator*> self);

    host::Handle<DressView> view_;
    std::shared_ptr<DressViewMediator*> self_;
};
