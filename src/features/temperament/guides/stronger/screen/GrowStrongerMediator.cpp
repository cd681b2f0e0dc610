/*
 * Turns the guide's model into widgets. Opening loads the view, rebuilds the category tabs, paints
 * the badges and then switches one tab on, whose listener stores the category and refills the rows
 * on the right. Rows are destroyed and cloned again from two template widgets at each refill. Tab
 * and click handlers hold a weak pointer to `self_` rather than `this`, and `mView` is emptied
 * before the screen is hidden, so an empty handle means there is no screen to fill.
 */
#include "features/temperament/guides/stronger/screen/GrowStrongerMediator.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/temperament/TemperamentUIPaths.h"
#include "features/temperament/guides/stronger/GrowStrongerProxy.h"
#include "features/temperament/guides/stronger/screen/GrowStrongerView.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/CellWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

constexpr const char* kBadgeAtlas = "SpriteSheet/GrowStronger";

// When the loader yields nothing, the image still gets a sprite value naming the atlas and sprite,
// so it does not keep the template's picture.
void SetSprite(host::Image& image, const std::string& atlas, const std::string& name) {
    image.sprite = SpriteLoader::LoadSprite(atlas, name).value_or(host::Sprite{atlas, name});
}

// The row's icon: the atlas "SpriteSheet/" + the part before "|", the sprite after it.
void SetIcon(host::Image& image, const std::string& icon) {
    const std::vector<std::string> parts = StringUtil::Split(icon, '|');
    // Fewer than two parts means there is no sprite name, and the image stays as it was cloned.
    if (parts.size() < 2) return;
    SetSprite(image, "SpriteSheet/" + parts[0], parts[1]);
}

// Clears the list together with the objects, since its raw pointers would dangle after the
// immediate destruction.
void DestroyChildren(std::vector<host::GameObject*>& made) {
    for (host::GameObject* object : made)
        if (object) host::Engine::DestroyImmediate(*object);
    made.clear();
}

}  // namespace

GrowStrongerMediator::GrowStrongerMediator()
    : TableMediator(NAME), self_(std::make_shared<GrowStrongerMediator*>(this)) {
    UIViewLoader::RegisterView<GrowStrongerView>("GrowStrongerView", {GrowStrongerView::kAssetName});
}

// Nulls the shared cell, so a handler that still locks it during teardown finds no mediator
// instead of a destroyed one. This is why the tab listener tests both the lock and the pointer
// inside.
GrowStrongerMediator::~GrowStrongerMediator() { *self_ = nullptr; }

host::InterestTable<GrowStrongerMediator> GrowStrongerMediator::Interests() {
    return {
        {N::GROWSTRONGER_OPEN, &GrowStrongerMediator::OnOpen},
        {N::GROWSTRONGER_UPDATE_INFO, &GrowStrongerMediator::InitRight},
    };
}

// Looks the proxy up on first use and groups its table then. While none is found the lookup is
// repeated on the next call, so callers must accept null.
GrowStrongerProxy* GrowStrongerMediator::Proxy() {
    if (!mProxy) {
        mProxy = GrowStrongerProxy::Current();
        if (mProxy) mProxy->Init();
    }
    return mProxy;
}

GrowStrongerView* GrowStrongerMediator::View() const { return mView.Get(); }

// The category is stored even when no view is held; InitRight then returns early and the next
// refill uses it.
void GrowStrongerMediator::SetCurType(std::int32_t type) {
    curType = type;
    InitRight();
}

// Translates a tab position into the category id stored at that position. With categories 3 and 7
// in that order, index 1 selects 7; an index outside the list changes nothing.
void GrowStrongerMediator::OnValueChange_Left(std::int32_t index) {
    const GrowStrongerProxy* proxy = Proxy();
    if (!proxy || index < 0 || index >= static_cast<std::int32_t>(proxy->Dic_Type_List_StrongerPo.size()))
        return;
    SetCurType(proxy->Dic_Type_List_StrongerPo[static_cast<std::size_t>(index)].first);
}

