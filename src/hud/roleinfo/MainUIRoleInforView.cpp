/*
 * Shows the player's own state on the main HUD: name, portrait, level, health, power, clock, ping,
 * battery and signal. Create runs once, finds the child widgets by path and keeps handles to them;
 * the show and set methods then write through those handles and skip a widget that is not there.
 * The clock is a coroutine that showtime restarts, while Update refreshes the ping, the revive
 * mark and the day check at a fixed interval of frames.
 */
#include "hud/roleinfo/MainUIRoleInforView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "base/log/DebugUtil.h"
#include "base/sprite/SpriteLoader.h"
#include "core/clock/GameApp.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/screens/buffs/BuffView.h"
#include "ui/effects/NumberAtlasUtility.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/screen/ScreenFor.h"
#include "util/kit/KitLite.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/string/StringUtil.h"
#include "util/time/ShowTimeUtil.h"

namespace {

// A missing child and a child without the component both give an empty handle, so callers test
// only the handle.
template <class T>
host::Handle<T> ComponentAt(const host::GameObject& root, const std::string& path) {
    host::GameObject* child = root.FindChild(path);
    return child ? host::Handle<T>(child->GetComponent<T>()) : host::Handle<T>();
}

host::Handle<host::GameObject> ObjectAt(const host::GameObject& root, const std::string& path) {
    return host::Handle<host::GameObject>(root.FindChild(path));
}

template <class T>
void SetActive(const host::Handle<T>& handle, bool active) {
    if (T* live = handle.Get()) {
        // A game object is switched directly; for a component it is the object it sits on that is
        // switched, not the component alone.
        if constexpr (std::is_same_v<T, host::GameObject>)
            live->SetActive(active);
        else
            live->GetGameObject().SetActive(active);
    }
}

// Single precision in the general form: plain digits below ten million.
std::string FloatText(float value) {
    char buffer[32];
    // Seven significant digits: 1234567 prints in full, while 12345678 turns into 1.234568e+07,
    // whose e is made a capital below.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    std::string text = buffer;
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

// The first `count` characters of a UTF-8 text, and how many it holds.
std::size_t CodePoints(const std::string& text) {
    // In UTF-8 each byte after a character's first has the top bits 10, so counting the other
    // bytes counts characters. A three-byte Chinese character counts as one.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string FirstCodePoints(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Cuts where the character after the last wanted one begins, so a multi-byte character
            // is not split. A text with no more than count characters comes back whole.
            if (seen == count) return text.substr(0, i);
            ++seen;
        }
    }
    return text;
}

}  // namespace

void MainUIRoleInforView::RegisterComponent() {
    // Lets a template that names kType create this component. The JSON settings passed along are
    // not read.
    host::Template::RegisterComponent(kType, [](host::GameObject& object, const nlohmann::json&) {
        object.AddComponent<MainUIRoleInforView>();
    });
}

host::GameObject* MainUIRoleInforView::Child(const std::string& path) const {
    return GetGameObject().FindChild(path);
}

void MainUIRoleInforView::Awake() {
    // A template wakes its components before it builds their children; the binding creates the
    // view then.
    if (Child("Infor")) Create();
}

void MainUIRoleInforView::Create() {
    // Awake and Start both lead here, so later calls must do nothing, or the button would be bound
    // a second time.
    if (created_) return;
    created_ = true;
    // Has to come first, as the steps below work on the handles it fills.
    FindChildren();
    SetActive(gmBtn, true);
    LoadGrowUpEffect();
    SetActive(GrowupBak, false);
    SetActive(btnGrowup, false);
    SetActive(btnSkill, false);
    SetActive(btnGem, false);
    BindButton(btnHideUI, host::Handle<MainUIRoleInforView>(this), &MainUIRoleInforView::hideUI);
    PrepareShowUIButton();
    if (DebugUtil::isDebug)
        if (host::GameObject* fps = Child("TxtFPS")) fps->SetActive(true);
    // Woken before its children, the clock had no text to write yet.
    if (IsActiveAndEnabled()) showtime(GameApp::getServerTime());
}

