/*
 * Runs the temperament screen: loads it, draws the verdict icons, trait rows and equipped buffs,
 * plays the entry animation and asks for the reset and buff screens by notice. OnLoaded keeps the
 * handle first, because the drawing methods return early without it, then draws and animates.
 * Later notices redraw through the same methods. The reset and buff screens find this view through
 * the static OpenView, hang themselves inside it and restart its effects when they close.
 */
#include "features/temperament/xingge/screen/XingGeMediator.h"

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "features/temperament/TemperamentUIPaths.h"
#include "features/temperament/XingGeSeams.h"
#include "features/temperament/xingge/XingGeProxy.h"
#include "features/temperament/xingge/screen/XingGeItem.h"
#include "features/temperament/xingge/screen/XingGeView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

using N = NotificationConstant;

namespace {

void Place(host::GameObject* object, float x, float y) {
    if (object) object->GetTransform().SetLocalPosition(glm::vec3(x, y, 0));
}

std::shared_ptr<host::Tween> MoveTo(host::GameObject* object, float x, float y, float seconds) {
    return host::Tweens::LocalMove(object->GetTransform(), glm::vec3(x, y, 0), seconds);
}

// The sprite of the atlas; without the atlas's art the image still names what it shows.
void SetSprite(host::Image& image, const std::string& atlas, const std::string& name) {
    image.sprite = SpriteLoader::LoadSprite(atlas, name).value_or(host::Sprite{atlas, name});
}

// A null button is skipped, and old listeners are dropped so that binding twice leaves one
// handler.
template <class Handler>
void OnClick(host::Button* button, Handler handler) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(handler));
}

}  // namespace

XingGeMediator::XingGeMediator() : TableMediator(NAME), self_(std::make_shared<XingGeMediator*>(this)) {
    UIViewLoader::RegisterView<XingGeView>(XingGeView::kAssetName, {XingGeView::kAssetName});
    DataModelManager::RegisterDataModel(this);
}

XingGeMediator::~XingGeMediator() { *self_ = nullptr; }

host::InterestTable<XingGeMediator> XingGeMediator::Interests() {
    return {
        {N::OPEN_XINGGE_VIEW, &XingGeMediator::OpenXingGeView},
        {N::UPDATE_XINGGEINFO, &XingGeMediator::UpdateXingGeInfo},
        {N::UPDATE_XINGGE_VALUE, &XingGeMediator::UpdateXingGeInfo},
        {N::UPDATE_XINGGEBUFF, &XingGeMediator::UpdateXingGeBuff},
    };
}

// Static, so other screens can reach the view without holding this mediator. The cast gives null
// for a null result or a view of another type, so callers must test it.
XingGeView* XingGeMediator::OpenView() {
    return dynamic_cast<XingGeView*>(UIManager::GetUI(XingGeView::kAssetName));
}

void XingGeMediator::OpenXingGeView() {
    OpenScreenFor<XingGeView>(self_, UIType::PATH_XINGGE_VIEW, {CanvasLayerOption::Game, true, true, false},
                              &XingGeMediator::OnLoaded);
}

void XingGeMediator::OnLoaded(XingGeView& view) {
    view.BindParts();
    if (!view_) view_ = host::Handle<XingGeView>(&view);
    // No list of ids can equal "-", so the first UpdateXingGeBuff after loading writes its line
    // even when nothing is equipped and the list is empty.
    saidEquipped_ = "-";
    Bind(view);
    UpdateXingGeInfo();
    if (XingGeProxy* model = XingGeProxy::Current()) {
        // What the player reads: the verdict and each trait's leaning pole with its points.
        std::string traits;
        for (std::int32_t trait = 1; trait <= static_cast<std::int32_t>(model->XingGeData().size());
             ++trait) {
            const std::int32_t value = model->GetXingGeValue(trait);
            // Printed as a magnitude, since the pole's name already tells the side: -40 reads as
            // 40. The negation is done in 64 bits so that the smallest 32-bit value does not
            // overflow.
            traits += (trait > 1 ? ", " : "") + model->GetXingGeName(trait, value) + " " +
                      std::to_string(value < 0 ? -static_cast<std::int64_t>(value) : value);
        }
        host::UserLines::Say(std::string("temperament: the screen opened, ") +
                             (model->GetShan_E() ? "good" : "evil") + ", traits " + traits);
    }
    UpdateXingGeBuff();
    Enter();
    NotifyFacade(N::START_DO_NOVICE, kNoviceOpened);
}

