/*
 * Runs the main HUD screen: it binds the widgets, loads the sub-templates, slides and fades the
 * whole screen in and out, and refreshes the buttons, timers and red points on it. DeclareWidgets
 * comes first and starts two routines: addTemplateAsync instantiates the loads and sets
 * _loadFinish, and corInit waits for that, runs InitStep and sets _initFinish. Until then
 * resetView does nothing and the slide groups have no animations. The slide state is shared with
 * other code through the statics of MainUIAddtionType. Widgets that were not found stay null, so
 * the setters test them before use.
 */
#include "hud/MainUIView.h"

#include <cmath>

#include "assets/SceneLoader.h"
#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/GameSystemPo.h"
#include "core/records/MainUIAddtionType.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/SchoolPo.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/quests/quiz/ImperialExaminationProxy.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/system/SystemInfo.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RectTransformUtility.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "hud/TouchAreaController.h"
#include "hud/chat/MainUIChatBarView.h"
#include "hud/entries/MainUIRightTopEntrysView.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"
#include "util/kit/KitLite.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/string/StringUtil.h"

namespace {

// An offset from the centre of the HUD's rect, not from the friend button's own parent; resetView
// converts it to a world position.
constexpr glm::vec2 kFriendShownAt{202, -270};
constexpr glm::vec2 kNotchedJoystickAt{215.4f, 115.8f};
constexpr const char* kSkillAtlas = "SpriteSheet/skill_ui";
constexpr const char* kMainAtlas = "SpriteSheet/main_ui";
constexpr glm::vec4 kChosenColour{24 / 255.0f, 51 / 255.0f, 68 / 255.0f, 1};
constexpr glm::vec4 kUnchosenColour{236 / 255.0f, 220 / 255.0f, 197 / 255.0f, 1};

// A null root, a missing child and a missing component all give null, so callers need just one
// test on the result.
template <class T>
T* ComponentAt(const host::GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    host::GameObject* object = root->FindChild(path);
    return object ? object->GetComponent<T>() : nullptr;
}

// Turns a widget handle into its object for SetShown and similar calls; an empty handle gives null
// instead of being dereferenced.
template <class T>
host::GameObject* ObjectOf(const host::Handle<T>& handle) {
    return handle ? &handle->GetGameObject() : nullptr;
}

void SetText(host::GameObject* parent, const std::string& path, const std::string& text) {
    if (host::Text* label = ComponentAt<host::Text>(parent, path)) label->text = text;
}

// The hour format starts above 3600, not at it: 3600 seconds still goes through GetTimeFormatFS,
// 3601 through GetTimeFormatHFS.
std::string ParkourTime(int seconds) {
    return seconds > 3600 ? KitLite::GetTimeFormatHFS(seconds) : KitLite::GetTimeFormatFS(seconds);
}

// A missing object or one without a rect counts as not hit. The object's active state is not
// looked at here, so callers that care about visibility must test it themselves.
bool ScreenPointIn(const host::GameObject* object, glm::vec2 screen) {
    const host::RectTransform* rect = object ? object->GetComponent<host::RectTransform>() : nullptr;
    return rect &&
           host::RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, UIManager::uiCamera());
}

bool ScreenPointIn(const host::Handle<host::RectTransform>& rect, glm::vec2 screen) {
    return rect &&
           host::RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, UIManager::uiCamera());
}

// The tween reads and writes the alpha through a handle, because the view can be destroyed while
// the fade is running. The done callback needs the same care: whatever it touches on the view must
// be tested there.
host::TweenHandle FadeScreen(MainUIView& view, float to, std::function<void()> done) {
    host::Handle<MainUIView> owner{&view};
    auto tween = host::Tweens::Fade([owner] { return owner ? owner->canvasGroup().alpha : 0.0f; },
                                    [owner](float value) {
                                        if (owner) owner->canvasGroup().alpha = value;
                                    },
                                    to, MainUIView::kSlideSeconds, owner);
    tween->OnComplete(std::move(done));
    return host::TweenManager::Instance().Start(std::move(tween));
}

}  // namespace

host::GameObject* MainUIView::Child(const std::string& path) const { return GetGameObject().FindChild(path); }

