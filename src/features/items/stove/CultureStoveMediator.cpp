/*
 * Drives the culture panel from notifications. The show notification hands over the panel object,
 * which gets its view, its click actions and a first fill; later stove and bag changes fill it
 * again from the stove model and the bag. A press on the feed area is checked locally for level,
 * item and role level and then only sends a request, so the numbers on the panel move when an
 * update notification comes in. The experience item's id is read at each show and shared by the
 * refresh, the feed and the get-way button.
 */
#include "features/items/stove/CultureStoveMediator.h"

#include <algorithm>
#include <any>
#include <string>
#include <string_view>

#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "core/records/SystemParamType.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/stove/CultureStoveView.h"
#include "features/items/stove/StoveLvPo.h"
#include "features/items/stove/StoveProxy.h"
#include "features/items/stove/StoveViews.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

using N = NotificationConstant;

namespace {

constexpr const char* kDigitAtlas = "SpriteSheet/icon";

std::string Text(std::string_view key) { return LocalizationText::GetText(key); }

// The experience item's id, from its parameter; 0 when the parameter is missing or no number.
std::int32_t ExperienceItem() {
    const SystemParamPo* row =
        StaticDataManager::Instance().GetStaticData<SystemParamPo>(SystemParamType::Stove_Up_Item);
    if (!row) return 0;
    const std::optional<std::int32_t> id = StringUtil::TryParseInt(row->param);
    if (!id) {
        host::Log::Warning("parameter 21 '" + row->param + "' is no item id");
        return 0;
    }
    return *id;
}

// Without an item model the count is 0, so callers see an empty bag.
std::int32_t BagCount(std::int32_t itemId) {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(itemId) : 0;
}

// Every "\n" written as two characters becomes a line break.
std::string LineBreaks(std::string text) {
    // Two characters shrink to one, so the search resumes at at + 1, the first character after the
    // new break, and two pairs in a row are both found.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

CultureStoveMediator::CultureStoveMediator()
    : TableMediator(NAME), self_(std::make_shared<CultureStoveMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) stoveProxy = facade->RetrieveProxy<StoveProxy>();
    DataModelManager::RegisterDataModel(this);
    RegisterStoveViews();
}

// The shared slot is set to null for whoever has it locked at this moment; weak holders find it
// expired once its last owner lets go.
CultureStoveMediator::~CultureStoveMediator() { *self_ = nullptr; }

host::InterestTable<CultureStoveMediator> CultureStoveMediator::Interests() {
    using M = CultureStoveMediator;
    return {
        {N::SHOW_CULTURESTOVE, &M::OnShowCultureStove},
        {N::STOVE_UPDATE, &M::OnStoveUpdate},
        {N::UPDATE_PARCEL_ITEM, &M::OnBagChanged},
    };
}

// A null left by the constructor is looked up again at each call until a model is found. The
// result can still be null, so callers check it.
StoveProxy* CultureStoveMediator::Stove() {
    if (!stoveProxy) stoveProxy = StoveProxy::Current();
    return stoveProxy;
}

void CultureStoveMediator::OnShowCultureStove(const host::Notification& n) {
    // The body must hold exactly a host::GameObject*. The pointer form of any_cast gives null for
    // any other type instead of throwing, so a wrong body ends in the log line below.
    host::GameObject* const* panel = std::any_cast<host::GameObject*>(&n.Body());
    if (!panel || !*panel) {
        host::UserLines::Say("culture: SHOW_CULTURESTOVE without the panel");
        return;
    }
    CultureStoveView& view = (*panel)->GetOrAddComponent<CultureStoveView>();
    view.DeclareWidgets();
    view_ = &view;
    BindControls();
    // Must come before Refresh, which looks up the item's record and its count by this id.
    propid = ExperienceItem();
    host::UserLines::Say("culture: the culture panel is shown");
    Refresh();
}

void CultureStoveMediator::BindControls() {
    CultureStoveView* view = View();
    if (!view) return;
    std::weak_ptr<CultureStoveMediator*> self = self_;
    // Turns a method into an action without parameters that locks the shared slot when called and
    // does nothing once the mediator is gone.
    const auto with = [self](void (CultureStoveMediator::*action)()) {
        return [self, action] {
            if (const auto alive = self.lock(); alive && *alive) ((**alive).*action)();
        };
    };
    BindClick(view->CloseButton, self, &CultureStoveMediator::Close);
    BindClick(view->CloseBtn, self, &CultureStoveMediator::Close);
    BindClick(view->AddProp, self, [](CultureStoveMediator& m) {
        NotifyFacade(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{m.propid, 1});
    });
    // Once on the press, then at each repeat while it is held.
    view->Repeater().m_OnLongpress = with(&CultureStoveMediator::StoveUpOnClick);
}

void CultureStoveMediator::OnStoveUpdate() {
    if (View()) Refresh();
    if (StoveProxy* stove = Stove()) stove->checkCultureStoveRedPoint();
}

void CultureStoveMediator::OnBagChanged() {
    // A hidden panel is skipped, because OnShowCultureStove fills it again at the next show. The
    // red point is checked either way.
    if (CultureStoveView* view = View(); view && view->IsShown()) Refresh();
    if (StoveProxy* stove = Stove()) stove->checkCultureStoveRedPoint();
}

void CultureStoveMediator::Refresh() {
    CultureStoveView* view = View();
    StoveProxy* stove = Stove();
    if (!view || !stove) return;
    const StoveVO& vo = stove->StoveBaseInfo;
    // Level 0 is shown and looked up as level 1.
    const std::int32_t level = vo.StoveLevel == 0 ? 1 : vo.StoveLevel;
    const StoveLvPo* lv = StaticDataManager::Instance().GetStaticData<StoveLvPo>(level);
    const std::int32_t fill = lv ? lv->stoveExp : 0;
    view->StoveLevel->SetMarkup(host::Markup::Own(std::to_string(level) + Text("Parcel_Level")));
    view->StoveExp->text = std::to_string(vo.StoveEXP) + "/" + std::to_string(fill);
    // The casts keep the fraction: 30 of 120 gives 0.25, where whole numbers would give 0. A
    // missing level record makes fill 0, which sets the slider to 0 instead of dividing.
    view->StoveExpSlider->SetValue(fill > 0 ? static_cast<float>(vo.StoveEXP) / static_cast<float>(fill) : 0);
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(propid);
    if (row) {
        view->QualityIcon->sprite = row->GetQualityIconSprite().value_or(host::Sprite{});
        view->PropIcon->sprite = row->GetItemIcon().value_or(host::Sprite{});
    }
    const std::int32_t count = BagCount(propid);
    ShowDigits(count);
    view->MaterialName->text = KitLite::GetItemName(row, nullptr);
    view->MaterialEffect->text = row ? LineBreaks(row->descrip) : std::string();
    view->UpStoveInfo->SetMarkup(host::Markup::Own(Text("RepeadBtn")));
    host::UserLines::Say(
        "culture: stove level " + view->StoveLevel->text + ", experience " + view->StoveExp->text + ", " +
        (view->MaterialName->text.empty() ? std::to_string(propid) : view->MaterialName->text) + " x" +
        std::to_string(count));
}

void CultureStoveMediator::ShowDigits(std::int32_t count) {
    CultureStoveView* view = View();
    if (!view) return;
    host::Image* digits[] = {view->Count1, view->Count2, view->Count3};
    // All digits are hidden first, so a count that falls from 12 to 7 leaves no old second digit.
    for (host::Image* digit : digits) digit->GetGameObject().SetActive(false);
    view->AddImage->GetGameObject().SetActive(count < 1);
    if (count < 1 || count >= kDigitLimit) return;
    // Digits are taken from the right: 205 puts 5 in Count1, 0 in Count2 and 2 in Count3, while 47
    // stops after two images because rest reaches 0. The limit checked above keeps the count
    // within three images.
    std::int32_t rest = count;
    for (host::Image* digit : digits) {
        if (rest == 0) break;
        digit->sprite =
            SpriteLoader::LoadSprite(kDigitAtlas, std::to_string(rest % 10)).value_or(host::Sprite{});
        digit->GetGameObject().SetActive(true);
        rest /= 10;
    }
}

void CultureStoveMediator::StoveUpOnClick() {
    StoveProxy* stove = Stove();
    if (!stove) return;
    const std::int32_t level = stove->StoveBaseInfo.StoveLevel;
    if (level > StoveProxy::kMaxLevel - 1) {
        PopTips::ShowPopTips(Text("CantUpStove"));
        return;
    }
    // The role level asked for is that of the level being fed towards: at stove level 3 the record
    // of level 4 is read. Without a record the requirement is 0.
    const std::int32_t next = std::min(level + 1, StoveProxy::kMaxLevel);
    const StoveLvPo* row = StaticDataManager::Instance().GetStaticData<StoveLvPo>(next);
    upLevel = row ? row->needPlayerLv : 0;
    if (BagCount(propid) < 1) {
        PopTips::ShowPopTips(Text("N_PropNotenough"));
        return;
    }
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Without a role model the level counts as 0, so a positive requirement refuses the feed.
    const std::int32_t roleLevel = role ? role->roleBaseInfo().level : 0;
    if (roleLevel < upLevel) {
        PopTips::ShowPopTips(Text("Stove_UpLimit") + std::to_string(upLevel) + Text("Parcel_Level"));
        return;
    }
    host::UserLines::Say("culture: feeds one experience item");
    NotifyFacade(N::SEND_STOVE_ADDEXP);
    PopTips::ShowPopTips(Text("Stove_UserProp"));
}

void CultureStoveMediator::Close() {
    // Only hides the object and keeps the view, so a stove update still refills the closed panel.
    if (CultureStoveView* view = View()) {
        view->GetGameObject().SetActive(false);
        host::UserLines::Say("culture: the culture panel is closed");
    }
}
