/*
 * Runs the market's filter panel and the search that follows from it. OnOpen wires the view,
 * OnToggle lists the values of one condition, and ChooseValue writes the pick into the shared
 * record filterconditionVo and announces it. Confirm turns that record into a search request, or
 * clears the stored search when no item row could match. OnClickFilter reaches the same Confirm
 * from six given values without needing a view. The value lists must be built before sub-types can
 * be listed or named, so both entry points call BuildLists.
 */
#include "features/shops/market/SetFilterMediator.h"

#include <array>
#include <string>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "features/shops/market/SetFilterView.h"
#include "features/shops/market/StallProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/toggle/TwoTabParts.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideX = 70.0f;
// Type values run from 0 to 25, the range TypeName has names for.
constexpr std::int32_t kTypes = 26;
// In condition order; has to agree with the field defaults of FilterconditionVO and with
// IsDefault, or a reset record would not count as default.
constexpr std::array<std::int32_t, SetFilterMediator::kConditions> kDefaults{0, 0, 0, 0, 0, -1};

// ListOf returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<FilterconditionIdmapNameVO> kNoList;

std::string Names(const FilterconditionVO& vo) {
    return vo.condition1Name + "," + vo.condition2Name + "," + vo.condition3Name + "," + vo.condition4Name +
           "," + vo.condition5Name + "," + vo.condition6Name;
}

}  // namespace

SetFilterMediator::SetFilterMediator() : TableMediator(NAME) {
    DataModelManager::RegisterDataModel(this);
    // Stays null when there is no current facade or no such proxy; Confirm then asks for the
    // current proxy instead.
    if (host::Facade* facade = host::Facade::Current()) stallProxy_ = facade->RetrieveProxy<StallProxy>();
    UIViewLoader::RegisterView<SetFilterView>(SetFilterView::kAssetName, {SetFilterView::kAssetName});
}

SetFilterMediator::~SetFilterMediator() { DataModelManager::UnregisterDataModel(this); }

host::InterestTable<SetFilterMediator> SetFilterMediator::Interests() {
    using M = SetFilterMediator;
    return {
        {N::STALL_FILTER_OPEN, &M::OnOpen},
        {N::STALL_SEARCHONETITLE_SHOW, &M::OnSearchOneTitle},
        {N::STALL_ONCLICK_FILTER, &M::OnClickFilter},
    };
}

void SetFilterMediator::BuildLists() {
    // The lists are only ever appended to, so a second run would double their entries.
    if (listsBuilt_) return;
    listsBuilt_ = true;
    for (std::int32_t type = 0; type < kTypes; ++type)
        filterTypeList.push_back({type, FilterconditionVO::TypeName(type)});
    const std::string all = LocalizationText::GetText("Filter_AllType");
    for (const NewItemPo& row : StaticDataManager::Instance().GetStaticData<NewItemPo>()) {
        // Passes rejects rows without a sub-type too, so no listed sub-type comes from a row that
        // can't be found.
        if (!row.auctionSubTypeNameById) continue;
        // The first row of a type creates its list, which then starts with the "all" entry under
        // id 0. Rows of one type with sub-types 7, 9, 7 give the list 0, 7, 9, in table order.
        auto [entry, fresh] = filterConditionListByType.try_emplace(row.auctionType);
        std::vector<FilterconditionIdmapNameVO>& subTypes = entry->second;
        if (fresh) subTypes.push_back({0, all});
        const std::int32_t id = row.auctionSubTypeNameById->id;
        bool present = false;
        for (const FilterconditionIdmapNameVO& known : subTypes) present = present || known.conditionId == id;
        if (!present) subTypes.push_back({id, row.auctionSubTypeNameById->value});
    }
    // With no type chosen there are no sub-types to offer. The index also creates the entry if no
    // row had type 0.
    filterConditionListByType[0].clear();
    for (std::int32_t career = 0; career <= 6; ++career)
        filterClanList.push_back({career, FilterconditionVO::CareerName(career)});
    for (std::int32_t quality = 0; quality <= 5; ++quality)
        filterQualityList.push_back({quality, FilterconditionVO::QualityName(quality)});
    for (std::int32_t band = 0; band <= 8; ++band)
        filterLevelList.push_back({band, FilterconditionVO::LevelName(band)});
    // Starts at -1, the notice's unrestricted value, so that "all" heads this list as 0 heads the
    // others.
    for (std::int32_t notice = -1; notice <= 1; ++notice)
        filterPublicityList.push_back({notice, FilterconditionVO::PublicityName(notice)});
}