// With neither a kit nor a current engine the task is dropped without being run, and the HUD would
// then never reach _initFinish.
void MainUIView::StartOnKit(host::Task task) {
    // The shared host keeps both routines going while the screen is inactive; before the kit's
    // first frame the engine hosts them the same way.
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance()) {
        kit->StartCoroutine(std::move(task));
    } else if (host::Engine* engine = host::Engine::Current()) {
        engine->StartCoroutine(std::move(task));
    }
}

// The created_ flag makes a second call harmless: without it every sub-template would be loaded
// and instantiated again, and the two start-up routines would run twice.
void MainUIView::DeclareWidgets() {
    if (created_) return;
    created_ = true;
    host::GameObject* root = &GetGameObject();
    sliderExp = ComponentAt<host::Slider>(root, "Exp");
    txtExp = ComponentAt<host::Text>(root, "Exp/TxtExp");
    btnToggleSkillArea = ComponentAt<host::Button>(root, "BtnExpand");
    ExpandRed = Child("BtnExpand/RedPoint");
    SetShown(ExpandRed.Get(), false);
    btnHorse = ComponentAt<host::Button>(root, "BtnHorse");
    btnBagpack = ComponentAt<host::Button>(root, "BtnBagpack");
    btnAdjustView = ComponentAt<host::Button>(root, "BtnAdjustView");
    btnFriend = ComponentAt<host::Button>(root, "BtnFriend");
    btnExam = ComponentAt<host::Button>(root, "rightTop/ExamItem");
    btnParkour = ComponentAt<host::Button>(root, "rightTop/ParkourItem");
    if (host::GameObject* parkour = ObjectOf(btnParkour)) {
        txtParkourName = ComponentAt<host::Text>(parkour, "Name");
        txtParkourDes = ComponentAt<host::Text>(parkour, "Des");
        txtParkourCond = ComponentAt<host::Text>(parkour, "Cond");
        txtParkourTip = ComponentAt<host::Text>(parkour, "Tip");
    }
    joyStickBG = ComponentAt<host::RectTransform>(root, "JoyStick/BG");
    joyStickBG1 = ComponentAt<host::RectTransform>(root, "JoyStick/BG1");
    rightBottomArea = ComponentAt<host::RectTransform>(root, "RightBottomArea");
    btnTempBag = ComponentAt<host::Button>(root, "BtnTempBagpack");
    LblFps = Child("LblFps");
    // The controller is added even if the stick's parts are incomplete, but init is called only
    // with all four rects present, since it takes them by reference.
    if (host::GameObject* stick = Child("JoyStick")) {
        touchController = &stick->GetOrAddComponent<TouchAreaController>();
        auto* base = ComponentAt<host::RectTransform>(stick, "New Joystick");
        auto* thumb = ComponentAt<host::RectTransform>(stick, "Thumb");
        if (base && thumb && joyStickBG && joyStickBG1) {
            touchController->init(UIManager::uiCamera(), *base, *thumb, *joyStickBG, *joyStickBG1);
        } else {
            host::Log::Warning("MainUIView: the joystick lacks its base, thumb or areas");
        }
    }
    bossInfoBar = Child("BossInfoBar");
    battleFieldView = Child("CenterTop/QOVActivity_Panel_Battle_BattleFieldView");
    btnGenre1 = ComponentAt<host::Button>(root, "BtnSwitchGenre1");
    btnGenre2 = ComponentAt<host::Button>(root, "BtnSwitchGenre2");
    btnOpenGenre = ComponentAt<host::Button>(root, "BtnOpenSwitchGenre");
    uiMask = Child("Mask");
    gangWarsInfoView = Child("rightTop/GangWars_Info");
    DefendFBView = Child("rightTop/DefendFBView");
    gangSevenDaysBattleInfo = Child("rightTop/GangSevenDaysBattleInfo");
    gangWarsFinalBattleInfo = Child("GangWarsFinalBattleInfo");
    dragonBattleInfoView = Child("rightTop/DragonBattleInfoView");
    defendFBNewView = Child("rightTop/DefendFBNewView");
    btn_WitnessABattle = ComponentAt<host::Button>(root, "BtnWitnessABattle");
    // These panels are hidden at binding whatever state the template left them in; a panel missing
    // from the template is a null entry in this list.
    for (host::GameObject* panel :
         {defendFBNewView.Get(), gangWarsInfoView.Get(), DefendFBView.Get(), gangSevenDaysBattleInfo.Get(),
          gangWarsFinalBattleInfo.Get(), dragonBattleInfoView.Get()}) {
        SetShown(panel, false);
    }
    if (auto* background = ComponentAt<host::RectTransform>(root, "Exp/Background")) {
        // The experience bar's background is stretched to the root canvas's width at a fixed
        // height of 7. Without a canvas the default canvas width is used. The width is taken once,
        // here.
        const host::Canvas* canvas = UIManager::rootCanvas();
        const host::RectTransform* canvasRect =
            canvas ? canvas->GetGameObject().GetComponent<host::RectTransform>() : nullptr;
        const float width = canvasRect ? canvasRect->Size().x : host::Canvas::kDefaultSize.x;
        background->SetSizeDelta({width, 7});
    }

    // The loads start in the order of kSubTemplates but are queued in the order of kPendingOrder.
    // A template has to be named in both lists: one that kPendingOrder lacks is loaded but never
    // instantiated.
    std::vector<PendingLoad> started;
    for (const char* path : kSubTemplates) {
        const std::string text(path);
        // The name is the part after the last slash. For a path without a slash, rfind gives npos
        // and adding 1 wraps to 0, so the whole path becomes the name.
        started.push_back(
            {text.substr(text.rfind('/') + 1), host::Resources::Instance().LoadTemplateAsync(text)});
    }
    listRes.clear();
    for (const char* name : kPendingOrder) {
        for (const PendingLoad& load : started)
            if (load.name == name) listRes.push_back(load);
    }
    // Both routines are hosted outside this view and can outlive it, so they get a handle and test
    // it after each wait instead of holding a plain this.
    host::Handle<MainUIView> self{this};
    StartOnKit(addTemplateAsync(self));
    StartOnKit(corInit(self));
}