void MainUIRoleInforView::FindChildren() {
    const host::GameObject& root = GetGameObject();
    imgFaction = ComponentAt<host::Image>(root, "Infor/Head/Faction");
    imgAvatar = ComponentAt<host::Image>(root, "Infor/Head/HeadBG/BtnHead");
    lbName = ComponentAt<host::Text>(root, "LbName");
    imgHP = ComponentAt<host::Image>(root, "Infor/HPBG/Value");
    btnRoleHead = ComponentAt<host::Button>(root, "Infor/Head/HeadBG");
    btnMode = ComponentAt<host::Button>(root, "PhoneInforBG/BtnMode");
    goPeace = ObjectAt(root, "PhoneInforBG/BtnMode/peace");
    goKill = ObjectAt(root, "PhoneInforBG/BtnMode/kill");
    imgBattery = ComponentAt<host::Image>(root, "PhoneInforBG/BatteryBG/ImgBattery");
    txtTime = ComponentAt<host::Text>(root, "TxtTime");
    tranSignalRoot = ObjectAt(root, "PhoneInforBG/SignalRoot");
    btnPet = ComponentAt<host::Button>(root, "topBtnLayout/BtnPet");
    imgRedPetPoint = ComponentAt<host::Image>(root, "topBtnLayout/BtnPet/RedPoint");
    btnGrowup = ComponentAt<host::Button>(root, "topBtnLayout/BtnGrowUp");
    btnLevelUp = ComponentAt<host::Button>(root, "btnLayout/BtnLevelUp");
    btnLevelLimit = ComponentAt<host::Button>(root, "btnLayout/BtnLevelLimit");
    layoutGroup = ObjectAt(root, "topBtnLayout/BtnGrowUp/layoutGroup");
    btnSkill = ComponentAt<host::Button>(root, "topBtnLayout/BtnGrowUp/layoutGroup/skillBtn");
    btnGem = ComponentAt<host::Button>(root, "topBtnLayout/BtnGrowUp/layoutGroup/gemBtn");
    btnTovanUpLevel = ComponentAt<host::Button>(root, "topBtnLayout/BtnGrowUp/layoutGroup/tovanUplevel");
    btnTovanCulture = ComponentAt<host::Button>(root, "topBtnLayout/BtnGrowUp/layoutGroup/tovanCulture");
    btnTovanDev = ComponentAt<host::Button>(root, "topBtnLayout/BtnGrowUp/layoutGroup/tovanDev");
    GrowupBak = ObjectAt(root, "topBtnLayout/BtnGrowUp/bak");
    GrowupBakImage = ComponentAt<host::Image>(root, "topBtnLayout/BtnGrowUp/bak/Bak");
    // Added when the object lacks it, so the buff view exists wherever the path does. The trigger
    // on "Infor" below is handled the same way.
    if (host::GameObject* buffs = root.FindChild("Infor/BuffRoot"))
        buffView = &buffs->GetOrAddComponent<BuffView>();
    gmBtn = ComponentAt<host::Button>(root, "PhoneInforBG/GMBtn");
    gb_dead = ObjectAt(root, "topBtnLayout/BtnPet/Dead");
    txt_deadTime = ComponentAt<host::Text>(root, "topBtnLayout/BtnPet/Dead/Time");
    // Two different objects are named LVbg: this one lies under HeadBG, the next one directly
    // under Head. setLv changes the sprite of the second.
    lvRoot = ObjectAt(root, "Infor/Head/HeadBG/LVbg");
    LvBg = ComponentAt<host::Image>(root, "Infor/Head/LVbg");
    numRoot = ObjectAt(root, "Infor/Battle");
    txtLv = ComponentAt<host::Text>(root, "Infor/LbLv");
    btnHideUI = ComponentAt<host::Button>(root, "BtnHideUI");
    if (host::GameObject* infor = Child("Infor")) btnSelf = &infor->GetOrAddComponent<BtnShrinkTrigger>();
    txtPing = ComponentAt<host::Text>(root, "TxtPing");
}

void MainUIRoleInforView::Start() {
    // Covers the case where Awake came before the children existed. showPing needs the text handle
    // that this fills.
    Create();
    showPing(GameApp::PING);
}

void MainUIRoleInforView::Update() {
    const host::Engine* engine = host::Engine::Current();
    // Works on the engine's global frame count, so the calls below run once every kPeriodFrames
    // frames. Without an engine nothing is refreshed.
    if (!engine || engine->Time().frameCount % kPeriodFrames != 0) return;
    showPing(GameApp::PING);
    updateReviveMark();
    checkServerDay();
}

