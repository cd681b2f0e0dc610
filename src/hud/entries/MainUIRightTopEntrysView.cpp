/*
 * Keeps two kinds of button lists: fixed orders, matched by name, and the buttons open now, which
 * addOpen and delOpen edit. A layout sorts an open list by its order and gives button number i
 * slot i, so closed buttons leave no gaps. Moves go through Track, whose records let IsAnimating
 * answer for a button and StopFlies cancel what runs. Create has to find the children first, and
 * editing an open list moves nothing until a layout method is called. Folding leaves the open
 * lists alone, and unfolding works from them.
 */
#include "hud/entries/MainUIRightTopEntrysView.h"

#include <algorithm>
#include <iterator>

#include "features/quests/rumor/RumorProxy.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/PlaneTweens.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "host/widgets/WidgetTweens.h"
#include "hud/entries/EntrysSeams.h"

namespace {

// A missing object and an object without the wanted component both end as an empty handle, so
// Create needs no check per child and later users test the handle instead.
template <class T>
host::Handle<T> At(host::GameObject* object) {
    return host::Handle<T>(object ? object->GetComponent<T>() : nullptr);
}

void SetShown(host::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
void SetShown(const host::Handle<T>& widget, bool shown) {
    if (widget) widget->GetGameObject().SetActive(shown);
}

// Compares addresses, so this asks for the very same button, whereas PlaceIn below goes by name.
bool Holds(const MainUIRightTopEntrysView::ButtonList& list, const host::Button& button) {
    return std::any_of(list.begin(), list.end(), [&](const auto& held) { return held.Get() == &button; });
}

// The place of a button in an order, matched by name; buttons outside it come last.
std::size_t PlaceIn(const MainUIRightTopEntrysView::ButtonList& order, const host::Button& button) {
    const std::string& name = button.GetGameObject().Name();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] && order[i]->GetGameObject().Name() == name) return i;
    // One past the last index: InRow1 reads it as not found.
    return order.size();
}

}  // namespace

void MainUIRightTopEntrysView::RegisterComponent() {
    host::Template::RegisterComponent(kType, [](host::GameObject& object, const nlohmann::json&) {
        object.GetOrAddComponent<MainUIRightTopEntrysView>();
    });
}

host::GameObject* MainUIRightTopEntrysView::Child(const std::string& path) const {
    return GetGameObject().FindChild(path);
}

void MainUIRightTopEntrysView::Awake() { Create(); }

void MainUIRightTopEntrysView::Create() {
    // Woken before the template's children exist, the view finds them at its binding instead.
    if (created_ || !Child("Group")) return;
    // Set only once Group exists, so a call that came too early leaves the work to the next one.
    created_ = true;
    btnTask = At<host::Button>(Child("Group/BtnTask"));
    btnMall = At<host::Button>(Child("Group/BtnMall"));
    btnMallRedPoint = At<host::Image>(Child("Group/BtnMall/RedPoint"));
    btnNewServerChargeActivity = At<host::Button>(Child("Group/BtnNewServerChargeActivity"));
    btnOperateActivity = At<host::Button>(Child("Group/BtnOperateActivity"));
    goRedPointNewServerCharge = Child("Group/BtnNewServerChargeActivity/RedPoint");
    btnCharge = At<host::Button>(Child("Group/BtnCharge"));
    btnSevenDay = At<host::Button>(Child("Group/BtnSevenDay"));
    btnActivityCenter = At<host::Button>(Child("Group/BtnActivityCenter"));
    btnWelfare = At<host::Button>(Child("Group/BtnWelfare"));
    welfareRedPoint = At<host::Image>(Child("Group/BtnWelfare/radPoint"));
    btnSell = At<host::Button>(Child("Group/BtnSell"));
    btnRank = At<host::Button>(Child("Group/BtnRank"));
    btnBusiness = At<host::Button>(Child("Group/BtnBusiness"));
    btnFirstCharge = At<host::Button>(Child("Group/BtnFirstCharge"));
    btnGift = At<host::Button>(Child("Group/BtnGift"));
    btnStrong = At<host::Button>(Child("Group/BtnStrong"));
    btnSocial = At<host::Button>(Child("Group/BtnSocial"));
    btnMonthCard = At<host::Button>(Child("Group/BtnMonthCard"));
    monthCardRedPoint = At<host::Image>(Child("Group/BtnMonthCard/radPoint"));
    btnDraw = At<host::Button>(Child("Group/BtnDraw"));
    btnGrowthTask = At<host::Button>(Child("Group/BtnGrowthTask"));
    btnGuildDragon = At<host::Button>(Child("Group/BtnGuildDragon"));
    btnScoreStore = At<host::Button>(Child("Group/BtnScoreStore"));
    growTaskRedPoint = At<host::Image>(Child("Group/BtnGrowthTask/radPoint"));
    btnExpand = At<host::Button>(Child("BtnExpand"));
    go_legendRedpoint = Child("Group/BtnLegend/radPoint");
    btnLegend = At<host::Button>(Child("Group/BtnLegend"));
    btnVip = At<host::Button>(Child("Group/BtnVip"));

    // The order here is the order on screen, from the anchor leftwards. With only the activity
    // center, welfare and rank buttons open, their places 0, 2 and 4 become slots 0, 1 and 2, at x
    // -33, -89 and -145.
    btnFinal1 = {btnActivityCenter, btnMall,   btnWelfare,  btnSell, btnRank,
                 btnScoreStore,     btnSocial, btnSevenDay, btnVip};
    btnFinal2 = {btnFirstCharge,
                 btnMonthCard,
                 btnCharge,
                 btnStrong,
                 btnDraw,
                 btnGrowthTask,
                 btnNewServerChargeActivity,
                 btnOperateActivity,
                 btnGuildDragon,
                 btnLegend};
    // playBtnsShrinkAnim skips these, so they stay in place and usable while the rows are folded.
    btnConst = {btnActivityCenter, btnMall, btnWelfare};
    // A button missing from the template has no place in the rows.
    for (ButtonList* list : {&btnFinal1, &btnFinal2, &btnConst})
        list->erase(std::remove_if(list->begin(), list->end(), [](const auto& b) { return !b; }),
                    list->end());
}