void XingGeMediator::Bind(XingGeView& view) {
    std::weak_ptr<XingGeMediator*> weak = self_;
    BindButton(view.CloseBtn, weak, &XingGeMediator::Close);
    // The effects are hidden before the notice goes out, here and for the buff screen below; each
    // of those screens calls PlayEffects when it closes.
    BindButton(view.ResetBtn, weak, [](XingGeMediator& m) {
        if (!m.View()) return;
        m.View()->ShowEffects(false);
        NotifyFacade(N::OPEN_XINGGE_RESET_VIEW);
    });
    BindButton(view.ChangeBuffBtn, weak, [](XingGeMediator& m) {
        if (!m.View()) return;
        m.View()->ShowEffects(false);
        NotifyFacade(N::OPEN_XINGGE_BUFF_VIEW);
    });
    OnClick(view.NoviceBtn, [] { NotifyFacade(N::START_DO_NOVICE, kNoviceButton); });
    BindButton(view.InfoBtn, weak, [](XingGeMediator& m) {
        if (!m.View()) return;
        m.View()->ShowEffects(false);
        SetShown(m.View()->CloseInfoBtn, true);
    });
    BindButton(view.CloseInfoBtn, weak, [](XingGeMediator& m) {
        if (!m.View()) return;
        m.View()->ShowEffects(true);
        SetShown(m.View()->CloseInfoBtn, false);
    });
    for (host::Button* slot : view.BuffBtnList) {
        host::Handle<host::Button> at(slot);
        // The slot's name is read at the click, so the listener follows each later redraw without
        // being bound again. A name that is no number opens no tip.
        OnClick(slot, [at] {
            if (!at) return;
            host::GameObject& object = at->GetGameObject();
            // The slot is named after the buff it shows.
            if (const std::optional<std::int32_t> id = StringUtil::TryParseInt(object.Name()))
                XingGeSeams::Instance().showBuffTip(*id, &object);
        });
    }
}

void XingGeMediator::Close() {
    XingGeView* view = View();
    if (!view) return;
    view->ShowEffects(false);
    // Emptied before the screen is hidden, so an update arriving from then on finds no view and
    // returns. It also lets OnLoaded take the next view, as that only fills an empty handle.
    view_ = {};
    UIManager::HideUI(XingGeView::kAssetName, true, true);
    host::UserLines::Say("temperament: the screen closed");
}

void XingGeMediator::FillRows(float time) {
    XingGeView* view = View();
    XingGeProxy* model = XingGeProxy::Current();
    if (!view || !model) return;
    const std::size_t traits = model->XingGeData().size();
    host::GameObject& parent = *view->ItemParent;
    // With five traits the first call creates Item0 to Item4, and later calls reuse them.
    while (parent.ChildCount() < traits) {
        host::GameObject& row = host::GameObject::Instantiate(*view->Item, &parent);
        row.SetName("Item" + std::to_string(parent.ChildCount() - 1));
        row.SetActive(true);
    }
    for (std::size_t i = 0; i < traits; ++i) {
        XingGeItem& row = parent.GetChild(i).GetOrAddComponent<XingGeItem>();
        row.UpdateItem(static_cast<int>(i), time);
    }
}

void XingGeMediator::UpdateXingGeInfo() {
    XingGeView* view = View();
    XingGeProxy* model = XingGeProxy::Current();
    if (!view || !model) return;
    // Each redraw also puts the info overlay away, so a newly loaded screen starts without it.
    SetShown(view->CloseInfoBtn, false);
    const bool good = model->GetShan_E();
    // Two of the four icons show at a time: a good verdict shows the light Shan icon with the dark
    // E icon, an evil one the reverse.
    SetShown(view->ShanIcon_Light, good);
    SetShown(view->EIcon_Dark, good);
    SetShown(view->ShanIcon_Dark, !good);
    SetShown(view->EIcon_Light, !good);
    FillRows(view->aniTime2Play);
}

