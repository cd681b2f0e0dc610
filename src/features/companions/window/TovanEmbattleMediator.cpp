/*
 * Shows the companions in a line-up of positions 0 to 2 and a list of those outside it, whose
 * order is -1, and turns taps into line-up requests. A tap does not move a companion locally:
 * ChangeLineUp has PlanLineUp work out the whole new line-up and sends it, and Redraw runs when
 * the success notification arrives. changePos and isChangePos hold the head chosen for
 * replacement, and are reset on opening and on that notification.
 */
#include "features/companions/window/TovanEmbattleMediator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/HeroPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/window/TovanEmbattleHeadInfo.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/list/ListRecord.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;
constexpr std::int32_t kAskPriority = 2;

template <class W>
bool Shown(const W* widget) {
    return widget && widget->GetGameObject().ActiveSelf();
}
void SetEmbattleText(host::Text* label, const char* key) {
    if (label) label->SetMarkup(host::Markup::Own(LocalizationText::GetText(key)));
}

}  // namespace

TovanEmbattleMediator::TovanEmbattleMediator()
    : TableMediator(NAME), self_(std::make_shared<TovanEmbattleMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) proxy = facade->RetrieveProxy<TovanProxy>();
    UIViewLoader::RegisterView<TovanEmbattleUI>(TovanEmbattleUI::kAssetName, {TovanEmbattleUI::kAssetName});
    host::Template::RegisterComponent(TovanEmbattleHeadInfo::kType,
                                      [](host::GameObject& object, const nlohmann::json&) {
                                          object.AddComponent<TovanEmbattleHeadInfo>();
                                      });
}

TovanEmbattleMediator::~TovanEmbattleMediator() { *self_ = nullptr; }

host::InterestTable<TovanEmbattleMediator> TovanEmbattleMediator::Interests() {
    using M = TovanEmbattleMediator;
    return {
        {N::SHOW_TOVAN_EMBATTLE, &M::OnShow},
        {N::UPDATE_TOVAN_HEROLINEUP_SUCCESSED, &M::OnLineUp},
        {N::UPDATE_TOVAN_HEROSETPRIORITY_SUCCESSED, &M::OnPriority},
        {N::CLOSE_TOVAN_POP, &M::OnClosePop},
    };
}

void TovanEmbattleMediator::OnShow() {
    std::weak_ptr<TovanEmbattleMediator*> self = self_;
    OpenScreenFor<TovanEmbattleUI>(
        self_, TovanEmbattleUI::kPath, {CanvasLayerOption::Game, false, true, false},
        [self](TovanEmbattleMediator& m, TovanEmbattleUI& popup) {
            // Taken before viewUI_ changes: the head and button clicks are bound only for a newly
            // held popup, while the list, the choice and the texts are set up on each opening.
            const bool bound = m.viewUI_.Get() == &popup;
            m.viewUI_ = &popup;
            popup.BindParts();
            // A choice left from an earlier opening would turn the next list tap into a
            // replacement.
            m.changePos = -1;
            m.isChangePos = false;
            popup.list->InitRendererList(
                [self](DynamicInfinityItem* cell) {
                    // The lock can succeed after the destructor has run, if another copy of self_
                    // is alive, so the pointer inside is tested too.
                    if (const auto mm = self.lock(); mm && *mm) (*mm)->OnListTap(cell);
                },
                nullptr);
            for (TovanEmbattleHeadInfo* head : popup.infoList) SetShown(head, false);
            m.Redraw();
            if (m.proxy) m.proxy->RequestHeroSetPriority(kAskPriority);
            if (!bound) {
                for (std::size_t i = 0; i < popup.infoList.size(); ++i) {
                    BindClick(popup.infoList[i]->btn_head, self,
                              [i](TovanEmbattleMediator& mm) { mm.OnHeadTap(i); });
                    BindClick(popup.infoList[i]->btn_icon, self,
                              [i](TovanEmbattleMediator& mm) { mm.OnRemoveTap(i); });
                }
                BindClick(popup.btn_closeBtn, self, [](TovanEmbattleMediator& mm) { mm.Close(); });
                BindClick(popup.btn_check, self, [](TovanEmbattleMediator& mm) { mm.OnCheckTap(); });
            }
            SetEmbattleText(popup.txt_title, "Tovan_bz");
            SetEmbattleText(popup.txt_prompt1, "Tovan_cz1");
            SetEmbattleText(popup.txt_prompt2, "Tovan_beizhan");
            SetEmbattleText(popup.txt_prompt3, "Tovan_yxczdywtovan");
        });
}

