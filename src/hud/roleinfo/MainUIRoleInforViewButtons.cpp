// The role widget's buttons: the companion, the grow-up list, the level-limit reminder and hiding the
// whole HUD.
#include <cmath>
#include <stdexcept>
#include <string>

#include "assets/AssetBundleManager.h"
#include "assets/ResourcesMgr.h"
#include "base/sprite/SpriteLoader.h"
#include "base/text/IntegerText.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/HeroPo.h"
#include "core/records/SystemParamPo.h"
#include "host/bundle/Bundle.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "hud/HudSystemOpenSeams.h"
#include "hud/MainUIView.h"
#include "hud/roleinfo/MainUIRoleInforView.h"
#include "hud/roleinfo/RoleInforSeams.h"
#include "role/ExpAddMessage.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "util/string/StringUtil.h"

namespace {

// LoadGrowUpEffect loads the effect by this folder and name, then unloads its bundle by the third
// constant, so the three have to change together.
constexpr const char* kEffectFolder = "Assets/Kelvast/Effect/ui";
constexpr const char* kEffectName = "UI_notice01";
constexpr const char* kEffectBundle = "effect_bundle_ui";
constexpr int kLevelLimitRow = 11;
// The last day with a reminder. No later cap is announced from it, so LevelLimitMessage fills in
// that day's cap alone.
constexpr int kLastLimitDay = 7;

// Accepts null, so the result of a FindChild can be passed straight in and a child the template
// lacks is skipped.
void SetActive(host::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// For a handle to a component this switches the whole game object that carries it, not the
// component. A handle whose target is gone is skipped.
template <class T>
void SetActive(const host::Handle<T>& handle, bool active) {
    if (T* live = handle.Get()) live->GetGameObject().SetActive(active);
}

// A non-template overload wins over the template on an equal match, so handles to game objects
// come here and are switched directly.
void SetActive(const host::Handle<host::GameObject>& handle, bool active) { SetActive(handle.Get(), active); }

template <class T>
bool IsActive(const host::Handle<T>& handle) {
    if (T* live = handle.Get()) {
        if constexpr (std::is_same_v<T, host::GameObject>)
            return live->ActiveSelf();
        else
            return live->GetGameObject().ActiveSelf();
    }
    return false;
}

// Position and size are set separately: an object without a RectTransform is still moved but keeps
// its size.
void SetPlacement(host::GameObject* object, const glm::vec3& position, const glm::vec2& size) {
    if (!object) return;
    object->GetTransform().SetLocalPosition(position);
    if (auto* rect = object->GetComponent<host::RectTransform>()) rect->SetSizeDelta(size);
}

// The caps of the first server days, entry n for day n; none when entry n is missing or no number.
std::optional<int> LevelCap(int day) {
    const SystemParamPo* row =
        StaticDataManager::Instance().GetStaticData<SystemParamPo>(MainUIRoleInforView::kLevelLimitParam);
    if (!row || day < 1) return std::nullopt;
    // With a param of "30|40|50", day 2 reads caps[1] and gives 40, while day 4 is past the three
    // entries and gives none. The day < 1 test above keeps the index from wrapping below zero.
    const std::vector<std::string> caps = StringUtil::Split(row->param, '|');
    if (static_cast<std::size_t>(day) > caps.size()) return std::nullopt;
    return IntegerText::TryParseInt(caps[static_cast<std::size_t>(day) - 1], IntegerText::Form::Strict);
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, because an empty one matches at every
// position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Null when the screen found under that name is not a MainUIView or there is none, so callers test
// it before playing an animation.
MainUIView* HudScreen() { return dynamic_cast<MainUIView*>(UIManager::GetUI(MainUIView::ASSET_NAME)); }

}  // namespace

// Draws one of two states: a companion with full bar, own icon and level, or the entry picture
// with an empty bar and no level. The first needs both isOpen and a record; with either missing
// the second is drawn and lv is ignored.
void MainUIRoleInforView::showPet(const std::optional<TovanVO>& vo, int lv, bool isOpen) {
    host::GameObject* pet = btnPet.Get() ? &btnPet->GetGameObject() : nullptr;
    if (!pet) return;
    SetActive(pet->FindChild("Empty"), false);
    host::GameObject* bar = pet->FindChild("PetBar");
    host::GameObject* portrait = pet->FindChild("Pet");
    host::GameObject* level = Child("topBtnLayout/BtnPet/PetLv");
    host::Image* barImage = bar ? bar->GetComponent<host::Image>() : nullptr;
    host::Image* portraitImage = portrait ? portrait->GetComponent<host::Image>() : nullptr;
    host::Text* levelText = level ? level->GetComponent<host::Text>() : nullptr;
    SetActive(portrait, true);
    if (isOpen && vo) {
        // The bar starts full; showPetHP lowers it when the companion's health is reported. A
        // missing hero row or sprite leaves the portrait with the picture it had.
        if (barImage) barImage->fillAmount = 1;
        if (const HeroPo* row = StaticDataManager::Instance().GetStaticData<HeroPo>(vo->templateId))
            if (auto sprite = SpriteLoader::LoadSprite(kAtlasIcon, row->icon); sprite && portraitImage)
                portraitImage->sprite = *sprite;
        SetActive(level, true);
        if (levelText) levelText->text = std::to_string(lv);
        return;
    }
    if (barImage) barImage->fillAmount = 0;
    if (auto sprite = SpriteLoader::LoadSprite(kAtlasMainUI, "pet_entry"); sprite && portraitImage)
        portraitImage->sprite = *sprite;
    SetActive(level, false);
    if (levelText) levelText->text.clear();
}

// A negative rate, or one that is not a number, fails the comparison and empties the bar.
void MainUIRoleInforView::showPetHP(float rate) {
    host::GameObject* bar = btnPet.Get() ? btnPet->GetGameObject().FindChild("PetBar") : nullptr;
    if (auto* image = bar ? bar->GetComponent<host::Image>() : nullptr)
        image->fillAmount = rate > 0 ? rate : 0;
}

// Shows the remaining seconds over the companion while it waits to revive, and clears the mark
// once no time is reported for it.
void MainUIRoleInforView::updateReviveMark() {
    const std::optional<TovanVO> fighting = RoleInforSeams::FightingTovan();
    if (!fighting) return;
    const std::optional<float> remain = RoleInforSeams::TovanReviveSeconds(fighting->id);
    host::Text* text = txt_deadTime.Get();
    // Read before the mark is switched below, because both log lines depend on the change: one for
    // the mark appearing, one for it going away.
    const bool wasDead = gb_dead.Get() && gb_dead->ActiveSelf();
    if (remain) {
        SetActive(gb_dead, true);
        // The fraction is cut off, so 12.7 shows as 12, and a time already below zero shows as 0.
        // Comparing with the text on screen keeps the log line from repeating within the same
        // second. A mark that appears at 27 is logged at 27, 20, 10 and 0.
        const auto seconds = static_cast<long long>(std::trunc(*remain));
        const std::string shown = std::to_string(seconds < 0 ? 0 : seconds);
        // The player sees the mark appear and then a line every ten seconds, not every frame.
        if (text && (text->text != shown || !wasDead) && (!wasDead || seconds % 10 == 0))
            host::UserLines::Say("hud: " + fighting->name + " revives in " + shown + " s");
        if (text) text->text = shown;
        return;
    }
    if (text) text->text.clear();
    SetActive(gb_dead, false);
    if (wasDead) host::UserLines::Say("hud: " + fighting->name + " fights again");
}

// Switches the button alone. The list and the effect keep their state; hideGrowUp is the call that
// puts all three away.
void MainUIRoleInforView::showPowerUpBtn(bool value) { SetActive(btnGrowup, value); }

void MainUIRoleInforView::showGrowUpEffect(bool value) { SetActive(growupTeXiao, value); }

void MainUIRoleInforView::setBtnLevelUp(bool value) { SetActive(btnLevelUp, value); }

// Loads the glow of the grow-up button and hangs it there switched off. Until the load is done
// growupTeXiao is empty and showGrowUpEffect does nothing.
void MainUIRoleInforView::LoadGrowUpEffect() {
    if (growupTeXiao) return;
    // The load may end after the view is destroyed, so the callback holds a handle and asks it for
    // the view instead of keeping this.
    host::Handle<MainUIRoleInforView> self(this);
    ResourcesMgr::getInstance().loadEffectAsync(kEffectFolder, kEffectName, [self](AssetObject loaded) {
        MainUIRoleInforView* view = self.Get();
        // The effect is tested again here because two loads can be under way at once; the first to
        // arrive is kept and the later one makes no second copy.
        if (!loaded || !view || view->growupTeXiao) return;
        std::shared_ptr<const host::Template> effect;
        try {
            effect = host::Template::Parse(loaded->text);
        } catch (const std::exception&) {
            // An effect that can't be parsed is dropped, and the button works on without a glow.
            return;
        }
        host::GameObject* holder =
            view->btnGrowup ? view->btnGrowup->GetGameObject().FindChild("GrowUpEffect") : nullptr;
        host::GameObject& made = effect->Instantiate(holder);
        made.GetTransform().SetLocalPosition({0, 0, 0});
        if (made.ChildCount() > 0) made.GetChild(0).GetTransform().SetLocalPosition({0, 0, 0});
        // It arrives switched off, whatever was asked for during the load; the next
        // showGrowUpEffect(true) lights it.
        made.SetActive(false);
        view->growupTeXiao = &made;
        AssetBundleManager::UnloadAssetBundle(kEffectBundle, false);
    });
}

void MainUIRoleInforView::hideGrowUp() {
    SetActive(btnGrowup, false);
    foldGrowUpList();
    showGrowUpEffect(false);
}

// Switches off the five entries and their background but leaves the grow-up button, so the list
// can be opened again.
void MainUIRoleInforView::foldGrowUpList() {
    for (const auto* entry : {&btnSkill, &btnGem, &btnTovanUpLevel, &btnTovanCulture, &btnTovanDev})
        SetActive(*entry, false);
    SetActive(GrowupBak, false);
}

// Shows the button with the list still folded and gives each entry its handler. Reasons count from
// 1, so reason r belongs to entries[r - 1]: reason 3 is btnTovanUpLevel, which opens the companion
// screen with tab 0.
void MainUIRoleInforView::showGrowUp(const std::vector<std::int32_t>& reasons) {
    SetActive(btnGrowup, true);
    using Send = void (*)();
    const std::pair<host::Handle<host::Button>*, Send> entries[] = {
        {&btnSkill, [] { NotifyFacade(NotificationConstant::SHOW_SKILLS_UI, std::vector<std::int32_t>{7}); }},
        {&btnGem, [] { NotifyFacade(NotificationConstant::ROLE_ATTRIBUTE_TAB_SHOW, std::int32_t{4}); }},
        {&btnTovanUpLevel,
         [] {
             NotifyFacade(NotificationConstant::OPEN_TOVAN_SOMEONE_TAB,
                          std::vector<std::any>{std::int32_t{0}, {}});
         }},
        {&btnTovanCulture,
         [] {
             NotifyFacade(NotificationConstant::OPEN_TOVAN_SOMEONE_TAB,
                          std::vector<std::any>{std::int32_t{1}, {}});
         }},
        {&btnTovanDev,
         [] {
             NotifyFacade(NotificationConstant::OPEN_TOVAN_SOMEONE_TAB,
                          std::vector<std::any>{std::int32_t{2}, {}});
         }},
    };
    // A later call may bring other reasons. Handlers of the earlier list are taken off all five
    // entries first, so an entry that is no longer named does not keep an old one.
    for (const auto& [entry, send] : entries)
        if (host::Button* button = entry->Get()) button->onClick.RemoveAllListeners();
    const host::Handle<MainUIRoleInforView> self(this);
    for (const std::int32_t reason : reasons) {
        // Anything outside 1 to 5 would index past the table and is skipped.
        if (reason < 1 || reason > 5) continue;
        const auto& [entry, send] = entries[reason - 1];
        BindButton(*entry, self, [send = send](MainUIRoleInforView& view) {
            send();
            view.foldGrowUpList();
        });
    }
    // The lambda keeps its own copy of the reasons, because the click comes long after the
    // caller's list may have changed.
    BindButton(btnGrowup, self, [reasons](MainUIRoleInforView& view) { view.toggleGrowUpList(reasons); });
    showGrowUpEffect(true);
}

// Whether the list is open is read from its background, so GrowupBak has to be switched together
// with the entries, here and in foldGrowUpList.
void MainUIRoleInforView::toggleGrowUpList(const std::vector<std::int32_t>& reasons) {
    if (GrowupBak && GrowupBak->ActiveInHierarchy()) return foldGrowUpList();
    // The order must match the table in showGrowUp, since a reason picks the button here and its
    // handler there.
    const host::Handle<host::Button>* entries[] = {&btnSkill, &btnGem, &btnTovanUpLevel, &btnTovanCulture,
                                                   &btnTovanDev};
    for (const std::int32_t reason : reasons)
        if (reason >= 1 && reason <= 5) SetActive(*entries[reason - 1], true);
    SetActive(GrowupBak, true);
    // The heights grow with the number of reasons: three give a background 165 high and a layout
    // 162 high.
    const auto n = static_cast<float>(reasons.size());
    SetPlacement(GrowupBakImage ? &GrowupBakImage->GetGameObject() : nullptr, {17, 143.5f, 0}, {152, 55 * n});
    SetPlacement(layoutGroup.Get(), {-15.67f, -51.5f, 0}, {100, 54 * n});
}

// Builds the reminder from the caps of the server day. With caps "30|40", day 1 puts 30 for {0}
// and 40 for {1}, while day 2 gives no message because the cap of day 3 is missing.
std::optional<std::string> MainUIRoleInforView::LevelLimitMessage(int serverDay) {
    if (serverDay < 1 || serverDay > kLastLimitDay) return std::nullopt;
    const std::optional<int> today = LevelCap(serverDay);
    if (!today) return std::nullopt;
    if (serverDay == kLastLimitDay) {
        // The table text carries line breaks as a backslash followed by n, and these two
        // characters are turned into a real line break.
        const std::string text = ReplaceAll(LocalizationText::GetText("djxzalert7"), "\\n", "\n");
        return ReplaceAll(text, "{0}", std::to_string(*today));
    }
    const std::optional<int> tomorrow = LevelCap(serverDay + 1);
    if (!tomorrow) return std::nullopt;
    std::string text = ReplaceAll(LocalizationText::GetText("djxzalert6"), "\\n", "\n");
    text = ReplaceAll(text, "{0}", std::to_string(*today));
    return ReplaceAll(text, "{1}", std::to_string(*tomorrow));
}

// Reached from the reminder button and from checkServerDay. On a day without a message no box
// opens.
void MainUIRoleInforView::OpenLevelLimitMsgBox() {
    const std::optional<std::string> message = LevelLimitMessage(Message::ExpAddMessage::ServerDays);
    if (!message) return;
    MessageBox::Show(
        LocalizationText::GetText("Activity_ts"), *message, [] {}, MessageBoxStyleType::OK_CANCLE_SPECIAL_0,
        [] {}, [] {}, 0, "确定", "取消", CanvasLayerOption::Overlay, false, false);
}

void MainUIRoleInforView::checkServerDay() {
    const int day = Message::ExpAddMessage::ServerDays;
    // The button shows up to day 7 and while its function group is on. A day below 1 still shows
    // it, but the return below keeps the box from opening by itself.
    const bool shown = day < 8 && HudSystemOpenSeams::isFunctionGroupNeedShow(kLevelLimitRow);
    SetActive(btnLevelLimit, shown);
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (!role || HasAutoOpenLimitMsgBox || !shown || day < 1) return;
    const std::optional<int> cap = LevelCap(day);
    // The box opens by itself when the level equals the day's cap exactly. The message is tested
    // beforehand so that a day without one does not use up the single automatic opening.
    if (!cap || *cap != role->roleBaseInfo().level || !LevelLimitMessage(day)) return;
    OpenLevelLimitMsgBox();
    HasAutoOpenLimitMsgBox = true;
}

void MainUIRoleInforView::PrepareShowUIButton() {
    host::Canvas* canvas = UIManager::rootCanvas();
    if (!canvas) return;
    host::GameObject& root = canvas->GetGameObject();
    // An earlier view may have left its button under the root, so it is looked up first and bound
    // to this view instead of adding another.
    host::GameObject* button = root.FindChild(kShowUIName);
    // The button outlives this view; a click after the view is gone does nothing.
    host::Handle<MainUIRoleInforView> self(this);
    if (!button) {
        std::shared_ptr<const host::Template> made = host::Resources::Instance().LoadTemplate(kShowUIPath);
        if (!made) return;
        button = &made->Instantiate(&root);
        // hideUI and showUI find the button by this name, as does the lookup above.
        button->SetName(kShowUIName);
    }
    BindButton(&button->GetOrAddComponent<host::Button>(), self, &MainUIRoleInforView::showUI);
    button->SetActive(false);
}

// Hides the interface by fading the layers under the root canvas and narrowing the camera's mask,
// so the layers stay active. Without a canvas or camera nothing changes, isUIHide included.
void MainUIRoleInforView::hideUI() {
    host::Canvas* canvas = UIManager::rootCanvas();
    host::Camera* camera = UIManager::uiCamera();
    if (!canvas || !camera) return;
    // The hidden mask 0x20 keeps bit 5; the shown mask 0x40020 has bits 5 and 18, so hiding drops
    // bit 18.
    camera->cullingMask = kHiddenCullingMask;
    host::GameObject& root = canvas->GetGameObject();
    // The last child of the root is left out, and so is the layer named Overlay, which keeps its
    // alpha.
    for (std::size_t i = 0; i + 1 < root.ChildCount(); ++i) {
        host::GameObject& layer = root.GetChild(i);
        if (layer.Name() == "Overlay") continue;
        layer.GetOrAddComponent<host::CanvasGroup>().alpha = 0;
    }
    // This comes after the loop, which may have faded the button as one of the root's children.
    // The click is enabled again because showUI disables it.
    if (host::GameObject* button = root.FindChild(kShowUIName)) {
        button->GetOrAddComponent<host::CanvasGroup>().alpha = 1;
        if (auto* click = button->GetComponent<host::Button>()) click->SetEnabled(true);
        button->SetActive(true);
    }
    if (MainUIView* screen = HudScreen()) screen->PlayUIHideAni();
    isUIHide = true;
}

// Undoes hideUI. It is reached from the button that PrepareShowUIButton binds and from the
// mediator's key handler, which tests isUIHide first.
void MainUIRoleInforView::showUI() {
    host::Canvas* canvas = UIManager::rootCanvas();
    host::Camera* camera = UIManager::uiCamera();
    if (!canvas || !camera) return;
    camera->cullingMask = kShownCullingMask;
    host::GameObject& root = canvas->GetGameObject();
    for (std::size_t i = 0; i + 1 < root.ChildCount(); ++i) {
        host::GameObject& layer = root.GetChild(i);
        if (layer.Name() == "Overlay") continue;
        layer.GetOrAddComponent<host::CanvasGroup>().alpha = 1;
    }
    // Input is switched on in a pass of its own, which, unlike the fade, does not skip Overlay.
    for (std::size_t i = 0; i + 1 < root.ChildCount(); ++i)
        if (auto* raycaster = root.GetChild(i).GetComponent<host::GraphicRaycaster>())
            raycaster->SetEnabled(true);
    // Has to follow the loop above, which may have set the button's alpha to 1 along with the
    // layers.
    if (host::GameObject* button = root.FindChild(kShowUIName)) {
        button->GetOrAddComponent<host::CanvasGroup>().alpha = 0;
        if (auto* click = button->GetComponent<host::Button>()) click->SetEnabled(false);
        button->SetActive(false);
    }
    if (MainUIView* screen = HudScreen()) screen->PlayUIShowAni();
    isUIHide = false;
}