// Puts one finished load under the HUD as its last child. Siblings therefore stand in the order
// the loads were taken, until addTemplateAsync moves two of them to the front at the end.
void MainUIView::InstantiateLoaded(const PendingLoad& load) {
    if (load.request->failed || !load.request->asset) {
        // Counted as done, so that the HUD still becomes ready; its widget stays without a view.
        host::Log::Error("MainUIView: sub-template " + load.name + " not loaded: " + load.request->error);
        return;
    }
    host::GameObject& instance = load.request->asset->Instantiate(&GetGameObject());
    host::Template::StripClone(instance);
    instance.SetAsLastSibling();
}

// Polls the pending loads once per frame, after any running scene load is over. The view is tested
// again on each round. The empty list is noticed at the start of a round, so _loadFinish is set at
// the earliest one frame after the last instantiation.
host::Task MainUIView::addTemplateAsync(host::Handle<MainUIView> self) {
    while (SceneLoader::instance().isLoadingSene) co_await host::NextFrame{};
    while (self) {
        MainUIView& view = *self;
        if (view.listRes.empty()) {
            // The second call wins the first place: CenterBottom ends up at index 0 and RightTop
            // directly after it.
            if (host::GameObject* rightTop = view.Child("RightTop")) rightTop->SetAsFirstSibling();
            if (host::GameObject* centerBottom = view.Child("CenterBottom"))
                centerBottom->SetAsFirstSibling();
            view._loadFinish = true;
            co_return;
        }
        // A removal shifts the next load into the index just looked at: that one waits a frame.
        for (std::size_t i = 0; i < view.listRes.size(); ++i) {
            // With A, B and C all done, index 0 takes A and the list becomes B, C; index 1 then
            // takes C, and B is taken in the next frame.
            if (!view.listRes[i].request || !view.listRes[i].request->done) continue;
            // A copy, because the erase on the next line invalidates a reference into the list.
            // Erasing before instantiating also means that the entry is already gone if
            // instantiating re-enters or destroys the view.
            const PendingLoad load = view.listRes[i];
            view.listRes.erase(view.listRes.begin() + static_cast<std::ptrdiff_t>(i));
            view.InstantiateLoaded(load);
            if (!self) co_return;
        }
        co_await host::NextFrame{};
    }
}

// Two waits in a row: first for the sub-templates, then for the HUD to be active. A HUD hidden
// during loading is therefore initialised only once it is shown.
host::Task MainUIView::corInit(host::Handle<MainUIView> self) {
    while (self && !self->_loadFinish) co_await host::NextFrame{};
    while (self && !self->GetGameObject().ActiveInHierarchy()) co_await host::NextFrame{};
    if (!self) co_return;
    // InitStep calls outside handlers that may destroy the view, hence the second test before
    // _initFinish is written.
    self->InitStep();
    if (self) self->_initFinish = true;
}