void MainUIRoleInforView::OnEnable() {
    // Takes the server time anew, so the clock does not carry on from a count made before the view
    // was hidden.
    showtime(GameApp::getServerTime());
    onStateChangeHandler.Invoke(true);
}

void MainUIRoleInforView::OnDisable() { onStateChangeHandler.Invoke(false); }

void MainUIRoleInforView::showtime(std::int64_t time) {
    // Without this, each call would add another clock writing to the same text. It ends every
    // coroutine of this view, so one added here for another purpose would stop as well.
    StopAllCoroutines();
    if (IsActiveAndEnabled()) StartCoroutine(Clock(time));
}

host::Task MainUIRoleInforView::Clock(std::int64_t time) {
    for (;;) {
        if (host::Text* text = txtTime.Get()) text->text = ShowTimeUtil::buildHourMinByLong(time);
        // The time is in milliseconds and each pass waits one second. The count is kept locally
        // and returns to the server's time when showtime is called with it.
        time += 1000;
        co_await host::WaitForSeconds{1.0};
    }
}

std::string MainUIRoleInforView::PingText(float ping) {
    // The limits belong to the slower band: 199.9 still has the first colour, 200 has the second
    // and 800 the third. The number is cut, not rounded, so 199.9 reads 199ms.
    const char* colour = ping < 200 ? "66E50FFF" : ping < 800 ? "E5C40FFF" : "E50F0FFF";
    const auto whole = static_cast<long long>(std::trunc(ping));
    return std::string("<color=#") + colour + ">" + std::to_string(whole) + "ms</color>";
}

void MainUIRoleInforView::showPing(float ping) {
    if (host::Text* text = txtPing.Get()) text->text = PingText(ping);
}

void MainUIRoleInforView::showHP(float cur, float max) {
    // The bar takes a fraction, so 750 of 1000 fills 0.75 of it. The label below gets the two
    // numbers themselves.
    if (host::Image* bar = imgHP.Get()) bar->fillAmount = cur / max;
    if (host::GameObject* label = Child("Infor/LbHP"))
        if (auto* text = label->GetComponent<host::Text>())
            text->text = FloatText(cur) + "/" + FloatText(max);
}

void MainUIRoleInforView::setBloodBarState(bool value) {
    if (host::GameObject* label = Child("Infor/LbHP")) label->SetActive(value);
}

void MainUIRoleInforView::showName(const std::string& name) {
    host::Text* text = lbName.Get();
    if (!text) return;
    text->text = name;
    const float width = StringUtil::calTextWidth(StringUtil::buildOriginalString(name), "",
                                                 static_cast<int>(text->fontSize), 0);
    // Both conditions must hold. A wide name of 12 characters is cut to its first 9, while a wide
    // name of 9 stays whole. The width is measured on the text from buildOriginalString, the
    // characters are counted in the name as given.
    if (width > kNameWidthLimit && CodePoints(name) >= 10) text->text = FirstCodePoints(name, 9);
}

std::optional<std::string> MainUIRoleInforView::getHeadPic(int clan) {
    // Clans 1 to 3 share one picture. An unknown clan gives no name, and showAvatar then keeps the
    // portrait it has.
    switch (clan) {
        case 1:
        case 2:
        case 3:
            return "new_head_xueshan";
        case 4:
            return "new_head_shaolin";
        case 5:
            return "new_head_emei";
        case 6:
            return "new_head_wudu";
        default:
            return std::nullopt;
    }
}

void MainUIRoleInforView::showAvatar(int clan, int) {
    const std::optional<std::string> name = getHeadPic(clan);
    if (!name) return;
    const std::optional<host::Sprite> sprite = SpriteLoader::LoadSprite(kAtlasMainUI, *name);
    host::Image* avatar = imgAvatar.Get();
    // Nothing is touched until both the sprite and the image are there, so a failed load leaves
    // the earlier portrait. The image is enabled only after it has its sprite.
    if (!sprite || !avatar) return;
    avatar->sprite = *sprite;
    avatar->SetEnabled(true);
}

