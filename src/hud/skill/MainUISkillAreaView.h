#pragma once

#include <memory>

#include "host/scene/Object.h"
#include "host/widgets/WidgetEvent.h"
#include "ui/view/ExBehaviour.h"

namespace host {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace host
class GameCD;
class LongPressEventTrigger;
class MainUISkillView;
class SkillMiniTipsView;

// The HUD's skill area: base attack, the four slotted skills, the companion skill and jump, with
// cool-downs and locks; it also carries the HP-bottle, level-reward and guild-war buttons. A
// component on the HUD's "RightBottom"; it slides in each time it is shown.
class MainUISkillAreaView : public ExBehaviour {
public:
    using OnStateChangeHandler = host::WidgetEvent<bool>;

    static constexpr int kClanCount = 6;

    host::Handle<host::Button> btnJump;
    host::Handle<host::Button> btnSkillMain;
    host::Handle<host::Button> btnHPAdd;
    host::Handle<MainUISkillView> skill1;
    host::Handle<MainUISkillView> skill2;
    host::Handle<MainUISkillView> skill3;
    host::Handle<MainUISkillView> skill4;
    host::Handle<MainUISkillView> skillPet;
    host::Handle<host::Image> imgHPBottle;
    host::Handle<host::Text> txtHPBottleLeft;
    host::Handle<host::Image> imgHPCD;
    int currentHPID = 0;
    host::Handle<LongPressEventTrigger> longPress;
    OnStateChangeHandler onStateChangeHandler;
    host::Handle<host::Button> btnSystemOpen;
    host::Handle<host::GameObject> skillMainEffect;
    host::Handle<host::Button> BtnGangWars;
    host::Handle<SkillMiniTipsView> skillMiniView;
    host::Handle<host::GameObject> useHpBottleTip;
    // The grey look of the locked base-attack button.
    bool uiGray = false;

    // Behaviours 1 to 4 hand the record to their button; others draw nothing.
    void showSkillCD(int behavirour, int anger, std::shared_ptr<GameCD> cd);
    // The base-attack face of the clan (1 to 6; others keep the face they have).
    void showSkillMain(int clan);
    void lockMainSKill(bool value);
    void showSkillMainEffect(bool stopLast);
    void showPetSKill(bool value, int skill);
    void showPetCD(std::shared_ptr<GameCD> cd);

    // The four skill buttons in behaviour order (1 to 4).
    MainUISkillView* skillOf(int behaviour) const;
    // Times the base-attack effect was (re)started.
    int mainEffectPlays() const { return mainEffectPlays_; }

    // Finds the parts once; a template adds components before it builds their children, so the
    // parts are looked for on first use.
    void FindParts();

protected:
    // Parts are found on first use: a template adds components before it builds their children.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayShowAnimation();

    bool found_ = false;
    int mainEffectPlays_ = 0;
};
