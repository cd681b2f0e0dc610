/*
 * Runs the island roulette over the panel's cards. The open notification delivers the panel
 * object, and ShowView binds it and hooks its button, its cards and its per-frame callback to this
 * mediator. A later notification starts a run: SetPlayAnim picks the starting card so that a
 * number of steps known beforehand ends on the model's island. UpdateAnim then moves the highlight
 * by elapsed time, and Landing waits, reports the card's position and hides the panel.
 */
#include "features/companions/island/map/Panel_Serach_KnightIslandMediator.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/companions/island/KnightIslandPo.h"
#include "features/companions/island/KnightIslandProxy.h"
#include "features/companions/island/map/KnightIslandCard.h"
#include "features/companions/island/map/KnightIslandView.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/util/Util_ZAD.h"
#include "util/string/StringUtil.h"

namespace {
using N = NotificationConstant;

// The island's own number of the card the roulette landed on: read when the wait is over, since
// the island id may change meanwhile. A hidden or destroyed panel stops the wait.
host::Task Landing(host::Handle<Panel_Serach_KnightIsland> panel) {
    co_await host::WaitForSeconds{Panel_Serach_KnightIslandMediator::kLandingSeconds};
    if (!panel) co_return;
    const KnightIslandProxy* model = KnightIslandProxy::Current();
    // Island ids start at 1 and cards at 0. Without a model the index becomes -1, which fails the
    // range test and ends in the warning.
    const std::int32_t card = model ? model->KnightIslandID - 1 : -1;
    if (card >= 0 && static_cast<std::size_t>(card) < panel->List_Template.size())
        NotifyFacade(N::KNIGHTISLAND_MAIN_RANDOM,
                     panel->List_Template[static_cast<std::size_t>(card)]->GetTransform().Position());
    else
        host::Log::Warning("island map: the roulette landed with island " +
                           std::to_string(model ? model->KnightIslandID : 0) + ", which has no card");
    // Reached with or without a matching card, so the panel does not stay open after a failed
    // landing.
    panel->GetGameObject().SetActive(false);
}
}  // namespace

// Listeners keep only a weak_ptr to this cell, so a panel that outlives the mediator neither keeps
// it alive nor calls into it.
Panel_Serach_KnightIslandMediator::Panel_Serach_KnightIslandMediator()
    : TableMediator(NAME), self_(std::make_shared<Panel_Serach_KnightIslandMediator*>(this)) {}

Panel_Serach_KnightIslandMediator::~Panel_Serach_KnightIslandMediator() { *self_ = nullptr; }

host::InterestTable<Panel_Serach_KnightIslandMediator> Panel_Serach_KnightIslandMediator::Interests() {
    return {
        {N::KNIGHTISLAND_OPEN_SEARCH, &Panel_Serach_KnightIslandMediator::ShowView},
        {N::KNIGHTISLAND_MAIN_ENTER, &Panel_Serach_KnightIslandMediator::OnMainEnter},
        {N::CMD_KNIGHT_ISLAND_RANDOM_ROOM_OUT, &Panel_Serach_KnightIslandMediator::OnRandomRoomOut},
    };
}

float Panel_Serach_KnightIslandMediator::Now() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().time) : 0.0f;
}

// While a panel is held, further open requests are ignored; otherwise the button and the cards
// would get their listeners twice. The pointer form of any_cast yields null for a body of another
// type instead of throwing.
void Panel_Serach_KnightIslandMediator::ShowView(const host::Notification& n) {
    if (mView) return;
    host::GameObject* const* object = std::any_cast<host::GameObject*>(&n.Body());
    if (!object || !*object) {
        host::Log::Warning("island map: the search panel was asked for without its object");
        return;
    }
    Panel_Serach_KnightIsland& panel = (*object)->GetOrAddComponent<Panel_Serach_KnightIsland>();
    // Binding comes first because it fills Btn_Main and List_Template, which the rest of this
    // method uses.
    panel.Bind();
    mView = &panel;
    std::weak_ptr<Panel_Serach_KnightIslandMediator*> self = self_;
    panel.Btn_Main->onClick.AddListener([self] {
        if (const auto m = self.lock(); m && *m) (*m)->OnClick_Btn_Main();
    });
    panel.Action_Update = [self] {
        if (const auto m = self.lock(); m && *m) (*m)->UpdateAnim();
    };
    InitList_Template();
    panel.Btn_Main->GetGameObject().SetActive(true);
}

