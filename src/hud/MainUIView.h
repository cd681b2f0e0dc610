#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "host/scene/Object.h"
#include "host/widgets/WidgetEvent.h"
#include "ui/view/BaseUIView.h"

namespace host {
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace host
class TouchAreaController;

// The in-world HUD screen: the fixed controls, the joystick, the five sub-templates loaded beside
// its own children, the slides of its 14 groups when the HUD hides and shows, and the camera's
// question whether a touch lies on the joystick or the skill area.
class MainUIView : public BaseUIView {
public:
    static constexpr const char* ASSET_NAME = "MainUIPrefab";

    host::Handle<host::Slider> sliderExp;
    host::Handle<host::Text> txtExp;
    host::Handle<host::Button> btnToggleSkillArea;
    host::Handle<host::GameObject> ExpandRed;
    host::Handle<host::Button> btnHorse;
    host::Handle<host::Button> btnBagpack;
    host::Handle<host::Button> btnAdjustView;
    host::Handle<host::Button> btnFriend;
    host::Handle<host::Button> btnExam;
    host::Handle<host::Button> btnParkour;
    host::Handle<host::RectTransform> joyStickBG;
    host::Handle<host::RectTransform> joyStickBG1;
    host::Handle<host::RectTransform> rightBottomArea;
    host::WidgetEvent<bool> onStateChangeHandler;
    host::WidgetEvent<> onChatTextClickEvent;
    host::WidgetEvent<> onMainUIReady;
    host::Handle<host::Button> btnTempBag;
    host::Handle<TouchAreaController> touchController;
    host::Handle<host::Button> btnGenre1;
    host::Handle<host::Button> btnGenre2;
    host::Handle<host::Button> btnOpenGenre;
    std::function<void(int)> viewPlayAnim;
    host::Handle<host::GameObject> uiMask;
    host::Handle<host::Button> btn_WitnessABattle;
    std::function<void(bool)> actionMainUIAnim;
    int curParkourTime = 0;

    bool initFinish() const { return _initFinish; }

    void PlayUIShowAni() override;
    void PlayUIHideAni() override;
    void resetView() override;
    void hide();
    void moveUp(bool isMoveUp);
    void showTransparent(bool isTransparent);
    void showExp(int exp, int expMax);
    bool showSkillArea();
    void showGrowthArea();
    void showToggleSkillAreaBtn(bool value);
    void showEntry(bool value);
    void showFriend(bool value);
    void showTempBag(bool value, const glm::vec2& pos);
    void showExamItem(bool value, const std::string& name, const std::string& time);
    void ShowParkourItem(bool value, const std::string& name, int time);
    void toggleGenre(int currentGenre, int leftGenre, int rightGenre);
    void showGenreInfo(int leftGenre, int rightGenre);
    void toggleGenreState();
    void showGenreBtn(bool value);
    void showOpenGenreBtn(bool value);
    void PointerPressedOverPropTip(const glm::vec2& screenPoint);
    void setAdjustViewPos();
    void setChatBGHeightDelay();
    void showRedPoint(const std::string& path, bool value);
    void showBackpackRedPoint(bool value);
    void showFriendRedPoint(bool value);
    bool isAddtionActive(const std::string& addtion) const;
    void showMask(bool value);
    void setBossInfoBarState(bool value);
    void resetRightTopEntryView();
    bool touchInThumb(const glm::vec2& screenPoint) const;
    bool touchInSkill(const glm::vec2& screenPoint) const;
    void CountTimer();

protected:
    void Awake() override;

private:
    bool _loadFinish = false;
    bool _initFinish = false;
};