// The fallback also covers type 0, whose list is empty, and an id the type does not have, so the
// result is the "all" text rather than an empty name.
std::string SetFilterMediator::SubTypeName(std::int32_t type, std::int32_t subType) const {
    const auto entries = filterConditionListByType.find(type);
    if (entries != filterConditionListByType.end())
        for (const FilterconditionIdmapNameVO& entry : entries->second)
            if (entry.conditionId == subType) return entry.conditionName;
    return LocalizationText::GetText("Filter_AllType");
}

const std::vector<FilterconditionIdmapNameVO>& SetFilterMediator::ListOf(std::int32_t condition) const {
    switch (condition) {
        case 1:
            return filterTypeList;
        case 2: {
            // The sub-type list depends on the type now in the record, so the answer for condition
            // 2 changes whenever condition 1 does.
            const auto entries = filterConditionListByType.find(filterconditionVo->condition1);
            return entries == filterConditionListByType.end() ? kNoList : entries->second;
        }
        case 3:
            return filterClanList;
        case 4:
            return filterQualityList;
        case 5:
            return filterLevelList;
        case 6:
            return filterPublicityList;
        default:
            return kNoList;
    }
}

// The array counts from 0 and the conditions from 1, so c[4] is the level band of condition5. The
// sub-type's name needs the type as well, and before BuildLists has run it is the "all" text for
// any id.
FilterconditionVO SetFilterMediator::Named(const std::array<std::int32_t, kConditions>& c) const {
    FilterconditionVO vo;
    vo.condition1 = c[0];
    vo.condition1Name = FilterconditionVO::TypeName(c[0]);
    vo.condition2 = c[1];
    vo.condition2Name = SubTypeName(c[0], c[1]);
    vo.condition3 = c[2];
    vo.condition3Name = FilterconditionVO::CareerName(c[2]);
    vo.condition4 = c[3];
    vo.condition4Name = FilterconditionVO::QualityName(c[3]);
    vo.condition5 = c[4];
    vo.condition5Name = FilterconditionVO::LevelName(c[4]);
    vo.condition6 = c[5];
    vo.condition6Name = FilterconditionVO::PublicityName(c[5]);
    return vo;
}