// The order matters: the animations are attached and their start places recorded first, then the
// ready handlers run, and only then are the two buttons moved under the chat bar and the start
// places of groups in that bar corrected. It adds components without looking for existing ones, so
// it must run once per view.
void MainUIView::InitStep() {
    for (std::size_t i = 0; i < kSlideGroups.size(); ++i) {
        host::GameObject* group = Child(kSlideGroups[i].path);
        // A missing group leaves its entry in groupAnims empty; hide and resetView skip such
        // entries, so the indices keep matching kSlideGroups.
        if (!group) continue;
        UITransitionAnim& anim = group->AddComponent<UITransitionAnim>();
        // An inactive group wakes later: its start is where it stands now all the same.
        anim.startPos = group->GetTransform().LocalPosition();
        groupAnims[i] = &anim;
    }
    // The backpack anchor's object and local position are published as shared statics, so other
    // code can use them without reaching into this view.
    if (host::GameObject* anchor = Child("AnimAnchor/BtnBagpackAnchor")) {
        MainUIAddtionType::btnBackPackAnchor = anchor;
        MainUIAddtionType::btnBackPackPos = anchor->GetTransform().LocalPosition();
    }
    mgzdMiniMap = Child("MGZDMiniMap");
    if (mgzdMiniMap) {
        mgzdMiniMap->SetActive(false);
        mgzdMiniMap->SetAsLastSibling();
    }
    // Sent after mgzdMiniMap is bound and hidden, so a receiver already finds the mini map in
    // place.
    NotifyFacade(NotificationConstant::BIND_CLOSE_EVENT_MGZD_MINI_MAP);
    host::Handle<MainUIView> self{this};
    onMainUIReady.Invoke();
    // A ready handler may have destroyed the view; the lines below use its members.
    if (!self) return;
    if (host::GameObject* centerBottom = Child("CenterBottom")) {
        if (btnFriend) btnFriend->GetGameObject().SetParent(centerBottom, true);
        if (btnOpenGenre) btnOpenGenre->GetGameObject().SetParent(centerBottom, true);
        // A group carried under the chat bar slides back to where it now stands in the bar, not
        // to its old place taken as a place in the bar (the friend button would come back below
        // the screen's bottom edge).
        for (const auto& anim : groupAnims)
            if (anim && anim->GetGameObject().Parent() == centerBottom)
                anim->startPos = anim->GetTransform().LocalPosition();
    }
}

// Moves the joystick on the two listed device models only. The identifier is searched as a
// substring; every other device keeps the template's position.
void MainUIView::Start() {
    const std::string model = host::SystemInfo::deviceModel();
    if (model.find("iPhone10,3") == std::string::npos && model.find("iPhone10,6") == std::string::npos)
        return;
    if (auto* stick = ComponentAt<host::RectTransform>(&GetGameObject(), "JoyStick"))
        stick->SetAnchoredPosition(kNotchedJoystickAt);
}

// Only the first touch counts, and only in the frame in which it ends. Lifting a second finger
// does not close the genre buttons.
void MainUIView::Update() {
    if (host::Input::touchCount() <= 0) return;
    const host::Touch first = host::Input::GetTouch(0);
    if (first.phase == host::TouchPhase::Ended) PointerPressedOverPropTip(first.position);
}

// Listeners are told first, then the examination timer is started anew for this activation.
void MainUIView::OnEnable() {
    onStateChangeHandler.Invoke(true);
    CountTimer();
}

void MainUIView::OnDisable() { onStateChangeHandler.Invoke(false); }

// The slide needs _initFinish, but viewPlayAnim is told either way: 1 stands for showing here, 2
// for hiding in PlayUIHideAni.
void MainUIView::PlayUIShowAni() {
    if (_initFinish) resetView();
    if (viewPlayAnim) viewPlayAnim(1);
}

void MainUIView::PlayUIHideAni() {
    if (_initFinish) hide();
    if (viewPlayAnim) viewPlayAnim(2);
}