void Panel_Serach_KnightIslandMediator::OnMainEnter() {
    if (!mView) return;
    mView->GetGameObject().SetActive(true);
    SetPlayAnim();
}

// A notification that comes while the panel is hidden starts no run.
void Panel_Serach_KnightIslandMediator::OnRandomRoomOut() {
    if (mView && mView->GetGameObject().ActiveInHierarchy()) SetPlayAnim();
}

// Card i gets the picture, name and click index of its place; the table is asked for row i + 1
// because island ids start at 1.
void Panel_Serach_KnightIslandMediator::InitList_Template() {
    Panel_Serach_KnightIsland& panel = *mView;
    for (std::size_t i = 0; i < panel.List_Template.size(); ++i) {
        host::GameObject& card = *panel.List_Template[i];
        const auto index = static_cast<std::int32_t>(i);
        std::weak_ptr<Panel_Serach_KnightIslandMediator*> self = self_;
        CellWidget<host::Button>(card, "Image_BG").onClick.AddListener([self, index] {
            if (const auto m = self.lock(); m && *m) (*m)->OnClick_Btn_Template(index);
        });
        KnightIslandCard::SetPicture(card, index);
        CellObject(card, "Image_Select").SetActive(false);
        const KnightIslandPo* row = StaticDataManager::Instance().GetStaticData<KnightIslandPo>(index + 1);
        if (!row)
            host::Log::Warning("island map: island " + std::to_string(index + 1) +
                               " has no row in the island table, its card is left empty");
        CellWidget<host::Text>(card, "Button/Text").text = row ? row->name : std::string();
    }
}

// The index may run past the last card, since SelectTemplate wraps it. Storing kNoSelect touches
// no card, so the last highlight stays visible after a run.
void Panel_Serach_KnightIslandMediator::SetSelectIndex(std::int32_t index) {
    if (index != kNoSelect && index != selectIndex) {
        Util_ZAD::LogZad("selectIndex:" + std::to_string(index));
        SelectTemplate(index);
    }
    selectIndex = index;
}

// Exactly one card is lit when there are cards: with six, index 15 lights card 3. With none the
// loop body, and so the modulo by zero, is not reached.
void Panel_Serach_KnightIslandMediator::SelectTemplate(std::int32_t index) {
    if (!mView) return;
    const auto count = static_cast<std::int32_t>(mView->List_Template.size());
    for (std::int32_t c = 0; c < count; ++c)
        KnightIslandCard::Select(*mView->List_Template[static_cast<std::size_t>(c)], index % count == c);
}

// Starting stamps the time that UpdateAnim measures from; stopping clears the selection and the
// slow-step counter. Both put Speed back to its first slow value, 30 + 10 = 40 with the default
// settings.
void Panel_Serach_KnightIslandMediator::SetBPlayAnim(bool playing) {
    if (playing) {
        timer = Now();
    } else {
        selectIndex = kNoSelect;
        tempIndex = 1;
    }
    if (mView) mView->Speed = mView->Invertal_Constant + mView->Obstruction;
    bPlayAnim = playing;
}

// Counts the cards a run visits: the steady ones plus the slow steps. The defaults give 300 / 30 +
// (50 - 30) / 10 = 12, in whole-number division. The counts must match the pace in UpdateAnim, or
// the run ends beside the island.
std::int32_t Panel_Serach_KnightIslandMediator::CalTotalCount() const {
    if (!mView) return 0;
    const Panel_Serach_KnightIsland& panel = *mView;
    const std::int32_t total = panel.Speed_Constant / panel.Invertal_Constant +
                               (panel.InvertalMax - panel.Invertal_Constant) / panel.Obstruction;
    Util_ZAD::LogZad("移动总个数：" + std::to_string(total));
    return total;
}

