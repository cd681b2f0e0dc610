#pragma once

#include <functional>
#include <memory>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host
class CircleImage;
class GameCD;
class SkillTouchController;
struct NewSkillPo;
struct SkillSeatPo;

// One circular skill button of the skill area: its slot state (locked by level, by the skill
// system or by a control buff), its cool-down mask with the seconds left, and its touch.
class MainUISkillView : public host::Component {
public:
    using VoidDelegate = std::function<void()>;

    static constexpr int kIconSegments = 180;

    host::Handle<host::Image> skillCDImage;
    host::Handle<host::Text> txtSkillCD;
    host::Handle<SkillTouchController> skillTouch;
    host::Handle<CircleImage> image;
    std::shared_ptr<GameCD> thisCD;
    host::Handle<host::GameObject> startEffect;
    host::Handle<host::GameObject> endEffect;
    VoidDelegate onCDOver;
    host::Handle<host::GameObject> tranLock;
    host::Handle<CircleImage> img;
    host::Handle<host::Button> button;
    host::Handle<host::Text> txtOpenLv;
    host::Handle<host::Image> bg_up;
    host::Handle<host::Image> bg_down;
    host::Handle<host::GameObject> tranLvBG;
    host::Handle<host::GameObject> tranSKillEffect;
    host::Handle<host::GameObject> tranSkillEndEffect;
    // The grey look of a locked icon.
    bool uiGray = false;

    // Shows a running cool-down: the touch stops until it ends. Nothing running: mask and seconds go.
    void refreshSkill(std::shared_ptr<GameCD> cd);
    void refreshSkillLock(int curLv, const SkillSeatPo* skillSeat, const NewSkillPo* skillPo, int clan,
                          bool showOpenLv, bool systemOpen);
    // The control-buff lock: grey icon, lock mark, no touch.
    void showLockSkill(bool value);
    // The end of a cool-down: mask and seconds go, the touch comes back, the ready effect plays.
    void cdOver();
    // The same, leaving the touch off.
    void lockCDOver();

    // Times the cast and the ready effect were played.
    int castEffectPlays() const { return castEffectPlays_; }
    int readyEffectPlays() const { return readyEffectPlays_; }

    // Finds the parts once; a template adds components before it builds their children, so the
    // parts are looked for on first use.
    void FindParts();

protected:
    // Parts are found on first use: a template adds components before it builds their children.
    void Start() override;
    void OnDestroy() override;

private:
    void OnCDTick(GameCD& cd);
    void OnCDEnd(GameCD& cd);
    void HideCD();
    void SetTouchEnabled(bool enabled);
    void PlayCastEffect();
    void PlayReadyEffect();

    bool found_ = false;
    int castEffectPlays_ = 0;
    int readyEffectPlays_ = 0;
};