void GrowStrongerMediator::OnOpen(std::int32_t tab) {
    OpenScreenFor<GrowStrongerView>(
        self_, UIType::PATH_GROW_STRONGER, {CanvasLayerOption::Game, true, true, false},
        [tab](GrowStrongerMediator& m, GrowStrongerView& view) { m.OnLoaded(view, tab); });
}

void GrowStrongerMediator::OnLoaded(GrowStrongerView& view, std::int32_t tab) {
    view.BindBadges();
    // Buttons are bound only for a view not already held. Opening again while the same view is
    // held skips this and just rebuilds the content.
    if (mView.Get() != &view) {
        mView = host::Handle<GrowStrongerView>(&view);
        std::weak_ptr<GrowStrongerMediator*> weak = self_;
        BindClick(view.Btn_Tips, weak, &GrowStrongerMediator::ShowTips);
        BindClick(view.Btn_Mask_Tips, weak, &GrowStrongerMediator::HideTips);
        BindClick(view.Btn_Close, weak, &GrowStrongerMediator::Close);
    }
    NotifyFacade(N::OPEN_NAVIGATION, std::string(GrowStrongerView::kAssetName));
    BuildLeft(view);
    PaintBadges(view);
    if (const GrowStrongerProxy* proxy = Proxy())
        host::UserLines::Say("grow-stronger: power level " + std::to_string(proxy->GetPowerLv()));
    // With every tab off first, switching the requested one on is a real change, so its listener
    // runs and fills the right side. `tab` is a position, not a category id; one out of range
    // leaves all tabs off and `curType` as it was.
    if (view.ToggleGroup_Left) view.ToggleGroup_Left->SetAllTogglesOff();
    if (tab >= 0 && tab < static_cast<std::int32_t>(view.List_Left.size()))
        view.List_Left[static_cast<std::size_t>(tab)]->SetIsOn(true);
}

void GrowStrongerMediator::BuildLeft(GrowStrongerView& view) {
    for (host::Toggle* toggle : view.List_Left)
        if (toggle) host::Engine::DestroyImmediate(toggle->GetGameObject());
    view.List_Left.clear();
    const GrowStrongerProxy* proxy = Proxy();
    if (!proxy || !view.Toggle_Left || !view.Grid_Left) return;
    // The template is active only while it is being cloned, so that the copies start out active;
    // it is hidden again after the loop.
    view.Toggle_Left->GetGameObject().SetActive(true);
    std::weak_ptr<GrowStrongerMediator*> weak = self_;
    for (const auto& [type, rows] : proxy->Dic_Type_List_StrongerPo) {
        host::GameObject& copy = host::GameObject::Instantiate(view.Toggle_Left->GetGameObject(),
                                                               &view.Grid_Left->GetGameObject());
        host::Toggle& toggle = *copy.GetComponent<host::Toggle>();
        // The clone copies the template's state, so it is switched off silently and stripped of
        // listeners before it joins the group and gets its own.
        toggle.SetIsOnWithoutNotify(false);
        toggle.onValueChanged.RemoveAllListeners();
        toggle.group = host::Handle<host::ToggleGroup>(view.ToggleGroup_Left);
        if (view.ToggleGroup_Left) view.ToggleGroup_Left->Register(toggle);
        // The tab takes its label from the category's first row; the `typeName` of later rows is
        // not read.
        CellWidget<host::Text>(copy, "Label").text = rows.empty() ? std::string() : rows.front().typeName;
        const std::int32_t category = type;
        toggle.onValueChanged.AddListener([weak, category](bool) {
            if (const auto m = weak.lock(); m && *m) (*m)->SetCurType(category);
        });
        view.List_Left.push_back(&toggle);
    }
    view.Toggle_Left->GetGameObject().SetActive(false);
}