// Works back from the island to the starting card. The first card visited counts too, so a run
// moves total - 1 places. For island 4, six cards and total 12, m is 11 % 6 = 5 and 3 - 5 = -2
// wraps to 4; eleven places on is 15, which is card 3, island 4.
void Panel_Serach_KnightIslandMediator::SetPlayAnim() {
    if (!mView) return;
    const KnightIslandProxy* model = KnightIslandProxy::Current();
    const std::int32_t id = model ? model->KnightIslandID : 0;
    const auto cards = static_cast<std::int32_t>(mView->List_Template.size());
    // Without an island among the cards the run would land on no card, or past the last one.
    if (id < 1 || id > cards) {
        host::Log::Warning("island map: the roulette does not start, island " + std::to_string(id) +
                           " is not one of the " + std::to_string(cards) + " cards");
        return;
    }
    SetBPlayAnim(true);
    const std::int32_t total = CalTotalCount();
    // The remainder of a negative number is negative in C++, so the cards are added and the
    // remainder taken again. A total of 0 thus gives 5 with six cards, not -1.
    const std::int32_t m = ((total - 1) % cards + cards) % cards;
    defaultIndex = id - 1 - m;
    if (defaultIndex < 0) defaultIndex += cards;
}

void Panel_Serach_KnightIslandMediator::UpdateAnim() {
    if (!bPlayAnim || !mView) return;
    Panel_Serach_KnightIsland& panel = *mView;
    const float t = Now() - timer;
    if (panel.Btn_Main->GetGameObject().ActiveSelf()) panel.Btn_Main->GetGameObject().SetActive(false);
    // The settings are hundredths of a second: 300 is a steady run of 3 s, and 30 is 0.3 s for
    // each card.
    const float steady = static_cast<float>(panel.Speed_Constant) / 100.0f;
    if (t < steady) {
        const float perCard = static_cast<float>(panel.Invertal_Constant) / 100.0f;
        // The place comes from elapsed time, not from a count of frames, so a slow frame skips
        // cards instead of stretching the run. Shortly before 3 s the offset is 9.
        SetSelectIndex(defaultIndex + static_cast<std::int32_t>(t / perCard));
        return;
    }
    if (panel.Speed > panel.InvertalMax) {
        // The flag is cleared before the wait starts; otherwise each following frame would launch
        // another landing.
        SetBPlayAnim(false);
        panel.StartCoroutine(Landing(host::Handle<Panel_Serach_KnightIsland>(&panel)));
        return;
    }
    const float u = t - steady;
    // The threshold counts from the end of the steady run, not from the previous step. With the
    // defaults the first step is due after (30 + 40 + 10) * 1 * 0.5 / 100 = 0.4 s and the second
    // after 90 * 2 * 0.5 / 100 = 0.9 s. Speed is then 60, above 50, and the next frame lands.
    const float threshold = static_cast<float>(panel.Invertal_Constant + panel.Speed + panel.Obstruction) *
                            static_cast<float>(tempIndex) * 0.5f / 100.0f;
    if (u > threshold) {
        Util_ZAD::LogZad("开始缓动:" + std::to_string(panel.Speed) + ";时间:" + std::to_string(t));
        Util_ZAD::LogZad("f:" + std::to_string(u) + "~~f01:" + std::to_string(threshold) +
                         "~~~index:" + std::to_string(tempIndex));
        tempIndex += 1;
        panel.Speed += panel.Obstruction;
        SetSelectIndex(selectIndex + 1);
    }
}

// A press only sends the request; the run begins when one of the two starting notifications
// arrives.
void Panel_Serach_KnightIslandMediator::OnClick_Btn_Main() {
    NotifyFacade(N::CMD_KNIGHT_ISLAND_RANDOM_ROOM_IN);
}

void Panel_Serach_KnightIslandMediator::OnClick_Btn_Template(std::int32_t index) {
    host::GameObject* detail = nullptr;
    if (mView) {
        host::GameObject* parent = mView->GetGameObject().Parent();
        if (KnightIslandView* window = parent ? parent->GetComponent<KnightIslandView>() : nullptr)
            detail = window->Panel_Detail;
    }
    // The detail object goes out before the card index, and it is null when the parent carries no
    // KnightIslandView. The index counts from 0, so it is one less than the island id.
    SendNotification(N::KNIGHTISLAND_OPEN_DETAIL, detail);
    SendNotification(N::KNIGHTISLAND_OPEN_DETAIL_ID, index);
}
