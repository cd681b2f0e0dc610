/*
 * Lets the player choose a trait, works out what its reset costs in items and passes the request
 * to the proxy. The choice, held in type, steers the screen: at 0 Refresh shows just the owned
 * items, otherwise the cost. ReadParam has to run before any drawing, since it supplies the item
 * id and the divisor for the cost. DrawCost stores the counts that the reset and add buttons use
 * later.
 */
#include "features/temperament/xingge/change/XingGeChangeMediator.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/SystemParamPo.h"
#include "features/temperament/TemperamentUIPaths.h"
#include "features/temperament/XingGeSeams.h"
#include "features/temperament/xingge/XingGeProxy.h"
#include "features/temperament/xingge/change/XingGeChangeView.h"
#include "features/temperament/xingge/screen/XingGeItem.h"
#include "features/temperament/xingge/screen/XingGeMediator.h"
#include "features/temperament/xingge/screen/XingGeView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

using N = NotificationConstant;

namespace {

constexpr float kBarTime = 0.3f;
// Colour of the owned count while it is below the need; kWhite is used otherwise.
constexpr const char* kShort = "ca0f31";
constexpr const char* kWhite = "ffffff";

}  // namespace

XingGeChangeMediator::XingGeChangeMediator()
    : TableMediator(NAME), self_(std::make_shared<XingGeChangeMediator*>(this)) {
    UIViewLoader::RegisterView<XingGeChangeView>(XingGeChangeView::kAssetName,
                                                 {XingGeChangeView::kAssetName});
    DataModelManager::RegisterDataModel(this);
}

XingGeChangeMediator::~XingGeChangeMediator() { *self_ = nullptr; }

host::InterestTable<XingGeChangeMediator> XingGeChangeMediator::Interests() {
    return {
        {N::OPEN_XINGGE_RESET_VIEW, &XingGeChangeMediator::OpenView},
        {N::UPDATE_XINGGE_VALUE, &XingGeChangeMediator::Refresh},
        {N::UPDATE_XINGGEINFO, &XingGeChangeMediator::Refresh},
    };
}

void XingGeChangeMediator::OpenView() {
    if (XingGeChangeView* view = View()) {
        // Cleared before Refresh, which would otherwise draw the cost of the trait chosen last
        // time.
        type = 0;
        view->GetGameObject().SetActive(true);
        Refresh();
        return;
    }
    OpenScreenFor<XingGeChangeView>(self_, UIType::PATH_XINGGE_CHANGE_VIEW,
                                    {CanvasLayerOption::Game, false, false, false},
                                    &XingGeChangeMediator::OnLoaded);
}

void XingGeChangeMediator::OnLoaded(XingGeChangeView& view) {
    view.BindParts();
    if (!view_) view_ = host::Handle<XingGeChangeView>(&view);
    Bind(view);
    type = 0;
    ReadParam();
    Refresh();
    if (XingGeView* owner = XingGeMediator::OpenView(); owner && owner->childUIParent)
        BaseUIView::setParent(view.GetGameObject().GetTransform(), owner->childUIParent->GetTransform());
    host::UserLines::Say("temperament: the reset screen opened");
}

void XingGeChangeMediator::ReadParam() {
    needItem = 0;
    changeOneCount = 0;
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kResetParam);
    const std::vector<std::string> pieces =
        row ? StringUtil::Split(row->param, '|') : std::vector<std::string>{};
    // Both numbers are taken only from a text of exactly two pieces: "7|10" would mean item 7 with
    // 10 points per item, while one or three pieces give neither.
    const std::optional<std::int32_t> item =
        pieces.size() == 2 ? StringUtil::TryParseInt(pieces[0]) : std::nullopt;
    const std::optional<std::int32_t> points =
        pieces.size() == 2 ? StringUtil::TryParseInt(pieces[1]) : std::nullopt;
    if (!item || !points || *points < 1) {
        // A count of items is a division by the points per item: without a usable row no trait can
        // be costed, and each trait point stands for one item.
        host::Log::Warning("system parameter 471 is no item and positive points: '" +
                           (row ? row->param : "") + "'");
        // A readable item id is kept even when the points are unusable, so "7|0" still shows item
        // 7, at one point per item.
        needItem = item.value_or(0);
        changeOneCount = 1;
        return;
    }
    needItem = *item;
    changeOneCount = *points;
}

void XingGeChangeMediator::Bind(XingGeChangeView& view) {
    std::weak_ptr<XingGeChangeMediator*> weak = self_;
    // Gives null both when the shared pointer is gone and when the destructor has cleared it, so
    // listeners need a single test.
    const auto mine = [weak]() -> XingGeChangeMediator* {
        const auto m = weak.lock();
        return m ? *m : nullptr;
    };
    for (int trait = 1; trait <= XingGeChangeView::kToggles; ++trait) {
        host::Toggle* toggle = view.ToggleOf(trait);
        toggle->onValueChanged.RemoveAllListeners();
        // Events of a toggle going off are ignored, so clearing the toggles does not change type
        // by itself.
        toggle->onValueChanged.AddListener([mine, trait](bool on) {
            if (XingGeChangeMediator* m = mine(); m && on) m->ChooseTrait(trait);
        });
    }
    BindButton(view.ResetXingGeBtn, weak, &XingGeChangeMediator::ResetXingGe);
    // Item and shortfall are read from the mediator at the click, not captured when the button is
    // wired.
    BindButton(view.AddItemBtn, weak,
               [](XingGeChangeMediator& m) { Util_ZAD::SHOW_GET_WAY_VIEW(m.needItem, m.needCount); });
    BindButton(view.CloseBtn, weak, &XingGeChangeMediator::Close);
}

