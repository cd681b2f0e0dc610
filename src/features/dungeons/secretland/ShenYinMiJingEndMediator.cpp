/*
 * Runs the secret land's box panel from four notifications: open, a pick, the reveal of the
 * untaken boxes, and close. The data comes from ShenYinMiJingProxy, where m_shenYinMiJingVo holds
 * the reported pick and m_leftBox, once set, the untaken boxes. Clicks on a box go the other way,
 * as a pick request to the server; the box turns only when an update notification arrives. The
 * handle m_view ties the steps together: it is set when the panel is ready and cleared on closing.
 */
#include "features/dungeons/secretland/ShenYinMiJingEndMediator.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/dungeons/secretland/ShenYinMiJingProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
using Self = ShenYinMiJingEndMediator;

// Values of m_type: they decide whether a box shows an item or one of the two marks.
constexpr std::int32_t kItem = 0;
constexpr std::int32_t kRich = 1;
constexpr std::int32_t kPoor = -1;

// Gives nullptr when the content carries no item id or the static data has no row for it, so
// callers must check.
const NewItemPo* ItemOf(const ShenYinMiJingVo& vo) {
    const std::optional<std::int32_t> id = vo.ItemId();
    return id ? StaticDataManager::Instance().GetStaticData<NewItemPo>(*id) : nullptr;
}

// Wording for the log lines only. An item without a static data row appears as its raw m_item
// text.
std::string ContentText(const ShenYinMiJingVo& vo) {
    if (vo.m_type == kRich) return "the rich mark";
    if (vo.m_type == kPoor) return "the poor mark";
    const NewItemPo* row = ItemOf(vo);
    return row ? row->name : vo.m_item;
}

void ShowTip(const ShenYinMiJingVo& vo) {
    const std::optional<std::int32_t> id = vo.ItemId();
    // An id alone is not enough: without a static data row no tip is shown. The rich and poor
    // marks have no branch of their own here.
    if (!id || !ItemOf(vo)) return;
    DungeonSeams::Instance().showItemTip(*id);
}

}  // namespace

ShenYinMiJingEndMediator::ShenYinMiJingEndMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<GodHideLandEndView>(GodHideLandEndView::kAssetName,
                                                   {GodHideLandEndView::kAssetName});
}

host::InterestTable<Self> ShenYinMiJingEndMediator::Interests() {
    return {
        {N::UI_SHENYINMIJING_OPEN, &Self::OnOpen},
        {N::UI_SHENYINMIJING_UPDATE, &Self::OnUpdate},
        {N::UI_SHENYINMIJING_SHOW_ALL_BOX, &Self::OnShowAll},
        {N::UI_SHENYINMIJING_CLOSE, &Self::OnClose},
    };
}

// Sets up the panel when it is new, then runs `then` on it. Everything that touches the view
// belongs inside the callback, since the panel may still be loading when this returns.
void ShenYinMiJingEndMediator::Open(std::function<void(GodHideLandEndView&)> then) {
    using M = ShenYinMiJingEndMediator;
    OpenScreenFor<GodHideLandEndView>(
        self_, kPath, {}, [then = std::move(then)](M& m, GodHideLandEndView& view) {
            // Opening can hand back the view already held. Its boxes and clicks are then left as
            // they are, so the frames are not bound a second time and the log line is not
            // repeated.
            const bool fresh = !m.m_view || m.m_view.Get() != &view;
            m.m_view = &view;
            if (fresh) {
                // The proxy is looked up at the moment of the click, not captured, so the boxes
                // keep no pointer to it.
                view.SetUpBoxes([](std::int32_t box) {
                    if (const ShenYinMiJingProxy* proxy = ShenYinMiJingProxy::Current())
                        proxy->RequestPickBox(box);
                });
                for (std::int32_t n = 0; n < GodHideLandEndView::kBoxes; ++n) {
                    // Box(n) is not null here only because SetUpBoxes has just run; binding the
                    // frames before it would dereference nullptr.
                    host::GameObject& frame = view.Box(n)->rewardFrame->GetGameObject();
                    BindClick(frame.GetComponent<host::Button>(), m.self_, [n](M& end) { end.OnBoxTip(n); });
                }
                host::UserLines::Say("on screen: the secret land's five boxes lie face down");
            }
            // OnOpen passes nullptr, which makes an empty function; calling that would throw.
            if (then) then(view);
        });
}