// `i` counts from 0 and `k` from 1. For k = 3, badges 0 and 1 are passed, badge 2 is the current
// one, and 3 and 4 are greyed; k = 0 greys them all.
GrowStrongerMediator::Badge GrowStrongerMediator::BadgeFor(std::int32_t k, std::int32_t i) {
    if (i + 1 < k) return {"BG_1_GrowStronger", "17334b"};
    if (i + 1 == k) return {"BG_4_GrowStronger", "17334b"};
    return {"BG_3_GrowStronger", "5c5c5c"};
}

void GrowStrongerMediator::PaintBadges(GrowStrongerView& view) {
    const GrowStrongerProxy* proxy = Proxy();
    const std::int32_t k = proxy ? proxy->GetPowerLv() : 0;
    for (std::size_t i = 0; i < view.List_GO_Lv.size(); ++i) {
        host::Image& badge = *view.List_GO_Lv[i];
        const Badge look = BadgeFor(k, static_cast<std::int32_t>(i));
        SetSprite(badge, kBadgeAtlas, look.sprite);
        const std::string name =
            i < GrowStrongerProxy::List_Lv_Name.size() ? GrowStrongerProxy::List_Lv_Name[i] : "";
        CellWidget<host::Text>(badge.GetGameObject(), "Text").text =
            Util_ZAD::SetStringColor(name, look.colour);
        // Has to follow SetSprite, because the size is taken from the sprite just set.
        badge.SetNativeSize();
    }
}

// Rebuilds the rows of `curType`. It runs on a tab change and again on the update notice the view
// sends after its show animation, so it must be repeatable: it closes the tips panel and destroys
// the old rows before cloning new ones.
void GrowStrongerMediator::InitRight() {
    GrowStrongerView* view = View();
    const GrowStrongerProxy* proxy = Proxy();
    if (!view || !proxy || !view->Grid_Right || !view->Template_Right_1 || !view->Template_Right_2) return;
    HideTips();
    DestroyChildren(view->List_Right);
    host::GameObject& rated = view->Template_Right_1->GetGameObject();
    host::GameObject& recommended = view->Template_Right_2->GetGameObject();
    rated.SetActive(true);
    recommended.SetActive(true);
    for (const auto& [type, rows] : proxy->Dic_Type_List_StrongerPo) {
        if (type != curType) continue;
        for (const StrongerPo& po : rows) {
            // A `referenceType` of 0 selects the star template. The same test picks the fill
            // method below, and the two must agree because each method looks up child paths of its
            // own template.
            host::GameObject& row = host::GameObject::Instantiate(po.referenceType != 0 ? rated : recommended,
                                                                  &view->Grid_Right->GetGameObject());
            if (po.referenceType != 0)
                FillRated(row, po);
            else
                FillRecommended(row, po);
            FillButton(row, po);
            view->List_Right.push_back(&row);
        }
    }
    rated.SetActive(false);
    recommended.SetActive(false);
}

// The bar and the text beside it come from the same rating, so they cannot disagree; without a
// proxy the rating is 0.
void GrowStrongerMediator::FillRated(host::GameObject& row, const StrongerPo& po) {
    const GrowStrongerProxy* proxy = Proxy();
    const float rating = proxy ? proxy->GetValueByReferenceValue(po) : 0;
    CellWidget<host::Text>(row, "Image_BG/Text_Des").text = po.name;
    SetIcon(CellWidget<host::Image>(row, "Image_BG/Image"), po.icon);
    CellWidget<host::Slider>(row, "Image_BG/Slider").SetValue(rating);
    CellWidget<host::Text>(row, "Image_BG/Text_Tips").text = GrowStrongerProxy::GetReferenceName(rating);
}