void MainUIRightTopEntrysView::Update() {
    // The two red points whose models raise nothing are polled while the group shows.
    const RumorProxy* rumors = RumorProxy::Current();
    // Without the rumor model the point is hidden rather than left as it was.
    SetShown(go_legendRedpoint.Get(), rumors && rumors->HasActiveV2Svo());
    showNewServerRechargeActivityRedpoint(EntrysSeams::Instance().canDraw());
}

// Slot 0 sits at x -33 and each further slot 56 to the left, so index 3 gives -33 - 168 = -201.
// The second row uses the same columns at y -99.
glm::vec2 MainUIRightTopEntrysView::calPosByIndex1(int index) {
    return glm::vec2(static_cast<float>(-33 - 56 * index), -33.0f);
}

glm::vec2 MainUIRightTopEntrysView::calPosByIndex2(int index) {
    return glm::vec2(static_cast<float>(-33 - 56 * index), -99.0f);
}

// A button named in neither order also answers false, so the callers treat it as part of the
// second row.
bool MainUIRightTopEntrysView::InRow1(const host::Button& button) const {
    return PlaceIn(btnFinal1, button) < btnFinal1.size();
}

host::Button* MainUIRightTopEntrysView::GroupButton(const std::string& name) const {
    // An empty name would otherwise be looked up as the bare path "Group/".
    if (name.empty()) return nullptr;
    host::GameObject* object = Child("Group/" + name);
    return object ? object->GetComponent<host::Button>() : nullptr;
}

void MainUIRightTopEntrysView::SortByOrder(ButtonList& open, const ButtonList& order) {
    // Empty handles have to go first, since the comparison below dereferences both sides.
    open.erase(std::remove_if(open.begin(), open.end(), [](const auto& b) { return !b; }), open.end());
    // A stable sort keeps buttons outside the order, which all share the last place, in the
    // sequence in which they were added.
    std::stable_sort(open.begin(), open.end(),
                     [&](const auto& a, const auto& b) { return PlaceIn(order, *a) < PlaceIn(order, *b); });
}

// The button joins the end of its list and keeps its position; the next layout sorts it in. A
// repeated call does not enter it twice, which would cost the row an extra slot.
void MainUIRightTopEntrysView::addOpen(host::Button& button) {
    ButtonList& open = InRow1(button) ? btnTemp1 : btnTemp2;
    if (!Holds(open, button)) open.emplace_back(&button);
    button.GetGameObject().SetActive(true);
}

// Searches both lists, so it does not rely on InRow1 and also accepts a button that is in neither.
// The remaining buttons close the gap only at the next layout.
void MainUIRightTopEntrysView::delOpen(host::Button& button) {
    for (ButtonList* list : {&btnTemp1, &btnTemp2})
        list->erase(
            std::remove_if(list->begin(), list->end(), [&](const auto& b) { return b.Get() == &button; }),
            list->end());
    button.GetGameObject().SetActive(false);
}

// Starts the tween and keeps its handle beside the object it moves. One button may have several
// records: playBtnsShrinkAnim adds a move and a scale for each.
void MainUIRightTopEntrysView::Track(host::Button& button, std::shared_ptr<host::Tween> tween) {
    // A finished move is gone from the tween runner; its record would only grow the list.
    std::erase_if(listFlyTween, [](const Fly& fly) { return !fly.tween; });
    listFlyTween.push_back({host::Handle<host::GameObject>(&button.GetGameObject()),
                            host::TweenManager::Instance().Start(std::move(tween))});
}