// Slides each group out in its own direction while the whole screen fades to 0. The shared state
// is MOVING_OUT at once, while isShow stays true until the fade completes and the state becomes
// OUT_SCREEN. actionMainUIAnim therefore marks the start of the movement and MAINUI_ANI_OVER its
// end.
void MainUIView::hide() {
    for (std::size_t i = 0; i < kSlideGroups.size(); ++i) {
        if (groupAnims[i])
            groupAnims[i]->hide(kSlideGroups[i].direction, kSlideGroups[i].speed, true, kSlideSeconds);
    }
    MainUIAddtionType::mainUIState = MainUIState::MOVING_OUT;
    hideFade_ = FadeScreen(*this, 0, [] {
        MainUIAddtionType::isShow = false;
        MainUIAddtionType::mainUIState = MainUIState::OUT_SCREEN;
        NotifyFacade(NotificationConstant::MAINUI_ANI_OVER, false);
    });
    if (actionMainUIAnim) actionMainUIAnim(false);
}

// The counterpart of hide: the groups return to their recorded start places and the screen fades
// from 0 to 1. It does nothing before _initFinish, also when moveUp calls it directly.
void MainUIView::resetView() {
    if (!_initFinish) return;
    for (const auto& anim : groupAnims) {
        if (anim) anim->reset(true);
    }
    MainUIAddtionType::mainUIState = MainUIState::MOVING_IN;
    // Set to 0 explicitly so that the fade covers its whole range even if the screen was visible
    // or partly faded.
    canvasGroup().alpha = 0;
    host::Handle<MainUIView> self{this};
    showFade_ = FadeScreen(*this, 1, [self] {
        // Here the notification goes out before isShow and the state change, the reverse of hide:
        // a receiver that runs at once still reads MOVING_IN.
        NotifyFacade(NotificationConstant::MAINUI_ANI_OVER, true);
        MainUIAddtionType::isShow = true;
        MainUIAddtionType::mainUIState = MainUIState::IN_SCREEN;
        // The view is tested only after the statics are written: they are shared and have to be
        // brought up to date even if the view is gone.
        if (!self || !self->btnFriend) return;
        // The shown place is measured from the screen's centre, as in a bar that spans the
        // screen; this bar is a strip along the bottom, so the place is taken in the HUD's frame
        // (as an anchored position in the strip it lay below the screen's bottom edge).
        const auto* hud = self->GetGameObject().GetComponent<host::RectTransform>();
        if (!hud) return;
        host::Transform& button = self->btnFriend->GetTransform();
        // With the HUD rect's centre at (0, 0) the local point is (202, -270), which
        // TransformPoint carries into world space. The button keeps its own depth, since only x
        // and y are taken from the result.
        const glm::vec3 at =
            self->GetTransform().TransformPoint(glm::vec3(hud->LocalRect().center() + kFriendShownAt, 0));
        button.SetPosition({at.x, at.y, button.Position().z});
    });
    if (actionMainUIAnim) actionMainUIAnim(true);
}

void MainUIView::moveUp(bool isMoveUp) {
    if (isMoveUp) {
        hide();
    } else {
        resetView();
    }
}

// Sets the alpha at once, without a tween. isShow and mainUIState are untouched, so a transparent
// HUD still counts as shown.
void MainUIView::showTransparent(bool isTransparent) { canvasGroup().alpha = isTransparent ? 0.0f : 1.0f; }

// The division is done in float: 50 of 200 fills the bar to 0.25, where whole numbers would give
// 0. The label shows the raw numbers even if the maximum is 0.
void MainUIView::showExp(int exp, int expMax) {
    // No level table row gives no maximum: an empty bar rather than a NaN.
    if (sliderExp)
        sliderExp->SetValue(expMax != 0 ? static_cast<float>(exp) / static_cast<float>(expMax) : 0.0f);
    if (txtExp) txtExp->text = std::to_string(exp) + "/" + std::to_string(expMax);
}