void GrowStrongerMediator::FillRecommended(host::GameObject& row, const StrongerPo& po) {
    CellWidget<host::Text>(row, "Image_BG/Text_Title").text = po.name;
    CellWidget<host::Text>(row, "Image_BG/Text_Des (1)").text = po.description;
    SetIcon(CellWidget<host::Image>(row, "Image_BG/Image"), po.icon);
    std::int32_t stars = 0;
    const std::string& text = po.referenceValue;
    // Only a leading integer is read: "3" lights the first three stars, "3.5" also gives 3, and
    // text that does not start with a number gives none. Values above `kStars` light all five.
    if (std::from_chars(text.data(), text.data() + text.size(), stars).ec != std::errc()) stars = 0;
    for (int n = 0; n < kStars; ++n) {
        const std::string path =
            n == 0 ? "Image_BG/Grid/Image" : "Image_BG/Grid/Image (" + std::to_string(n) + ")";
        CellWidget<host::Image>(row, path).GetGameObject().SetActive(n < stars);
    }
}

// Whether the row is usable is decided here, once. A role that reaches `po.lv` while the list is
// showing gets a working button only at the next refill.
void GrowStrongerMediator::FillButton(host::GameObject& row, const StrongerPo& po) {
    const GrowStrongerProxy* proxy = Proxy();
    const bool usable = proxy && proxy->lv() >= po.lv;
    host::Button& button = CellWidget<host::Button>(row, "Image_BG/Button");
    button.interactable = usable;
    CellWidget<host::Text>(row, "Image_BG/Button/Text").text =
        usable ? LocalizationText::GetText("GrowStronger_qw")
               : TextFormat::FormatPositional(LocalizationText::GetText("Activity_jkq"),
                                              {KitLite::GetLevelString(po.lv, true)});
    std::weak_ptr<GrowStrongerMediator*> weak = self_;
    const std::int32_t id = po.id;
    const std::int32_t leadType = po.leadType;
    BindClick(&button, weak, [id, leadType, usable](GrowStrongerMediator& m) {
        if (usable) m.OnRowClick(id, leadType);
    });
}

void GrowStrongerMediator::OnRowClick(std::int32_t id, std::int32_t leadType) {
    host::UserLines::Say("grow-stronger: go to row " + std::to_string(id));
    if (const GrowStrongerProxy* proxy = Proxy()) proxy->growStrongGoTo(id);
    // A window of the guide's own kind opens over it; every other jump leaves the guide.
    if (leadType != 1 && mView) {
        // The handle is emptied before hiding, as in Close, but no CLOSE_NAVIGATION notice is sent
        // here.
        mView = {};
        UIManager::HideUI(GrowStrongerView::kAssetName, true, true);
    }
}

// The total is narrowed to float before printing, and totals of more than seven digits switch to
// exponent form: 1234567 prints as "1234567", 12345678 as "1.234568E+07".
std::string GrowStrongerMediator::PowerText(std::int64_t totalPower) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(static_cast<float>(totalPower)));
    return buffer;
}

void GrowStrongerMediator::ShowTips() {
    GrowStrongerView* view = View();
    if (!view || !view->GO_Tips) return;
    view->GO_Tips->GetGameObject().SetActive(true);
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (view->Text_Power) view->Text_Power->text = PowerText(role ? role->roleBaseInfo().totalPower : 0);
    const GrowStrongerProxy* proxy = Proxy();
    const std::vector<std::int32_t> powers = proxy ? proxy->GetPowerList() : std::vector<std::int32_t>{};
    // PowerLabel adds labels as needed, so the list of powers may be longer than the labels bound
    // so far.
    for (std::size_t n = 0; n < powers.size(); ++n) view->PowerLabel(n).text = std::to_string(powers[n]);
}

void GrowStrongerMediator::HideTips() {
    if (GrowStrongerView* view = View(); view && view->GO_Tips)
        view->GO_Tips->GetGameObject().SetActive(false);
}

void GrowStrongerMediator::Close() {
    // Emptying the handle below makes a second call return here, so hiding and the navigation
    // notice happen once per opening.
    if (!mView) return;
    mView = {};
    UIManager::HideUI(GrowStrongerView::kAssetName, true, true);
    NotifyFacade(N::CLOSE_NAVIGATION, std::string(GrowStrongerView::kAssetName));
}