void TovanEmbattleMediator::OnLineUp() {
    // A confirmed line-up ends the choice; otherwise changePos could name a companion that has
    // just left it.
    changePos = -1;
    isChangePos = false;
    Redraw();
}

void TovanEmbattleMediator::OnPriority(const std::int32_t& check) {
    if (TovanEmbattleUI* popup = viewUI()) SetShown(popup->img_selected, check > 0);
}

void TovanEmbattleMediator::OnClosePop() {
    if (viewUI()) Close();
}

void TovanEmbattleMediator::Close() {
    if (viewUI()) UIManager::HideUI(TovanEmbattleUI::kAssetName, true, true);
    viewUI_ = nullptr;
}

void TovanEmbattleMediator::Redraw() {
    TovanEmbattleUI* popup = viewUI();
    if (!popup || !proxy) return;
    std::vector<TovanProxy::Tovan> outside;
    std::vector<TovanProxy::Tovan> lineUp;
    // The records are shared with the model, so clearing isSelected and storing real_pingfen here
    // changes what other holders of them see.
    for (const TovanProxy::Tovan& vo : proxy->tovanVOList) {
        (vo->order == -1 ? outside : lineUp).push_back(vo);
        vo->isSelected = false;
        vo->real_pingfen = TovanProxy::GetPingFen(vo.get());
    }
    if (outside.empty()) {
        popup->list->GetGameObject().SetActive(false);
    } else {
        popup->list->GetGameObject().SetActive(true);
        popup->list->SetDataProvider(MakeListRecords(outside));
    }
    // Heads are filled by rank and not by position: orders 0 and 2 take the first and second head,
    // and the third is hidden.
    std::stable_sort(
        lineUp.begin(), lineUp.end(),
        [](const TovanProxy::Tovan& a, const TovanProxy::Tovan& b) { return a->order < b->order; });
    for (std::size_t i = 0; i < popup->infoList.size(); ++i) {
        TovanEmbattleHeadInfo& head = *popup->infoList[i];
        if (i >= lineUp.size()) {
            SetShown(&head, false);
            continue;
        }
        const TovanVO& vo = *lineUp[i];
        head.id = vo.id;
        SetShown(head.img_selected, false);
        head.txt_pingFen->text = "战力:" + std::to_string(vo.power);
        SetShown(head.btn_icon, false);
        if (const HeroPo* po = StaticDataManager::Instance().GetStaticData<HeroPo>(vo.templateId)) {
            head.img_di->sprite =
                screen_parts::Sprite("common_ui", "quality_icon_" + std::to_string(po->quality));
            head.img_head->sprite = screen_parts::Sprite("icon", po->icon);
        }
        SetShown(&head, true);
    }
    std::string line = "companions: the line-up";
    for (const TovanProxy::Tovan& vo : lineUp) line += " " + std::to_string(vo->order) + ":" + vo->name;
    line += "; outside " + std::to_string(outside.size());
    host::UserLines::Say(line);
}

void TovanEmbattleMediator::OnHeadTap(std::size_t index) {
    TovanEmbattleUI* popup = viewUI();
    if (!popup || index >= popup->infoList.size()) return;
    TovanEmbattleHeadInfo& head = *popup->infoList[index];
    // A shown mark means another head is chosen for replacement, so this tap names the one to swap
    // with it. The chosen head itself carries no mark, and a second tap on it falls through and
    // cancels the choice.
    if (Shown(head.img_selected)) {
        ChangeLineUp(head.id, true);
        return;
    }
    isChangePos = !isChangePos;
    changePos = isChangePos ? head.id : -1;
    SetShown(head.btn_icon, isChangePos);
    // The possible targets are marked together: the other heads here, and the companions outside
    // through their isSelected, which the refreshed list draws.
    for (TovanEmbattleHeadInfo* other : popup->infoList)
        if (other != &head) SetShown(other->img_selected, isChangePos);
    if (proxy)
        for (const TovanProxy::Tovan& vo : proxy->tovanVOList)
            if (vo->order == -1) vo->isSelected = isChangePos;
    popup->list->RefreshDataProvider();
}