bool MainUIRightTopEntrysView::IsAnimating(const host::GameObject& object) const {
    return std::any_of(listFlyTween.begin(), listFlyTween.end(),
                       [&](const Fly& fly) { return fly.target.Get() == &object && fly.tween.IsPlaying(); });
}

// The tweens are killed before the records go, because without the records no handle would be left
// here to stop them with.
void MainUIRightTopEntrysView::StopFlies() {
    for (const Fly& fly : listFlyTween) fly.tween.Kill();
    listFlyTween.clear();
}

// Arranges the whole open row of the trigger, not just the trigger. The trigger sets off at once
// and the others after 0.5 seconds, each move taking 1 second. A trigger that is not in the open
// list gets no move itself, though its row is still arranged.
void MainUIRightTopEntrysView::playTranAnim(host::Button& trigger) {
    const bool row1 = InRow1(trigger);
    ButtonList& open = row1 ? btnTemp1 : btnTemp2;
    SortByOrder(open, row1 ? btnFinal1 : btnFinal2);
    host::Handle<MainUIRightTopEntrysView> self(this);
    for (std::size_t i = 0; i < open.size(); ++i) {
        host::Button& button = *open[i];
        auto* rect = button.GetGameObject().GetComponent<host::RectTransform>();
        if (!rect) continue;
        const int index = static_cast<int>(i);
        std::shared_ptr<host::Tween> move = host::Tweens::AnchorPos(
            *rect, row1 ? calPosByIndex1(index) : calPosByIndex2(index), kLayoutSeconds);
        if (&button != &trigger) move->SetDelay(kFollowerDelay);
        // This runs later, when the view or the button may be gone, so it holds handles and tests
        // them. It reads fromCenterToPosEnd at that moment, so a hook set after the start still
        // counts.
        move->OnComplete([self, moved = host::Handle<host::Button>(&button)] {
            if (self && moved && self->fromCenterToPosEnd) self->fromCenterToPosEnd(*moved);
        });
        Track(button, std::move(move));
    }
}

// Each active button under Group serves as a trigger once, so a row with no active button is not
// laid out at all.
void MainUIRightTopEntrysView::sortBtnsByState() {
    host::GameObject* group = Child("Group");
    if (!group) return;
    std::vector<host::Handle<host::Button>> triggers;
    for (std::size_t i = 0; i < group->ChildCount(); ++i) {
        host::GameObject& child = group->GetChild(i);
        if (!child.ActiveInHierarchy()) continue;
        if (auto* button = child.GetComponent<host::Button>()) triggers.emplace_back(button);
    }
    for (const auto& trigger : triggers)
        if (trigger) playTranAnim(*trigger);
}

// Places both rows in one step, with no tween and therefore no call of fromCenterToPosEnd. The
// sorting also drops empty handles, which the loops below count on.
void MainUIRightTopEntrysView::setBtnsInPos() {
    SortByOrder(btnTemp1, btnFinal1);
    SortByOrder(btnTemp2, btnFinal2);
    for (std::size_t i = 0; i < btnTemp1.size(); ++i)
        if (auto* rect = btnTemp1[i]->GetGameObject().GetComponent<host::RectTransform>())
            rect->SetAnchoredPosition(calPosByIndex1(static_cast<int>(i)));
    for (std::size_t i = 0; i < btnTemp2.size(); ++i)
        if (auto* rect = btnTemp2[i]->GetGameObject().GetComponent<host::RectTransform>())
            rect->SetAnchoredPosition(calPosByIndex2(static_cast<int>(i)));
}

// Matches by name, so another button object bearing the same name still hides the view's own one.
void MainUIRightTopEntrysView::hideButton(host::Button& button) {
    const std::string name = button.GetGameObject().Name();
    for (const ButtonList* order : {&btnFinal1, &btnFinal2})
        for (const auto& held : *order)
            if (held && held->GetGameObject().ActiveSelf() && held->GetGameObject().Name() == name)
                held->GetGameObject().SetActive(false);
    sortBtnsByState();
}

// Switches active flags only and leaves the open lists to addOpen and delOpen. Any row other than
// 1 is handled as the second, which here includes the fold button.
void MainUIRightTopEntrysView::showEntry(int row, bool shown) {
    if (row == 1) {
        for (const auto* button : {&btnTask, &btnMall, &btnActivityCenter, &btnWelfare, &btnSell, &btnRank,
                                   &btnBusiness, &btnScoreStore, &btnSevenDay, &btnVip})
            SetShown(*button, shown);
    } else {
        // Showing the row is not enough for the first charge button, which also needs
        // isShowFirstRecharge. The gift button is hidden either way.
        SetShown(btnFirstCharge, shown && EntrysSeams::Instance().isShowFirstRecharge());
        SetShown(btnGift, false);
        for (const auto* button :
             {&btnCharge, &btnStrong, &btnSocial, &btnMonthCard, &btnDraw, &btnGrowthTask, &btnGuildDragon,
              &btnExpand, &btnNewServerChargeActivity, &btnOperateActivity, &btnLegend})
            SetShown(*button, shown);
    }
    sortBtnsByState();
}