void MainUIRoleInforView::showFaction(int faction) {
    host::Image* badge = imgFaction.Get();
    if (!badge) return;
    const char* sprite = faction == 1   ? "FactionSmallCentral"
                         : faction == 2 ? "FactionSmallWestern"
                                        : nullptr;
    // Only factions 1 and 2 have a badge; any other value hides it, and a later valid one shows it
    // again.
    badge->GetGameObject().SetActive(sprite != nullptr);
    if (!sprite) return;
    if (auto loaded = SpriteLoader::LoadSprite(kAtlasMainUI, sprite)) badge->sprite = *loaded;
}

void MainUIRoleInforView::setLv(int lv) {
    // Text and background are handled separately, so a missing background does not keep the level
    // from being written.
    if (host::Text* text = txtLv.Get()) text->text = KitLite::GetLevelString(lv, false);
    host::Image* background = LvBg.Get();
    if (!background) return;
    const char* sprite = KitLite::IsLevelOver(lv) ? "levelcbg" : "PetLvAndHealthPointBG";
    // Sprites carry no pixels here, so their native size leaves the rect as it is.
    if (auto loaded = KitLite::GetPicByAtlas(kAtlasMainUI, sprite)) background->sprite = *loaded;
}

void MainUIRoleInforView::setBattlePower(std::int64_t battlePower) {
    host::GameObject* root = numRoot.Get();
    if (!root) return;
    // The digit row takes an unsigned 32-bit number, so 5000000000 shows as 4294967295 and a
    // negative power as 0.
    const std::int64_t clamped =
        std::clamp<std::int64_t>(battlePower, 0, std::numeric_limits<std::uint32_t>::max());
    host::GameObject& number = NumberAtlasUtility::GetAssembledNumber(
        kAtlasMainUI, {}, "power_", static_cast<std::uint32_t>(clamped), -2);
    // Old digits go before the new number is attached, since this call empties the whole root.
    SceneObjectUtil::removeAllChild(root);
    number.SetParent(root, false);
    auto& rect = number.GetOrAddComponent<host::RectTransform>();
    // Anchored to the right middle of the root with the pivot on its own left edge, so the number
    // begins at the root's right edge and extends to the right.
    rect.SetAnchorMin({1, 0.5f});
    rect.SetAnchorMax({1, 0.5f});
    rect.SetPivot({0, 0.5f});
    if (auto* row = number.GetComponent<host::HorizontalLayoutGroup>()) row->SetSpacing(-5);
    rect.SetAnchoredPosition({0, 0});
}

void MainUIRoleInforView::showBattery(int value) {
    host::Image* bar = imgBattery.Get();
    if (!bar) return;
    // The value is a percentage: 50 makes the bar half of kBatteryWidth. The height is passed
    // through unchanged.
    if (auto* rect = bar->GetGameObject().GetComponent<host::RectTransform>())
        rect->SetSizeDelta({static_cast<float>(value) / 100.0f * kBatteryWidth, rect->SizeDelta().y});
}

void MainUIRoleInforView::showSignal(PhoneInforProxy::Signal signal) {
    host::GameObject* root = tranSignalRoot.Get();
    if (!root) return;
    // How many bars are lit, counted from the child named "1": Medium gives 2, so "1" and "2" are
    // on and "3" is off. A signal outside the listed ones returns early and leaves the bars as
    // they were.
    int shown = 0;
    switch (signal) {
        case PhoneInforProxy::Signal::NONE:
            shown = 0;
            break;
        case PhoneInforProxy::Signal::LOW:
            shown = 1;
            break;
        case PhoneInforProxy::Signal::Medium:
            shown = 2;
            break;
        case PhoneInforProxy::Signal::GOOD:
            shown = 3;
            break;
        default:
            return;
    }
    for (int bar = 1; bar <= 3; ++bar)
        if (host::GameObject* child = root->FindChild(std::to_string(bar))) child->SetActive(bar <= shown);
}

void MainUIRoleInforView::showPKMode(ePkModeType mode) {
    // One of the two marks is on at a time, and every mode other than PK_KILL counts as peace.
    const bool kill = mode == ePkModeType::PK_KILL;
    SetActive(goKill, kill);
    SetActive(goPeace, !kill);
}

void MainUIRoleInforView::showRoleBG(bool value) {
    // Not kept as a handle but looked up on each call; without the frame the call has no effect.
    if (host::GameObject* frame = Child("Infor/ChooseBG")) frame->SetActive(value);
}