// Turns the toggle's background and returns whether the skill area should be visible next: false
// if it is visible now, true otherwise. The area itself is not switched here and the state stays
// IN_ANIMATION, so both are left to the caller.
bool MainUIView::showSkillArea() {
    host::GameObject* skillArea = Child(MainUIAddtionType::RIGHT_BOTTOM);
    const bool skillShown = skillArea && skillArea->ActiveInHierarchy();
    MainUIAddtionType::mainUIRightBottomToggleState = MainUIRightBottomToggleState::IN_ANIMATION;
    host::GameObject* toggle = ObjectOf(btnToggleSkillArea);
    host::GameObject* background = toggle ? toggle->FindChild("BG") : nullptr;
    host::GameObject* redPoint = toggle ? toggle->FindChild("2/RedPoint") : nullptr;
    // Ends a turn still under way from a quick second press; otherwise two tweens would drive the
    // same rotation.
    toggleTurn_.Kill();
    if (skillShown) {
        SetShown(redPoint, false);
        if (background) {
            // Put back to 0 first, so the half turn starts from the same angle even if the
            // previous turn was cut short.
            background->GetTransform().SetLocalEulerAngles({0, 0, 0});
            toggleTurn_ = host::TweenManager::Instance().Start(
                host::Tweens::Rotate(background->GetTransform(), {0, 0, 180}, kSlideSeconds));
        }
        return false;
    }
    // The red point waits for the turn to complete, and by then it may be destroyed, hence the
    // handle. Without a background there is no turn to wait for, and it appears at once.
    host::Handle<host::GameObject> red{redPoint};
    if (background) {
        auto turn = host::Tweens::Rotate(background->GetTransform(), {0, 0, 0}, kSlideSeconds);
        turn->OnComplete([red] {
            if (red) red->SetActive(true);
        });
        toggleTurn_ = host::TweenManager::Instance().Start(std::move(turn));
    } else {
        SetShown(redPoint, true);
    }
    return true;
}

// Acts only while the skill area is visible, so repeated calls do not turn the toggle back and
// forth.
void MainUIView::showGrowthArea() {
    host::GameObject* skillArea = Child(MainUIAddtionType::RIGHT_BOTTOM);
    if (skillArea && skillArea->ActiveInHierarchy()) showSkillArea();
}

void MainUIView::showToggleSkillAreaBtn(bool value) { SetShown(ObjectOf(btnToggleSkillArea), value); }

void MainUIView::showEntry(bool value) {
    SetShown(ObjectOf(btnBagpack), value);
    SetShown(ObjectOf(btnToggleSkillArea), value);
}

void MainUIView::showFriend(bool value) { SetShown(ObjectOf(btnFriend), value); }

// The breathing animation is created on the first call and reused from then on: showing restarts
// it, hiding pauses it. The position is applied in both cases, so a hiding caller has to pass a
// sensible one too.
void MainUIView::showTempBag(bool value, const glm::vec2& pos) {
    host::GameObject* button = ObjectOf(btnTempBag);
    if (!button) return;
    if (!teampBagAnimSeq)
        teampBagAnimSeq = SceneObjectUtil::createBreathAnim(button->GetTransform(), 0.95f, 0.5f);
    button->SetActive(value);
    if (value) {
        teampBagAnimSeq.Restart();
    } else {
        teampBagAnimSeq.Pause();
    }
    if (auto* rect = button->GetComponent<host::RectTransform>()) rect->SetAnchoredPosition(pos);
}

// The texts are written even when the item is being hidden, so the empty strings CountTime passes
// then clear the old name and time.
void MainUIView::showExamItem(bool value, const std::string& name, const std::string& time) {
    host::GameObject* item = ObjectOf(btnExam);
    if (!item) return;
    item->SetActive(value);
    SetText(item, "Name", name);
    SetText(item, "Des", "前往" + name + "答题");
    SetText(item, "Cond", time);
}

// Any running count is stopped first; otherwise two routines would both advance curParkourTime and
// the clock would run at double speed. Hiding the item ends after that stop, so nothing goes on
// counting behind it.
void MainUIView::ShowParkourItem(bool value, const std::string& name, int time) {
    if (parkourStep_) {
        StopCoroutine(parkourStep_);
        parkourStep_ = {};
    }
    host::GameObject* item = ObjectOf(btnParkour);
    SetShown(item, value);
    const GameSystemPo* row = StaticDataManager::Instance().GetStaticData<GameSystemPo>(kParkourActivity);
    // Without the activity's table row the item is still shown or hidden, but its texts stay as
    // they were and no count starts.
    if (!row) return;
    if (txtParkourName) txtParkourName->text = row->name;
    if (txtParkourDes)
        txtParkourDes->SetMarkup(host::Markup::Own(
            TextFormat::FormatPositional(LocalizationText::GetText("Parkour_xbd"), {name})));
    if (txtParkourTip) txtParkourTip->SetMarkup(host::Markup::Own(LocalizationText::GetText("Parkour_ys")));
    if (!value) return;
    curParkourTime = time;
    ShowParkourTime();
    // On an inactive HUD no count is started: the given time stands still until the next call made
    // while the HUD is active.
    if (GetGameObject().ActiveInHierarchy())
        parkourStep_ = StartCoroutine(ParkourCount(host::Handle<MainUIView>{this}));
}