void SetFilterMediator::OnOpen(const host::Notification& notification) {
    // The body is read only while no view is held. It may carry the panel under its own type or as
    // the base view, and the base pointer has to be cast back.
    if (!view_) {
        SetFilterView* panel = nullptr;
        if (SetFilterView* const* body = notification.BodyAs<SetFilterView*>())
            panel = *body;
        else if (BaseUIView* const* loaded = notification.BodyAs<BaseUIView*>())
            panel = dynamic_cast<SetFilterView*>(*loaded);
        if (!panel) {
            host::Log::Error("market: the filter panel came without its view");
            return;
        }
        view_ = host::Handle<SetFilterView>(panel);
    }
    SetFilterView* view = view_.Get();
    if (!view) return;
    view->DeclareWidgets();
    for (std::int32_t i = 0; i < kConditions; ++i) {
        host::Toggle* toggle = view->toggles[static_cast<std::size_t>(i)];
        // Opening can happen again on the same view; without this, each opening would add another
        // listener and one click would call OnToggle several times.
        toggle->onValueChanged.RemoveAllListeners();
        // The toggles are indexed from 0 while OnToggle takes conditions from 1, so toggle 0
        // reports condition 1.
        toggle->onValueChanged.AddListener([self = std::weak_ptr<SetFilterMediator*>(self_), i](bool on) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->OnToggle(i + 1, on);
        });
    }
    BindButton(view->ResetBtn, self_, &SetFilterMediator::OnReset);
    BindButton(view->Complete, self_, [](SetFilterMediator& me) { me.Confirm(true); });
    BuildLists();
    // A record that never held a value yet gets the names of its defaults to show.
    if (filterconditionVo->IsDefault() && filterconditionVo->condition1Name.empty())
        *filterconditionVo = Named(kDefaults);
    // This is the template that OnToggle clones, so it stays hidden and only the clones are
    // activated.
    view->TwoTabParts->GetGameObject().SetActive(false);
    // Also forgets the last open condition, so the first toggle turned on after opening always
    // shows its list.
    HideTwoTab();
    ShowNames();
    view->TitleOne->SetMarkup(host::Markup::Own(LocalizationText::GetText("Filter_Type")));
    view->TitleTwo->SetMarkup(host::Markup::Own(LocalizationText::GetText("Filter_QualityOrLevel")));
    view->TitleThree->SetMarkup(host::Markup::Own(LocalizationText::GetText("Filter_Publicity")));
    view->TwoTabText->SetMarkup(host::Markup::Own(LocalizationText::GetText("Filter_ChooseType")));
    Novice(253);
}

void SetFilterMediator::HideTwoTab() {
    // Without this, OnToggle would take the closed list for an open one and ignore a click on the
    // same condition. It is done even when there is no view.
    lastToogelIndex = -1;
    if (SetFilterView* view = view_.Get()) view->TwoTab->GetGameObject().SetActive(false);
}

void SetFilterMediator::ShowNames() {
    SetFilterView* view = view_.Get();
    if (!view) return;
    const FilterconditionVO& vo = *filterconditionVo;
    // The order must match toggleNames, where index 0 belongs to condition 1.
    const std::string* names[] = {&vo.condition1Name, &vo.condition2Name, &vo.condition3Name,
                                  &vo.condition4Name, &vo.condition5Name, &vo.condition6Name};
    for (std::size_t i = 0; i < SetFilterView::kConditions; ++i) view->toggleNames[i]->text = *names[i];
}

void SetFilterMediator::Novice(std::int32_t step) { SendNotification(N::START_DO_NOVICE, step); }

