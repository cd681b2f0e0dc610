#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/PhoneInforProxy.h"
#include "features/companions/model/TovanVO.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "host/widgets/WidgetEvent.h"
#include "ui/view/ExBehaviour.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host
class BtnShrinkTrigger;
class BuffView;

// The top-left widget of the HUD: portrait, camp, name, level, power, health, buffs, PK mode and the device
// strip, with the companion, grow-up, level and hide-the-HUD buttons. It sits on the HUD's "LeftTop" and
// finds its children once, when it is first woken with them in place.
class MainUIRoleInforView : public ExBehaviour {
public:
    using OnStateChangeHandler = host::WidgetEvent<bool>;
    enum class ePkModeType : std::int32_t { PK_PEACE = 0, PK_KILL = 1 };

    static constexpr const char* kType = "MainUIRoleInforView";
    static constexpr const char* kAtlasMainUI = "SpriteSheet/main_ui";
    static constexpr const char* kAtlasIcon = "SpriteSheet/icon";
    static constexpr const char* kShowUIPath = "UI/MainUI/BtnShowUI";
    static constexpr const char* kShowUIName = "BtnShowUI";
    static constexpr float kBatteryWidth = 29;
    static constexpr float kNameWidthLimit = 160;
    static constexpr std::uint32_t kHiddenCullingMask = 0x20;
    static constexpr std::uint32_t kShownCullingMask = 0x40020;
    static constexpr int kPeriodFrames = 10;
    static constexpr int kLevelLimitParam = 421;

    host::Handle<host::Image> imgFaction;
    host::Handle<host::Image> imgAvatar;
    host::Handle<host::Text> lbName;
    host::Handle<host::Image> imgHP;
    host::Handle<host::Button> btnRoleHead;
    host::Handle<host::Button> btnMode;
    host::Handle<host::GameObject> goPeace;
    host::Handle<host::GameObject> goKill;
    host::Handle<host::Image> imgBattery;
    host::Handle<host::Text> txtTime;
    host::Handle<host::GameObject> tranSignalRoot;
    host::Handle<host::Button> btnPet;
    host::Handle<host::Image> imgRedPetPoint;
    host::Handle<host::Button> btnGrowup;
    host::Handle<host::Button> btnLevelUp;
    host::Handle<host::Button> btnLevelLimit;
    host::Handle<host::GameObject> growupTeXiao;
    host::Handle<host::GameObject> layoutGroup;
    host::Handle<host::Button> btnSkill;
    host::Handle<host::Button> btnGem;
    host::Handle<host::Button> btnTovanUpLevel;
    host::Handle<host::Button> btnTovanCulture;
    host::Handle<host::Button> btnTovanDev;
    host::Handle<host::GameObject> GrowupBak;
    host::Handle<host::Image> GrowupBakImage;
    host::Handle<BuffView> buffView;
    host::Handle<host::Button> gmBtn;
    OnStateChangeHandler onStateChangeHandler;
    host::Handle<host::GameObject> gb_dead;
    host::Handle<host::Text> txt_deadTime;
    host::Handle<host::GameObject> lvRoot;
    host::Handle<host::Image> LvBg;
    host::Handle<host::GameObject> numRoot;
    host::Handle<host::Text> txtLv;
    host::Handle<host::Button> btnHideUI;
    host::Handle<BtnShrinkTrigger> btnSelf;
    host::Handle<host::Text> txtPing;
    bool HasAutoOpenLimitMsgBox = false;
    bool isUIHide = false;

    // Lets the HUD template build this view on its "LeftTop".
    static void RegisterComponent();

    // Finds the children and prepares the buttons, once; the mediator calls it when it binds the
    // view, in case the view was woken before its children were built.
    void Create();

    void showHP(float cur, float max);
    void setBloodBarState(bool value);
    void showName(const std::string& name);
    void showAvatar(int clan, int gender);
    static std::optional<std::string> getHeadPic(int clan);
    void showFaction(int faction);
    void setLv(int lv);
    void setBattlePower(std::int64_t battlePower);
    void showBattery(int value);
    void showSignal(PhoneInforProxy::Signal signal);
    void showPKMode(ePkModeType mode);
    void showtime(std::int64_t time);
    void showRoleBG(bool value);
    // The latency text of a round trip in milliseconds.
    void showPing(float ping);
    static std::string PingText(float ping);

    // Role widget buttons (MainUIRoleInforViewButtons.cpp).
    void showPet(const std::optional<TovanVO>& vo, int lv, bool isOpen);
    void showPetHP(float rate);
    void showPowerUpBtn(bool value);
    void showGrowUpEffect(bool value);
    void setBtnLevelUp(bool value);
    void OpenLevelLimitMsgBox();
    void hideUI();
    void showUI();
    bool getUIHide() const { return isUIHide; }
    // The grow-up list: hides everything of it, shows it folded with the handlers of a reason list,
    // and toggles it open or folded.
    void hideGrowUp();
    void showGrowUp(const std::vector<std::int32_t>& reasons);
    void toggleGrowUpList(const std::vector<std::int32_t>& reasons);
    void foldGrowUpList();
    // Every tenth frame: the companion's revive mark and the first-days level cap.
    void updateReviveMark();
    void checkServerDay();
    // The message of the level-limit reminder for a server day; none when the caps are missing.
    static std::optional<std::string> LevelLimitMessage(int serverDay);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    host::Task Clock(std::int64_t time);
    void FindChildren();
    void PrepareShowUIButton();
    void LoadGrowUpEffect();
    host::GameObject* Child(const std::string& path) const;
    bool created_ = false;
};