void MainUIRightTopEntrysView::showActivityCenterRedpoint(bool shown) {
    SetShown(Child("Group/BtnActivityCenter/RedPoint"), shown);
}

void MainUIRightTopEntrysView::showGuildDragonRedpoint(bool shown) {
    SetShown(Child("Group/BtnGuildDragon/radPoint"), shown);
}

void MainUIRightTopEntrysView::showNewServerRechargeActivityRedpoint(bool shown) {
    SetShown(goRedPointNewServerCharge.Get(), shown);
}

// Taken from Position(), not from the anchored coordinates the slots use. The view's own position
// stands in when the template has no fold button.
glm::vec3 MainUIRightTopEntrysView::FoldPoint() const {
    return btnExpand ? btnExpand->GetTransform().Position() : GetTransform().Position();
}

void MainUIRightTopEntrysView::changeExpandState() {
    isExpand = !isExpand;
    // Moves still running would go on pulling the buttons towards their old targets, against the
    // ones started below.
    StopFlies();
    if (host::GameObject* arrow = Child("BtnExpand/Rotate")) {
        host::Transform& turn = arrow->GetTransform();
        // The flag is already flipped here: unfolding turns the arrow from 180 to 0 and folding
        // from 0 to 180. Setting the start angle first keeps an interrupted turn from adding up.
        const float from = isExpand ? 180.0f : 0.0f;
        turn.SetLocalEulerAngles(glm::vec3(0, 0, from));
        host::TweenManager::Instance().Start(
            host::Tweens::LocalTurnZ(turn, from, 180.0f - from, kFoldSeconds));
    }
    if (isExpand) {
        playBtnsExpandAnim();
    } else {
        playBtnsShrinkAnim();
    }
}

void MainUIRightTopEntrysView::playBtnsExpandAnim() {
    SortByOrder(btnTemp1, btnFinal1);
    SortByOrder(btnTemp2, btnFinal2);
    for (int row = 1; row <= 2; ++row) {
        const ButtonList& open = row == 1 ? btnTemp1 : btnTemp2;
        for (std::size_t i = 0; i < open.size(); ++i) {
            host::Button& button = *open[i];
            // Folding takes the scale to zero, so it is put back in one step and only the position
            // is animated.
            button.GetTransform().SetLocalScale(glm::vec3(1, 1, 1));
            auto* rect = button.GetGameObject().GetComponent<host::RectTransform>();
            if (!rect) continue;
            const int index = static_cast<int>(i);
            Track(button, host::Tweens::AnchorPos(
                              *rect, row == 1 ? calPosByIndex1(index) : calPosByIndex2(index), kFoldSeconds));
        }
    }
}

void MainUIRightTopEntrysView::playBtnsShrinkAnim() {
    const glm::vec3 fold = FoldPoint();
    auto shrink = [&](host::Button& button) {
        // Position and scale run side by side for the same 0.1 seconds, so the button vanishes as
        // it arrives. It stays active and in its open list.
        Track(button, host::Tweens::Move(button.GetTransform(), fold, kFoldSeconds));
        Track(button, host::Tweens::Scale(button.GetTransform(), glm::vec3(0, 0, 0), kFoldSeconds));
    };
    for (const auto& button : btnTemp1)
        if (button && !Holds(btnConst, *button)) shrink(*button);
    for (const auto& button : btnTemp2)
        if (button) shrink(*button);
}

// Expects the button to be in an open list already, since both paths end in a layout that goes
// through those lists.
void MainUIRightTopEntrysView::playflyAnim(host::Button& button) {
    if (isExpand) {
        playTranAnim(button);
    } else {
        playFlyToExpandAnim(button);
    }
}

// The rows open only after the flight: the button takes 1 second to reach the fold point, then the
// callback marks the view as unfolded and spreads both rows from there.
void MainUIRightTopEntrysView::playFlyToExpandAnim(host::Button& button) {
    std::shared_ptr<host::Tween> fly = host::Tweens::Move(button.GetTransform(), FoldPoint(), kFlySeconds);
    host::Handle<MainUIRightTopEntrysView> self(this);
    fly->OnComplete([self] {
        if (!self) return;
        self->isExpand = true;
        self->playBtnsExpandAnim();
    });
    Track(button, std::move(fly));
}
