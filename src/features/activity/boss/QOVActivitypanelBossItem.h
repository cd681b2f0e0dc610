#pragma once

#include <cstdint>
#include <string>

#include "features/activity/BossVo.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One lord on the lords tab: its level band, place, state with a count-down or a health bar, and
// its go button, locked grey when the player's level does not fit the band.
class QOVActivitypanelBossItem : public host::Component {
public:
    host::Handle<host::Button> letsGo;
    host::Handle<host::Button> bgBtn;
    host::Handle<host::Image> letsGoImage;
    host::Handle<host::Image> bg;
    host::Handle<host::Image> Lock;
    host::Handle<host::Image> goingOn;
    host::Handle<host::Image> redHead;
    host::Handle<host::Image> buleHead;
    host::Handle<host::Image> Progressbar;
    host::Handle<host::Image> ProgressbarBag;
    host::Handle<host::Text> name;
    host::Handle<host::Text> level;
    host::Handle<host::Text> postion;
    host::Handle<host::Text> Time;
    host::Handle<host::Text> txtGo;

    std::int32_t id = 0;
    std::int32_t bossID = 0;
    std::int32_t state = -1;
    std::int32_t curTime = -1;
    bool locked = false;

    // Finds or builds the widgets under the cell's object and wires its buttons.
    void Build();
    void setData(const BossVo& vo, std::int32_t playerLevel);
    // One second of the count-down.
    void OnUpdateTimer();
    // t seconds as a time of day (whole days dropped), with the box prefix in state 2.
    static std::string GetTime(std::int32_t t, std::int32_t state);

    void OnEnable() override;
    void Update() override;

private:
    void initState();
    // Seconds since the count-down last ran.
    double sinceTick_ = 0;
};