void SetFilterMediator::OnToggle(std::int32_t condition, bool on) {
    SetFilterView* view = view_.Get();
    if (!on || !view || condition < 1 || condition > kConditions) return;
    // The list of this condition is already out; going on would rebuild it and replay the slide.
    if (condition == lastToogelIndex) return;
    lastToogelIndex = condition;
    // A sub-type can't be chosen before a type. HideTwoTab sets lastToogelIndex back to -1, so the
    // next try shows the hint again.
    if (condition == 2 && filterconditionVo->condition1 == 0) {
        PopTips::ShowPopTips(LocalizationText::GetText("Filter_PleaseOneType"));
        HideTwoTab();
        return;
    }
    // Turns the arrow of the open condition one way and the other five the opposite way: for
    // condition 3, index 2 gets -90 and the rest get 90.
    for (std::int32_t i = 0; i < kConditions; ++i)
        if (host::Image* arrow = view->toggleArrows[static_cast<std::size_t>(i)])
            arrow->GetTransform().SetLocalEulerAngles({0, 0, i + 1 == condition ? -90.0f : 90.0f});
    if (condition == 1) Novice(254);
    if (condition == 3) Novice(255);
    // A copy, so the list on show does not change with the mediator's own lists.
    filterConditionPartsList = ListOf(condition);

    host::GameObject& content = view->TwoTabContent->GetGameObject();
    // Clears the previous condition's cells. Children go at once, so counting down keeps the
    // remaining indices valid.
    for (std::size_t i = content.ChildCount(); i-- > 0;) host::Engine::DestroyImmediate(content.GetChild(i));
    std::string listed;
    for (const FilterconditionIdmapNameVO& entry : filterConditionPartsList) {
        host::GameObject& made = host::GameObject::Instantiate(view->TwoTabParts->GetGameObject(), &content);
        made.SetName("TwoTabParts" + std::to_string(entry.conditionId));
        made.SetActive(true);
        TwoTabParts& cell = made.GetOrAddComponent<TwoTabParts>();
        // The cell is given the condition along with the id, and its callback brings both back to
        // ChooseValue, so one handler serves all six lists.
        cell.SetTwoTabName(condition, entry.conditionId, entry.conditionName);
        cell.chooseTwoTabParts = [self = std::weak_ptr<SetFilterMediator*>(self_)](std::int32_t n,
                                                                                   std::int32_t id) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->ChooseValue(n, id);
        };
        listed += (listed.empty() ? "" : ", ") + entry.conditionName;
    }
    host::UserLines::Say("market: filter condition " + std::to_string(condition) + " lists: " + listed);

    host::Transform& tab = view->TwoTab->GetTransform();
    // The resting place is taken once, before the first slide. Read again later, it would be the
    // end of the last slide and the tab would creep 70 further each time. From x 100 it slides to
    // 170, and the next opening starts at 100 again.
    if (!TwoTabStartPos) TwoTabStartPos = tab.LocalPosition();
    view->TwoTab->GetGameObject().SetActive(true);
    tab.SetLocalPosition(*TwoTabStartPos);
    const glm::vec3 out = *TwoTabStartPos + glm::vec3(kSlideX, 0, 0);
    host::TweenManager::Instance().Start(host::Tweens::LocalMove(tab, out, kSlideSeconds));
}

// Changes the record in place, value and name together, so holders of the same pointer see the
// pick even before the notification. An unknown condition returns before anything is hidden or
// sent.
void SetFilterMediator::ChooseValue(std::int32_t condition, std::int32_t id) {
    FilterconditionVO& vo = *filterconditionVo;
    switch (condition) {
        case 1:
            vo.condition1 = id;
            vo.condition1Name = FilterconditionVO::TypeName(id);
            // Sub-types belong to a type, so a new type drops the old choice; kept, it could ask
            // for a pair that no item has.
            vo.condition2 = 0;
            vo.condition2Name = SubTypeName(id, 0);
            break;
        case 2:
            vo.condition2 = id;
            // Looked up under the type now in the record, as the id alone does not find a name.
            vo.condition2Name = SubTypeName(vo.condition1, id);
            break;
        case 3:
            vo.condition3 = id;
            vo.condition3Name = FilterconditionVO::CareerName(id);
            break;
        case 4:
            vo.condition4 = id;
            vo.condition4Name = FilterconditionVO::QualityName(id);
            break;
        case 5:
            vo.condition5 = id;
            vo.condition5Name = FilterconditionVO::LevelName(id);
            break;
        case 6:
            vo.condition6 = id;
            vo.condition6Name = FilterconditionVO::PublicityName(id);
            break;
        default:
            host::Log::Error("market: no filter condition " + std::to_string(condition));
            return;
    }
    HideTwoTab();
    ShowNames();
    host::UserLines::Say("market: filter conditions " + Names(vo));
    SendNotification(N::PRE_UPDATE_FILTERCONDITION, filterconditionVo);
}

void SetFilterMediator::OnReset() {
    SendNotification(N::STALL_SEARHCMORETITLE_SHOW);
    HideTwoTab();
    // Nothing to put back, so no update is announced; the title notification and the closing of
    // the list have already happened.
    if (filterconditionVo->IsDefault()) return;
    // The same record, which the browser shares; only the conditions go back, the names stay as
    // they were (the browser's summary names only the conditions that are set).
    FilterconditionVO& vo = *filterconditionVo;
    vo.condition1 = kDefaults[0];
    vo.condition2 = kDefaults[1];
    vo.condition3 = kDefaults[2];
    vo.condition4 = kDefaults[3];
    vo.condition5 = kDefaults[4];
    vo.condition6 = kDefaults[5];
    ShowNames();
    SendNotification(N::PRE_UPDATE_FILTERCONDITION, filterconditionVo);
}

