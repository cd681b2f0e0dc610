/*
 * Draws one missed reward and handles its two takes. OnRenderer copies the record, looks up its
 * activity through the AwardRetrievePo row, starts the countdown and shows either the buttons or
 * the done labels for each take. A take only sends a request through the proxy; the cell changes
 * when it is rendered again. The countdown and the token take work on the cell's own fields, so
 * these have to be set before either one runs.
 */
#include "features/welfare/window/findback/Welfare_AwardFindItem.h"

#include <algorithm>
#include <string>

#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/AwardRetrievePo.h"
#include "core/records/GameSystemPo.h"
#include "core/records/NewItemPo.h"
#include "features/welfare/window/findback/Welfare_AwardFindProxy.h"
#include "host/scene/GameObject.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/util/Util_ZADSeams.h"
#include "ui/view/RowWidget.h"

namespace {

// The search does not stop at the first match: if an id occurs twice, the later row wins. Null if
// there is none.
const GameSystemPo* LastSystemRow(std::int32_t id) {
    const GameSystemPo* found = nullptr;
    for (const GameSystemPo& row : StaticDataManager::Instance().GetStaticData<GameSystemPo>())
        if (row.id == id) found = &row;
    return found;
}

std::int32_t TokenCount(std::int32_t itemId) {
    return Util_ZADSeams::Instance().getParcelItemNumByID(itemId);
}

}  // namespace

// The comparisons are strict, so an exact unit is still written in the smaller one: 90000 gives 1
// day 1 hour, but 86400 gives 24 hours 0 minutes, and 60 gives 60 seconds.
std::string Welfare_AwardFindItem::GetTime(std::int64_t seconds) {
    constexpr std::int64_t kDay = 86400;
    constexpr std::int64_t kHour = 3600;
    constexpr std::int64_t kMinute = 60;
    if (seconds > kDay)
        return std::to_string(seconds / kDay) + "天" + std::to_string(seconds % kDay / kHour) + "小时";
    if (seconds > kHour)
        return std::to_string(seconds / kHour) + "小时" + std::to_string(seconds % kHour / kMinute) + "分钟";
    if (seconds > kMinute)
        return std::to_string(seconds / kMinute) + "分钟" + std::to_string(seconds % kMinute) + "秒";
    return std::to_string(seconds) + "秒";
}

void Welfare_AwardFindItem::OnRenderer() {
    Bind();
    const std::shared_ptr<AwardFindData> record = DataIf<AwardFindData>();
    if (!record) return;
    data = *record;
    id = data.id;
    // A scripted tap finds an entry's cell by its id.
    GetGameObject().SetName("entry" + std::to_string(id));
    // The countdown of the previous render has to end first: two running at once would both lower
    // time and make it fall two a second.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};

    po = Welfare_AwardFindProxy::GetCurPo(data.temid);
    const GameSystemPo* activity = po ? LastSystemRow(po->systemId) : nullptr;
    icon->sprite = screen_parts::Sprite("icon", activity ? activity->icon : "");
    text_Name->text = activity ? activity->name : "";

    // Both ends count from 1970 in the device's zone, so the zone cancels out. A window already
    // past reads 0 and does not count.
    time = std::max<std::int64_t>(0, data.time - GameApp::getServerTime() / 1000);
    // The server clock is in milliseconds and the record in seconds: an end of 10000 against a
    // clock of 9910000 leaves 90, written as 1 minute 30 seconds.
    text_Time->text = GetTime(time);
    if (time >= 1 && GetGameObject().ActiveInHierarchy()) countdown_ = StartCoroutine(Countdown());

    // The two takes are independent, so a row can show the label of one and the button of the
    // other.
    SetShown(btn_FreeFind, data.freeState == 0);
    SetShown(text_ymfzh, data.freeState == 1);
    SetShown(btn_TokenFind, data.itemState == 0);
    SetShown(get, data.itemState == 0);
    // The get-way button lies outside the "get" group and has to be switched on its own.
    SetShown(btn_GetWay, data.itemState == 0);
    SetShown(text_ylpzh, data.itemState == 1);
    const std::int32_t token = po ? po->retrieveItem : 0;
    if (data.itemState == 0) {
        const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(token);
        Img_icon->sprite = screen_parts::Sprite("icon", item ? item->icon : "");
        // Tokens held against the one a take costs, such as "3/1".
        text_Prop->text = std::to_string(TokenCount(token)) + "/1";
    }

    host::Handle<Welfare_AwardFindItem> self(this);
    const std::int32_t entry = id;
    // The free take is kind 1 and keeps the id it was drawn with; the token take is kind 2 and
    // reads the cell's fields at the click.
    PointerClickListener::Bind(host::Handle<host::Button>(btn_FreeFind), nullptr, [entry] {
        if (Welfare_AwardFindProxy* proxy = Welfare_AwardFindProxy::Current())
            proxy->RequestAwardGet(entry, 1);
    });
    BindClick(btn_TokenFind, self, &Welfare_AwardFindItem::TokenFind);
    PointerClickListener::Bind(host::Handle<host::Button>(btn_GetWay), nullptr, [token] {
        NotifyFacade(NotificationConstant::SHOW_GET_WAY_VIEW, std::array<std::int32_t, 2>{token, 1});
    });
}

void Welfare_AwardFindItem::TokenFind() {
    const std::int32_t token = po ? po->retrieveItem : 0;
    // The bag is counted again here, since the number drawn in the cell may be out of date by the
    // time of the click.
    if (TokenCount(token) < 1) {
        const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(token);
        Util_ZADSeams::Instance().getWaysIdByStr(token, 1, item ? item->getWay : "");
        return;
    }
    if (Welfare_AwardFindProxy* proxy = Welfare_AwardFindProxy::Current()) proxy->RequestAwardGet(id, 2);
}

// Waits before each step, so the starting value stays up for a full second, and ends once 0 has
// been written. It counts its own waits, not the server clock; the next render sets time from the
// clock again.
host::Task Welfare_AwardFindItem::Countdown() {
    while (time >= 1) {
        co_await host::WaitForSeconds{1};
        --time;
        if (text_Time) text_Time->text = GetTime(time);
    }
}