void ShenYinMiJingEndMediator::OnOpen() { Open(nullptr); }

void ShenYinMiJingEndMediator::OnUpdate() {
    // A pick that comes before the panel opens is drawn on the panel it opens.
    Open([this](GodHideLandEndView& view) { DrawPick(view); });
}

// Reads the pick from the proxy when the panel is ready, not when the notification came, so it
// draws whatever the proxy holds by then.
void ShenYinMiJingEndMediator::DrawPick(GodHideLandEndView& view) {
    const ShenYinMiJingProxy* proxy = ShenYinMiJingProxy::Current();
    if (!proxy) return;
    const ShenYinMiJingVo& vo = proxy->m_shenYinMiJingVo;
    DreamlandEndReward* box = view.Box(vo.m_selectedBoxId);
    // A box number outside 0 to 4 draws and logs nothing.
    if (!box) return;
    view.TakeReward(vo.m_selectedBoxId, kFlipTime);
    DrawContent(*box, vo);
    // The picker's name is another player's text.
    box->nameText->SetMarkup(host::Markup::Escape(vo.m_roleName));
    // Players see boxes counted from 1, so box 0 is logged as box 1.
    host::UserLines::Say("on screen: " + vo.m_roleName + " opens box " +
                         std::to_string(vo.m_selectedBoxId + 1) + ": " + ContentText(vo));
}

void ShenYinMiJingEndMediator::DrawContent(DreamlandEndReward& box, const ShenYinMiJingVo& vo) {
    if (vo.m_type == kRich) {
        box.rich->SetActive(true);
    } else if (vo.m_type == kPoor) {
        box.poor->SetActive(true);
    } else if (vo.m_type == kItem) {
        if (const NewItemPo* row = ItemOf(vo)) {
            // The frame and the icon are replaced independently; where the row gives no sprite,
            // the box keeps the one it has.
            if (auto frame = row->GetQualityIconSprite()) box.rewardFrame->sprite = *frame;
            if (auto icon = row->GetItemIcon()) box.reward->sprite = *icon;
        }
    }
}

// Unlike a pick, the reveal does not open the panel: with no panel shown, or no untaken boxes
// stored, nothing happens.
void ShenYinMiJingEndMediator::OnShowAll() {
    GodHideLandEndView* view = m_view.Get();
    const ShenYinMiJingProxy* proxy = ShenYinMiJingProxy::Current();
    if (!view || !proxy || !proxy->m_leftBox) return;
    for (const ShenYinMiJingVo& vo : *proxy->m_leftBox) {
        DreamlandEndReward* box = view->Box(vo.m_selectedBoxId);
        if (!box) continue;
        box->ExpandReward(kFlipTime, true);
        // Nobody picked this box, so its name stays blank; DrawPick writes the picker's name here.
        box->nameText->text.clear();
        DrawContent(*box, vo);
        host::UserLines::Say("on screen: untaken box " + std::to_string(vo.m_selectedBoxId + 1) + " held " +
                             ContentText(vo));
    }
}

void ShenYinMiJingEndMediator::OnBoxTip(std::int32_t number) {
    const ShenYinMiJingProxy* proxy = ShenYinMiJingProxy::Current();
    if (!proxy) return;
    // Whether m_leftBox is set decides the source of the tip: before the reveal data arrives it is
    // the reported pick, afterwards the untaken box with the pressed number.
    if (!proxy->m_leftBox) {
        ShowTip(proxy->m_shenYinMiJingVo);
        return;
    }
    for (const ShenYinMiJingVo& vo : *proxy->m_leftBox) {
        // Entries are matched by their own box number, not by their place in the list, which need
        // not follow the order on screen.
        if (vo.m_selectedBoxId != number) continue;
        ShowTip(vo);
        return;
    }
}

void ShenYinMiJingEndMediator::OnClose() {
    GodHideLandEndView* view = m_view.Get();
    if (!view) return;
    // Emptied before hiding, so a repeated close stops at the check above and the next opening
    // counts as fresh and sets up its boxes and clicks. The local pointer still serves for the
    // HideUI call.
    m_view = nullptr;
    host::UserLines::Say("on screen: the secret land's box panel closes");
    UIManager::HideUI(view->uiAssetName(), true, false);
}