void MainUIView::ShowParkourTime() {
    if (txtParkourCond) txtParkourCond->text = ParkourTime(curParkourTime);
}

// Counts upwards and has no end of its own; ShowParkourItem stops it through parkourStep_. The
// handle is tested again after the wait because the view may go during that second.
host::Task MainUIView::ParkourCount(host::Handle<MainUIView> self) {
    while (self) {
        co_await host::WaitForSeconds{1};
        if (!self) co_return;
        self->ShowParkourTime();
        ++self->curParkourTime;
    }
}

// A genre without a school row leaves its button as it was, including the icon and name of an
// earlier genre. An icon that cannot be loaded keeps the old sprite, while the name is still set.
void MainUIView::showGenreInfo(int leftGenre, int rightGenre) {
    StaticDataManager& tables = StaticDataManager::Instance();
    const std::pair<host::Button*, int> buttons[] = {{btnGenre1.Get(), leftGenre},
                                                     {btnGenre2.Get(), rightGenre}};
    for (const auto& [button, genre] : buttons) {
        const SchoolPo* school = tables.GetStaticData<SchoolPo>(genre);
        if (!button || !school) continue;
        host::GameObject* object = &button->GetGameObject();
        if (auto* icon = ComponentAt<host::Image>(object, "Icon")) {
            if (auto sprite =
                    SpriteLoader::LoadSprite(kSkillAtlas, "sect_icon_" + std::to_string(school->id)))
                icon->sprite = *sprite;
        }
        SetText(object, "TxtName", school->name);
    }
}

// If the current genre is neither of the two, both marks stay unchanged, but the icon on the
// opening button still follows the current genre.
void MainUIView::toggleGenre(int currentGenre, int leftGenre, int rightGenre) {
    const auto mark = [](host::Button* button, bool chosen) {
        if (!button) return;
        host::GameObject* object = &button->GetGameObject();
        if (auto* image = object->GetComponent<host::Image>()) {
            if (auto sprite =
                    SpriteLoader::LoadSprite(kMainAtlas, chosen ? "switch_choosed" : "switch_un_choosed"))
                image->sprite = *sprite;
        }
        if (auto* name = ComponentAt<host::Text>(object, "TxtName"))
            name->color = chosen ? kChosenColour : kUnchosenColour;
    };
    if (currentGenre == leftGenre) {
        mark(btnGenre1.Get(), true);
        mark(btnGenre2.Get(), false);
    } else if (currentGenre == rightGenre) {
        mark(btnGenre1.Get(), false);
        mark(btnGenre2.Get(), true);
    }
    if (auto sprite = SpriteLoader::LoadSprite(kSkillAtlas, "sect_icon_" + std::to_string(currentGenre))) {
        if (auto* image = ComponentAt<host::Image>(ObjectOf(btnOpenGenre), "Image")) image->sprite = *sprite;
    }
}

// The first button's own flag stands for both, which works because showGenreBtn switches them
// together. A missing first button counts as hidden.
void MainUIView::toggleGenreState() {
    host::GameObject* first = ObjectOf(btnGenre1);
    showGenreBtn(!(first && first->ActiveSelf()));
}

void MainUIView::showGenreBtn(bool value) {
    SetShown(ObjectOf(btnGenre1), value);
    SetShown(ObjectOf(btnGenre2), value);
}

void MainUIView::showOpenGenreBtn(bool value) { SetShown(ObjectOf(btnOpenGenre), value); }

// Hides the genre buttons when the touch lands elsewhere. The opening button's text is left out as
// well: if the same press also toggles the buttons, hiding them first would make toggleGenreState
// show them again.
void MainUIView::PointerPressedOverPropTip(const glm::vec2& screenPoint) {
    host::GameObject* openText =
        ObjectOf(btnOpenGenre) ? btnOpenGenre->GetGameObject().FindChild("Text") : nullptr;
    if (ScreenPointIn(ObjectOf(btnGenre1), screenPoint) || ScreenPointIn(ObjectOf(btnGenre2), screenPoint) ||
        ScreenPointIn(openText, screenPoint))
        return;
    showGenreBtn(false);
}