void TovanEmbattleMediator::OnRemoveTap(std::size_t index) {
    TovanEmbattleUI* popup = viewUI();
    if (popup && index < popup->infoList.size()) ChangeLineUp(popup->infoList[index]->id, false);
}

void TovanEmbattleMediator::OnListTap(DynamicInfinityItem* cell) {
    if (!cell) return;
    // The companion takes the chosen head's place if there is a choice, or else the first free
    // position.
    if (const std::shared_ptr<TovanVO> vo = cell->GetData().If<TovanVO>()) ChangeLineUp(vo->id, true);
}

void TovanEmbattleMediator::OnCheckTap() {
    TovanEmbattleUI* popup = viewUI();
    // The tick is not changed here; it changes when OnPriority is told the new value.
    if (popup && proxy) proxy->RequestHeroSetPriority(Shown(popup->img_selected) ? 0 : 1);
}

// Works out the whole line-up without touching the companions, with 0 for a free position. The
// result is the positions to send, the full flag when a deployment finds no free one, or neither
// when the ids or orders do not fit the request.
TovanEmbattleMediator::Plan TovanEmbattleMediator::PlanLineUp(
    const std::vector<std::shared_ptr<TovanVO>>& companions, std::int64_t id, bool deploying,
    std::int64_t changePos) {
    std::map<std::int32_t, std::int64_t> positions{{0, 0}, {1, 0}, {2, 0}};
    bool inLineUp = false;
    for (const std::shared_ptr<TovanVO>& vo : companions) {
        if (vo->order == -1) continue;
        // An order outside 0 to 2 would send a line-up the server cannot read.
        if (vo->order < 0 || vo->order > 2) return {};
        positions[vo->order] = vo->id;
        inLineUp |= vo->id == id;
    }
    // Returns the lowest position holding the value, or -1 when there is none. A skip of -1
    // excludes nothing, since positions start at 0.
    auto find = [&positions](std::int64_t value, std::int32_t skip) -> std::int32_t {
        for (const auto& entry : positions)
            if (entry.second == value && entry.first != skip) return entry.first;
        return -1;
    };
    if (deploying && changePos < 0) {
        // With 11 at 0 and 13 at 2, deploying 20 finds position 1 free and gives 11, 20, 13.
        const std::int32_t free = find(0, -1);
        if (free < 0) return {std::nullopt, true};
        positions[free] = id;
    } else if (deploying) {
        const std::int32_t p = find(changePos, -1);
        if (p < 0) return {};
        // With 11, 12, 13 in place and 11 chosen, tapping 12 finds p = 0 and q = 1 and gives 12,
        // 11, 13. Tapping 20 from outside skips this step and gives 20, 12, 13, so 11 leaves.
        if (inLineUp) {
            const std::int32_t q = find(id, p);
            if (q < 0) return {};
            positions[q] = changePos;
        }
        positions[p] = id;
    } else {
        const std::int32_t p = find(id, -1);
        if (p < 0) return {};
        // The others keep their positions: removing 12 from 11, 12, 13 leaves 11, 0, 13.
        positions[p] = 0;
    }
    return {positions, false};
}

// True means a request was sent, not that the line-up has changed.
bool TovanEmbattleMediator::ChangeLineUp(std::int64_t id, bool deploying) {
    if (!proxy) return false;
    const Plan plan = PlanLineUp(proxy->tovanVOList, id, deploying, changePos);
    // Only a full line-up is told to the player; the other refusals end without a tip.
    if (plan.full) PopTips::ShowPopTips(LocalizationText::GetText("Tovan_zdsz3gcztovan"));
    if (!plan.positions) return false;
    proxy->RequestHeroLineUp(*plan.positions);
    return true;
}