// Both branches end with the same title notification and novice step; only the button also sends
// STALL_FILTER_ONCLICK first.
void SetFilterMediator::Confirm(bool fromButton) {
    if (fromButton) SendNotification(N::STALL_FILTER_ONCLICK);
    const FilterconditionVO& vo = *filterconditionVo;
    // Decided from the item table alone. The notice is not part of the test, so it can't by itself
    // prevent a search.
    if (vo.AnyItemPasses()) {
        SendFilterBoothByConditionVO search;
        search.auctionType = vo.condition1;
        search.auctionSubType = vo.condition2;
        search.career = vo.condition3;
        search.quality = vo.condition4;
        // The request carries level limits instead of the band: band 3 becomes 50 to 59, band 0
        // becomes 0 to 101.
        search.minLv = FilterconditionVO::MinLv(vo.condition5);
        search.maxLv = FilterconditionVO::MaxLv(vo.condition5);
        search.status = vo.condition6;
        search.sort = 0;
        // A new search starts from the first page, with six booths to a page.
        search.page = 1;
        search.stallCountPerPage = 6;
        host::UserLines::Say("market: booths searched by type " + std::to_string(search.auctionType) +
                             " sub-type " + std::to_string(search.auctionSubType) + " career " +
                             std::to_string(search.career) + " quality " + std::to_string(search.quality) +
                             " levels " + std::to_string(search.minLv) + "-" + std::to_string(search.maxLv) +
                             " notice " + std::to_string(search.status));
        SendNotification(N::SEND_STALLS_SEARCHBYCONDITION, search);
    } else {
        host::UserLines::Say("market: no item passes the filter conditions: the booth list is empty");
        if (StallProxy* model = stallProxy_ ? stallProxy_ : StallProxy::Current()) {
            // The old results have to go before the update below is sent, so that its receivers
            // find an empty search at page 1 and not the previous booths.
            model->stallSearch = StallSearchVO{};
            model->stallSearch.page = 1;
            model->stallSearchMap.clear();
        }
        SendNotification(N::STALL_STALLSEARCH_UPDATE);
    }
    SendNotification(N::STALL_SEARHCMORETITLE_SHOW);
    Novice(256);
}

void SetFilterMediator::OnClickFilter(const host::Notification& notification) {
    const auto* values = notification.BodyAs<std::vector<std::int32_t>>();
    // All six values are read by index below, so a missing body or another count is logged and
    // leaves the current conditions as they are.
    if (!values || values->size() != static_cast<std::size_t>(kConditions)) {
        host::Log::Error("market: a search by conditions needs six values; " +
                         (values ? std::to_string(values->size()) : std::string("none")) + " given, ignored");
        return;
    }
    // The panel may never have been opened, and without the lists Named could not find the
    // sub-type's name.
    BuildLists();
    const std::vector<std::int32_t>& c = *values;
    auto vo = std::make_shared<FilterconditionVO>(Named({c[0], c[1], c[2], c[3], c[4], c[5]}));
    // Replaces the record instead of editing it, so holders of the old pointer must take the new
    // one from the notification. This has to happen before Confirm, which reads the conditions
    // from here.
    filterconditionVo = vo;
    SendNotification(N::PRE_UPDATE_FILTERCONDITION, filterconditionVo);
    Confirm(false);
}

void SetFilterMediator::OnSearchOneTitle() {
    // Without a panel the conditions are kept as they are.
    if (!view_) return;
    // A fresh default record with its names; unlike OnReset, this sends no update, so a holder of
    // the earlier record keeps that one unchanged.
    filterconditionVo = std::make_shared<FilterconditionVO>(Named(kDefaults));
    ShowNames();
}