// Keeps the view button above the genre opener, at a larger distance while the opener is visible.
// With the opener at y 100 the button goes to 160, or to 110 when the opener is hidden. These are
// world positions, and z is forced to 0.
void MainUIView::setAdjustViewPos() {
    if (!btnAdjustView || !btnOpenGenre) return;
    host::Transform& adjust = btnAdjustView->GetTransform();
    const host::GameObject& open = btnOpenGenre->GetGameObject();
    const float above = open.ActiveInHierarchy() ? 60.0f : 10.0f;
    adjust.SetPosition({adjust.Position().x, open.GetTransform().Position().y + above, 0});
}

// The delay outlives this call and possibly the view, so the view and the chat bar are looked up
// when it fires, not now.
void MainUIView::setChatBGHeightDelay() {
    host::Handle<MainUIView> self{this};
    StartOnKit(RenderTextureKit::DoDelayAction(
        [self] {
            if (!self) return;
            host::GameObject* centerBottom = self->Child("CenterBottom");
            if (auto* bar = centerBottom ? centerBottom->GetComponent<MainUIChatBarView>() : nullptr)
                bar->setChatBGWhileInActive();
        },
        static_cast<float>(kChatBGDelay)));
}

void MainUIView::showRedPoint(const std::string& path, bool value) { SetShown(Child(path), value); }

void MainUIView::showBackpackRedPoint(bool value) {
    if (host::GameObject* bag = ObjectOf(btnBagpack)) SetShown(bag->FindChild("RedPoint"), value);
}

void MainUIView::showFriendRedPoint(bool value) {
    if (host::GameObject* friends = ObjectOf(btnFriend)) SetShown(friends->FindChild("RedPoint"), value);
}

bool MainUIView::isAddtionActive(const std::string& addtion) const {
    const host::GameObject* child = Child(addtion);
    return child && child->ActiveInHierarchy();
}

void MainUIView::showMask(bool value) { SetShown(uiMask.Get(), value); }

void MainUIView::setBossInfoBarState(bool value) { SetShown(bossInfoBar.Get(), value); }

void MainUIView::resetRightTopEntryView() {
    host::GameObject* entries = Child("OtherEntrysPrefab");
    if (auto* view = entries ? entries->GetComponent<MainUIRightTopEntrysView>() : nullptr)
        view->sortBtnsByState();
}

// Either of the joystick's two background areas counts as a hit.
bool MainUIView::touchInThumb(const glm::vec2& screenPoint) const {
    return ScreenPointIn(joyStickBG, screenPoint) || ScreenPointIn(joyStickBG1, screenPoint);
}

bool MainUIView::touchInSkill(const glm::vec2& screenPoint) const {
    return ScreenPointIn(rightBottomArea, screenPoint);
}

// Starts nothing on an inactive HUD; OnEnable calls it again on the next activation.
void MainUIView::CountTimer() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    countRoutine_ = StartCoroutine(CountTime(host::Handle<MainUIView>{this}));
}

// Refreshes the examination item once a second for as long as the view lives, the first time one
// second after the start.
host::Task MainUIView::CountTime(host::Handle<MainUIView> self) {
    // The activity's state is taken once per run: an opening during this activation is not seen.
    const QOVActivityProxy* activities = QOVActivityProxy::Current();
    // Without an activity model the activity counts as closed for this whole run.
    const bool activityOpen = activities && activities->activityInOpenTime(kExamActivity);
    co_await host::WaitForSeconds{1};
    while (self) {
        const ImperialExaminationProxy* exam = ImperialExaminationProxy::Current();
        const ExaminationVo retrial = exam ? exam->retrialData : ExaminationVo{};

        // With a length of 0 the item is left exactly as it is, neither shown nor hidden.
        if (retrial.length > 0) {
            if (retrial.isEnd || !activityOpen) {
                self->showExamItem(false, "", "");
            } else {
                const NewMonsterPo* npc =
                    StaticDataManager::Instance().GetStaticData<NewMonsterPo>(retrial.npcId);
                // The fraction of the server time is cut off before subtracting: at 1075.8 with a
                // stage time of 1000, the item shows 75 seconds elapsed.
                const auto now = static_cast<std::int64_t>(std::trunc(GameApp::serverSecond.load()));
                self->showExamItem(true, npc ? npc->name : std::string(),
                                   StringUtil::parseLongToTimeStr(now - retrial.stageTime));
            }
        }
        co_await host::WaitForSeconds{1};
    }
}