void XingGeMediator::UpdateXingGeBuff() {
    XingGeView* view = View();
    XingGeProxy* model = XingGeProxy::Current();
    if (!view || !model) return;
    const std::vector<XingGeBuffVO> equipped = model->GetEquipBuff();
    std::string shown;
    for (const XingGeBuffVO& buff : equipped) shown += (shown.empty() ? "" : ",") + std::to_string(buff.id);
    // Written only when the list differs from the last one. The ids are joined in order, so the
    // same buffs in another order count as a change.
    if (shown != saidEquipped_) {
        saidEquipped_ = shown;
        host::UserLines::Say("temperament: equipped buffs " + (shown.empty() ? std::string("none") : shown));
    }
    for (std::size_t i = 0; i < view->BuffBtnList.size(); ++i) {
        host::Button* slot = view->BuffBtnList[i];
        const bool shown = i < equipped.size();
        SetShown(slot, shown);
        if (!shown) continue;
        // The click listener set in Bind parses this name back into the buff id for the tip.
        slot->GetGameObject().SetName(std::to_string(equipped[i].id));
        if (auto* image = slot->GetGameObject().GetComponent<host::Image>())
            SetSprite(*image, "SpriteSheet/" + equipped[i].pictureMerge, equipped[i].icon);
    }
}

// Puts the icons, both backgrounds and TianFu at their starting points, then starts one sequence
// that moves them in. The light and dark icon of a side get the same path, so the hidden one keeps
// in step and a changed verdict does not make the icon jump.
void XingGeMediator::Enter() {
    XingGeView* view = View();
    if (!view) return;
    host::GameObject* shanLight = &view->ShanIcon_Light->GetGameObject();
    host::GameObject* shanDark = &view->ShanIcon_Dark->GetGameObject();
    host::GameObject* eLight = &view->EIcon_Light->GetGameObject();
    host::GameObject* eDark = &view->EIcon_Dark->GetGameObject();
    host::GameObject* shanBg = &view->ShanBg->GetGameObject();
    host::GameObject* eBg = &view->EBg->GetGameObject();
    Place(shanLight, -265, 216.5f);
    Place(shanDark, -265, 216.5f);
    Place(eLight, 269, 216.5f);
    Place(eDark, 269, 216.5f);
    Place(view->TianFu, 0, -80);
    Place(shanBg, -369.8f, -15.5f);
    Place(eBg, 355.2f, 39);
    std::weak_ptr<XingGeMediator*> weak = self_;
    auto sequence = std::make_shared<host::Sequence>();
    sequence->AppendInterval(view->aniTime2Start);
    const float refill = view->aniTime2Play;
    // The interval in front puts this callback at aniTime2Start, the moment TianFu starts to move.
    // The mediator may be gone by then, so it is reached through the weak pointer.
    sequence->AppendCallback([weak, refill] {
        if (const auto m = weak.lock(); m && *m) (*m)->FillRows(refill);
    });
    // Inserted at time 0 instead of appended, so the four icons slide together while the interval
    // runs: the left pair from x -265 to -154 and the right pair from 269 to 158, 111 units each.
    sequence->Insert(0, MoveTo(shanLight, -154, 216.5f, view->aniTime1Play));
    sequence->Insert(0, MoveTo(shanDark, -154, 216.5f, view->aniTime1Play));
    sequence->Insert(0, MoveTo(eLight, 158, 216.5f, view->aniTime1Play));
    sequence->Insert(0, MoveTo(eDark, 158, 216.5f, view->aniTime1Play));
    sequence->Insert(view->aniTime2Start, MoveTo(view->TianFu, 0, 0, view->aniTime2Play));
    // The backgrounds part in opposite directions by 200 units: shanBg rises from y -15.5 to 184.5
    // and eBg sinks from 39 to -161.
    sequence->Insert(view->aniTime3Start, MoveTo(shanBg, -369.8f, 184.5f, view->aniTime3Play));
    sequence->Insert(view->aniTime3Start, MoveTo(eBg, 355.2f, -161, view->aniTime3Play));
    host::Handle<XingGeView> owner(view);
    // The tweens move objects that belong to the view, so the sequence is linked to whether the
    // view still exists.
    sequence->SetLink([owner] { return static_cast<bool>(owner); });
    host::TweenManager::Instance().Start(sequence);
    view->PlayEffects();
}
