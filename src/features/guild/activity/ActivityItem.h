#pragma once

#include <cstdint>
#include <string>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

class GangProxy;
class ItemCellView;
class QOVActivityProxy;
struct ActivityVO;

// One guild activity of the guild activity list: its icon, first start time, and either the
// awards for taking part with a goto button or, once earned, the extra award to collect.
class ActivityItem : public host::Component {
public:
    host::Handle<host::Image> ActivityIcon;
    host::Handle<host::Button> ActivityBtn;
    host::Handle<host::Image> RewardIcon;
    host::Handle<host::Button> GotoBtn;
    host::Handle<host::Image> ReceiveBg;
    host::Handle<host::Button> ReceiveBtn;
    host::Handle<host::Image> ReceivedIcon;
    host::Handle<host::Text> TimeText;
    host::Handle<ItemCellView> ItemCellView1;
    host::Handle<ItemCellView> ItemCellView2;
    host::Handle<ItemCellView> ItemCellView3;
    host::Handle<host::GameObject> box;
    host::Handle<host::GameObject> boxLight;

    GangProxy* gangProxy = nullptr;
    QOVActivityProxy* activityProxy = nullptr;
    const ActivityVO* activityVo = nullptr;
    bool reloadEffect = false;
    bool showEffect = false;

    // Finds or builds the parts under the cell's object and binds its buttons.
    void Build();
    void UpdateActivity(const ActivityVO& vo);
    void Goto();
    void Receive();
    void Activity();
    // An effect loaded for its holder (the award box's or the box light's): kept under the holder
    // at rest, unless the holder is gone or already holds one.
    void OnEffectArrived(host::GameObject& effect, bool isBox);

    void Update() override;

    // The refusal tip of the goto button, or empty when the activity may be entered.
    std::string GotoRefusal() const;
    // "该活动" and each week day of the list as "星期" with its Chinese numeral, then "开启".
    static std::string WeekDayTip(const std::string& weekDay);
    // The first start time of an open-time list, 20|30 as 20:30.
    static std::string FirstStartTime(const std::string& openTime);

private:
    void ShowAwards(const std::string& extraReward);
    void LoadEffect(const host::Handle<host::GameObject>& holder, bool isBox);
    void PlayBoxEffect();
};
