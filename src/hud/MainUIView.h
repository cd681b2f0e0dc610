#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/constants/ActivityType.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "host/tween/Tween.h"
#include "host/widgets/Resources.h"
#include "host/widgets/WidgetEvent.h"
#include "ui/press/UITransitionAnim.h"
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
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr double kChatBGDelay = 0.03;
    static constexpr std::int32_t kExamActivity = ActivityType::EXAM_RETRIAL;
    static constexpr std::int32_t kParkourActivity = ActivityType::PARKOUR;

    // The sub-templates, in the order their loads start, and the order of the pending list.
    static constexpr std::array<const char*, 5> kSubTemplates{
        "UI/MainUI/CenterBottom", "UI/MainUI/GrowthEntrysPrefab", "UI/MainUI/RightTop",
        "UI/MainUI/NewTaskMiniPanel", "UI/MainUI/MGZDMiniMap"};
    static constexpr std::array<const char*, 5> kPendingOrder{"CenterBottom", "GrowthEntrysPrefab",
                                                              "NewTaskMiniPanel", "RightTop", "MGZDMiniMap"};

    // One slide group: its child, the way it leaves and the speed handed to its slide.
    struct SlideGroup {
        const char* path;
        UIMoveType direction;
        float speed;
    };
    static constexpr std::array<SlideGroup, 14> kSlideGroups{{
        {"LeftTop", UIMoveType::LEFT, 1000},
        {"OtherEntrysPrefab", UIMoveType::UP, 600},
        {"RightTop", UIMoveType::RIGHT, 600},
        {"RightBottom", UIMoveType::RIGHT, 600},
        {"BtnBagpack", UIMoveType::RIGHT, 600},
        {"BtnExpand", UIMoveType::RIGHT, 600},
        {"CenterBottom", UIMoveType::DOWN, 500},
        {"NewTaskMiniPanel", UIMoveType::LEFT, 600},
        {"BtnHorse", UIMoveType::LEFT, 200},
        {"JoyStick", UIMoveType::LEFT, 600},
        {"Exp", UIMoveType::DOWN, 600},
        {"BtnFriend", UIMoveType::DOWN, 200},
        {"GrowthEntrysPrefab", UIMoveType::RIGHT, 600},
        {"BtnTempBagpack", UIMoveType::RIGHT, 600},
    }};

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
    host::Handle<host::Text> txtParkourName;
    host::Handle<host::Text> txtParkourDes;
    host::Handle<host::Text> txtParkourCond;
    host::Handle<host::Text> txtParkourTip;
    host::Handle<host::RectTransform> joyStickBG;
    host::Handle<host::RectTransform> joyStickBG1;
    host::Handle<host::RectTransform> rightBottomArea;
    host::WidgetEvent<bool> onStateChangeHandler;
    host::WidgetEvent<> onChatTextClickEvent;
    host::WidgetEvent<> onMainUIReady;
    // The slide components of the 14 groups, in the order of kSlideGroups.
    std::array<host::Handle<UITransitionAnim>, 14> groupAnims;
    host::Handle<host::Button> btnTempBag;
    host::Handle<host::GameObject> LblFps;
    host::Handle<TouchAreaController> touchController;
    // The boss bar's object; its content comes with the boss bar's own component.
    host::Handle<host::GameObject> bossInfoBar;
    // The sub-template loads not yet instantiated, in kPendingOrder.
    struct PendingLoad {
        std::string name;
        std::shared_ptr<host::Resources::Request> request;
    };
    std::vector<PendingLoad> listRes;
    host::Handle<host::GameObject> mgzdMiniMap;
    host::Handle<host::GameObject> battleFieldView;
    host::Handle<host::Button> btnGenre1;
    host::Handle<host::Button> btnGenre2;
    host::Handle<host::Button> btnOpenGenre;
    std::function<void(int)> viewPlayAnim;
    host::Handle<host::GameObject> uiMask;
    // The timed activities' info panels, found and hidden when present.
    host::Handle<host::GameObject> gangWarsInfoView;
    host::Handle<host::GameObject> DefendFBView;
    host::Handle<host::GameObject> gangSevenDaysBattleInfo;
    host::Handle<host::GameObject> gangWarsFinalBattleInfo;
    host::Handle<host::GameObject> dragonBattleInfoView;
    host::Handle<host::GameObject> defendFBNewView;
    host::Handle<host::Button> btn_WitnessABattle;
    std::function<void(bool)> actionMainUIAnim;
    int curParkourTime = 0;

    bool initFinish() const { return _initFinish; }
    bool loadFinish() const { return _loadFinish; }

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

    // The creation step: finds the children, hides the activity panels, sizes the experience
    // bar, starts the five loads and the loading and init routines. Runs once, when the screen's
    // template has been built.
    void DeclareWidgets() override;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The routines hold the screen by handle: those on the shared host outlive it.
    static host::Task addTemplateAsync(host::Handle<MainUIView> self);
    static host::Task corInit(host::Handle<MainUIView> self);
    static host::Task CountTime(host::Handle<MainUIView> self);
    static host::Task ParkourCount(host::Handle<MainUIView> self);
    void InitStep();
    static void StartOnKit(host::Task task);
    host::GameObject* Child(const std::string& path) const;
    void ShowParkourTime();
    void InstantiateLoaded(const PendingLoad& load);

    bool _loadFinish = false;
    bool _initFinish = false;
    bool created_ = false;
    host::TweenHandle teampBagAnimSeq;
    host::TweenHandle hideFade_;
    host::TweenHandle showFade_;
    host::TweenHandle toggleTurn_;
    host::Coroutine parkourStep_;
    host::Coroutine countRoutine_;
};
