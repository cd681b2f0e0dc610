/*
 * Draws one day box from the tab's shared state and runs its countdown text. Three static rules
 * sort the day into taken, takeable now or counting down, and setData switches the widgets to
 * match. The first setData also starts a coroutine that calls Tick once a second; later ones just
 * reset the seconds it counts.
 */
#include "features/welfare/window/sevenday/Welfare_sevenDayView.h"

#include <charconv>
#include <vector>

#include "camera/EffectController.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleSeams.h"
#include "role/screens/ScreenParts.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/string/StringUtil.h"
#include "util/time/ShowTimeUtil.h"

namespace {

constexpr std::int32_t kRewardsParam = 142;
constexpr float kBreathScale = 1.2f;
constexpr float kBreathSeconds = 0.8f;

template <class W>
void Shown(W* widget, bool shown) {
    if (!widget) return;
    if constexpr (std::is_same_v<W, host::GameObject>)
        widget->SetActive(shown);
    else
        widget->GetGameObject().SetActive(shown);
}

// The item id of the day's reward in parameter 142, or none.
std::optional<std::int32_t> DayItem(std::int32_t index) {
    // The parameter lists the days separated by commas, with fields separated by "|". The first
    // field is the item id, so index 2 reads the first field of the third piece.
    const SystemParamPo* param = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kRewardsParam);
    if (!param) return std::nullopt;
    const std::vector<std::string> days = StringUtil::Split(param->param, ',');
    if (index < 0 || static_cast<std::size_t>(index) >= days.size()) return std::nullopt;
    const std::vector<std::string> fields = StringUtil::Split(days[static_cast<std::size_t>(index)], '|');
    if (fields.empty()) return std::nullopt;
    const std::optional<std::int32_t> item = screen_parts::Integer(fields[0]);
    if (!item)
        host::Log::Warning("seven-day login: the reward \"" + days[static_cast<std::size_t>(index)] +
                           "\" of day " + std::to_string(index + 1) + " names no item");
    return item;
}

}  // namespace

bool Welfare_sevenDayView::Taken(std::int32_t index, const SevenDayVo& vo) {
    const std::int32_t day = index + 1;
    // The day pointed at is itself taken while a countdown runs: serverDay 3 with 60 seconds means
    // days 1 to 3 are taken. With 0 seconds and serverDay 4, day 4 is still open. A serverDay of 8
    // marks the whole week taken.
    return vo.serverDay > 7 || day < vo.serverDay || (day == vo.serverDay && vo.time > 0);
}

bool Welfare_sevenDayView::CanTakeNow(std::int32_t index, const SevenDayVo& vo) {
    return !Taken(index, vo) && vo.time == 0 && index + 1 == vo.serverDay;
}

bool Welfare_sevenDayView::CountingDown(std::int32_t index, const SevenDayVo& vo) {
    // Index equals serverDay for the day after the one pointed at: with serverDay 3 the box of
    // index 3, day 4, counts down.
    return vo.time >= 1 && index == vo.serverDay;
}

void Welfare_sevenDayView::setData(const SevenDayVo& vo) {
    Bind();
    data = vo;
    time = vo.time;
    if (const std::optional<std::int32_t> item = DayItem(myIndex))
        RoleSeams::Instance().updateItemCellView(*itemCellView, *item, std::nullopt);
    // Made once per box and left paused, so that only a takeable day breathes.
    if (!breathEffect) {
        breathEffect = SceneObjectUtil::createBreathAnim(Btn_lingqu->GetGameObject().GetTransform(),
                                                         kBreathScale, kBreathSeconds);
        breathEffect.Pause();
    }
    const bool taken = Taken(myIndex, vo);
    const bool now = CanTakeNow(myIndex, vo);
    const bool counting = !taken && !now && CountingDown(myIndex, vo);
    Shown(Btn_lingqu, now);
    Shown(mask, taken);
    Shown(effects, now);
    Shown(Text_lingqu, taken || counting);
    border->sprite = screen_parts::Sprite(kAtlas, now ? "daojudo_select" : "dojudi_unSelect");
    Text_daynum->text = std::to_string(myIndex + 1);
    if (taken) Text_lingqu->text = "已领取";
    if (counting) ShowCountdown();
    if (now) {
        breathEffect.Restart();
        // A child with the clone's name means the effect was already started, so a redraw does not
        // stack another.
        if (!effects->FindChild(std::string(kEffect) + "(Clone)"))
            if (EffectController* player = EffectController::instance())
                player->playEffect(kEffectFolder, kEffect, effects, {0, 0, 0}, false, 1);
    } else {
        breathEffect.Pause();
    }
    // One coroutine serves the box for life; starting one per redraw would count several seconds
    // at a time.
    if (!ticking_) {
        ticking_ = true;
        GetGameObject().StartCoroutine(Countdown(host::Handle<Welfare_sevenDayView>(this)));
    }
}

void Welfare_sevenDayView::Tick() {
    // Tests the server's seconds in data, which stay unchanged while time runs down. Reaching 0
    // does not open the day here; that needs a new setData. Below 0 the text is left alone.
    if (!data || data->time <= 0 || myIndex != data->serverDay) return;
    time -= 1;
    if (time >= 0) ShowCountdown();
}

void Welfare_sevenDayView::ShowCountdown() {
    Text_lingqu->text = ShowTimeUtil::convertSecToStr(time) + "后可领取";
}

host::Task Welfare_sevenDayView::Countdown(host::Handle<Welfare_sevenDayView> box) {
    while (box) {
        co_await host::WaitForSecondsRealtime{1};
        // The box may have been destroyed during the wait, so the handle is tested again before
        // use.
        if (box) box->Tick();
    }
}