void XingGeChangeMediator::Close() {
    XingGeChangeView* view = View();
    if (!view) return;
    view->GetGameObject().SetActive(false);
    if (XingGeView* owner = XingGeMediator::OpenView()) owner->PlayEffects();
}

void XingGeChangeMediator::Refresh() {
    XingGeChangeView* view = View();
    XingGeProxy* model = XingGeProxy::Current();
    if (!view || !model) return;
    view->ToggleG->SetAllTogglesOff();
    // A trait at 0 has nothing to reset, so its toggle is hidden; negative values can be reset
    // like positive ones.
    for (int trait = 1; trait <= XingGeChangeView::kToggles; ++trait)
        SetShown(view->ToggleOf(trait), model->GetXingGeValue(trait) != 0);
    const std::size_t traits = model->XingGeData().size();
    host::GameObject& parent = *view->ItemParent;
    while (parent.ChildCount() < traits) {
        host::GameObject& row = host::GameObject::Instantiate(*view->Item, &parent);
        row.SetName("Item" + std::to_string(parent.ChildCount() - 1));
        row.SetActive(true);
    }
    for (std::size_t i = 0; i < traits; ++i)
        parent.GetChild(i).GetOrAddComponent<XingGeItem>().UpdateItem(static_cast<int>(i), kBarTime);
    // The tip callback can run after the view is gone, so it holds a handle to the button and its
    // own copy of the item id.
    host::Handle<host::Button> anchor(view->AddItemBtn);
    const std::int32_t item = needItem;
    XingGeSeams::Instance().showItemCell(*view->ItemBtn, item, [item, anchor] {
        XingGeSeams::Instance().showItemTip(item, anchor ? &anchor->GetGameObject() : nullptr);
    });
    // With a trait chosen, DrawCost takes over the count and the add button, so the plain display
    // below must not overwrite them.
    if (type != 0) {
        DrawCost();
        return;
    }
    const std::int32_t have = XingGeSeams::Instance().bagItemNum(needItem);
    // Owning 3 shows a plain "3" and hides the add button; owning none hides the count and shows
    // the button.
    SetShown(view->AddItemBtn, have < 1);
    SetShown(view->Count, have > 0);
    if (have > 0)
        view->Count->SetMarkup(host::Markup::Own(XingGeItem::Coloured(kWhite, std::to_string(have))));
}

void XingGeChangeMediator::ChooseTrait(std::int32_t trait) {
    type = trait;
    DrawCost();
}

void XingGeChangeMediator::DrawCost() {
    XingGeChangeView* view = View();
    XingGeProxy* model = XingGeProxy::Current();
    if (!view || !model) return;
    SetShown(view->Count, true);
    // Evil traits are negative, so the cost is based on the magnitude. Converting to double before
    // abs keeps the smallest 32-bit value in range.
    const double points = std::abs(static_cast<double>(model->GetXingGeValue(type)));
    // Rounded up because items are spent whole: -25 points at 10 per item give ceil(2.5) = 3.
    // ReadParam leaves changeOneCount at 1 or more, and it runs before the first draw, so the
    // division never meets zero.
    needItemCount = static_cast<std::int32_t>(std::ceil(points / static_cast<double>(changeOneCount)));
    haveItemCount = XingGeSeams::Instance().bagItemNum(needItem);
    const bool shortOf = haveItemCount < needItemCount;
    SetShown(view->AddItemBtn, shortOf);
    view->Count->SetMarkup(
        host::Markup::Own(XingGeItem::Coloured(shortOf ? kShort : kWhite, std::to_string(haveItemCount)) +
                          "/" + XingGeItem::Coloured(kWhite, std::to_string(needItemCount))));
    // Needing 3 and owning 1 gives 2; the result is zero or negative when the player has enough.
    needCount = needItemCount - haveItemCount;
}

void XingGeChangeMediator::ResetXingGe() {
    if (type == 0) {
        PopTips::ShowPopTips("请选择性格");
        return;
    }
    // Compares the counts stored by the last DrawCost, which ChooseTrait runs for each new choice;
    // the bag is not read again here.
    if (haveItemCount < needItemCount) {
        PopTips::ShowPopTips("重置性格所需道具不足！");
        return;
    }
    if (XingGeProxy* model = XingGeProxy::Current()) {
        host::UserLines::Say("temperament: reset trait " + std::to_string(type));
        model->SnedResetXingGe(type);
    }
    // Dropping the choice at once makes another click ask for a trait instead of sending the
    // request twice. The values on screen stay until the update notice calls Refresh.
    type = 0;
    if (XingGeChangeView* view = View()) view->ToggleG->SetAllTogglesOff();
}
