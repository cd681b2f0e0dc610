/*
 * Keeps the state of companion recruiting and of the Taixuan scripture, and decides what the
 * player can afford or open. Costs, free-recruit limits and scripture levels are built from the
 * static tables on first use by CreateCfg, which the methods that need them call first. Server
 * replies arrive through the OnResponse methods, which store the values and then notify the views.
 * Recruit info needs the server clock for its timers, so it waits in a coroutine until that clock
 * is set. The red point methods answer from the same checks as the panels' conditions.
 */
#include "features/companions/recruit/TovanRecruitProxy.h"

#include <algorithm>
#include <any>
#include <string_view>

#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/SystemParamPo.h"
#include "core/wire/ByteArray.h"
#include "features/companions/island/TovanDaoProxy.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/recruit/TovanRecruitMessage.h"
#include "features/items/model/ItemProxy.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/Engine.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"
#include "world/characters/Character.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

float GameNow() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().time) : 0.0f;
}

// Builds the form used by the cost table in CreateCfg: type 2 and count 10 give "2|10".
std::string Key(std::int32_t type, std::int32_t count) {
    return std::to_string(type) + "|" + std::to_string(count);
}

// Without an item model the bag counts as empty, so a cost above 0 is not covered.
std::int64_t BagCount(std::int32_t itemId) {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(itemId) : 0;
}

// Text that does not parse counts as 0.
std::int32_t IntOf(std::string_view text) { return StringUtil::TryParseInt(text).value_or(0); }

// A free-recruit timer that ends `delay` seconds from now.
ExactTimeRecord TimerOf(std::int64_t lastFree, std::int32_t stepSec) {
    // -1 means that no free recruit was made yet, so there is nothing to wait for.
    if (lastFree == -1) return ExactTimeRecord(0);
    // Summed as floating point: the server's last free time is taken as sent, up to int64's bounds.
    const double delay =
        static_cast<double>(lastFree) + stepSec - static_cast<double>(GameApp::serverSecond.load());
    // With the last free recruit at 1000, a step of 600 and the server at 1300, 300 seconds
    // remain. At 1700 the delay is -100, an end that already lies in the past.
    return ExactTimeRecord(static_cast<float>(delay));
}

}  // namespace

TovanRecruitProxy::TovanRecruitProxy() : host::Proxy(NAME) {}

TovanRecruitProxy* TovanRecruitProxy::Current() { return host::Registered<TovanRecruitProxy>(); }

void TovanRecruitProxy::CreateCfg() {
    // Built once: a rebuild would send the scripture cursor back to the first level under an open
    // panel.
    if (cfgBuilt_ || !Cfg.empty()) return;
    // Set before the tables are read, so they must be loaded before the first call: rows that are
    // missing now are not looked for again.
    cfgBuilt_ = true;
    StaticDataManager& data = StaticDataManager::Instance();
    const std::pair<std::int32_t, const char*> costs[] = {
        {424, "1|1"}, {425, "1|10"}, {426, "2|1"}, {427, "2|10"}};
    for (const auto& [row, key] : costs) {
        const SystemParamPo* param = data.GetStaticData<SystemParamPo>(row);
        if (!param) continue;
        const std::vector<std::string> parts = StringUtil::Split(param->param, '|');
        // A malformed entry stays out, so that asking for it is the data error it is.
        if (parts.size() < 2 || !StringUtil::TryParseInt(parts[0]) || !StringUtil::TryParseInt(parts[1]))
            continue;
        // A param of "5001|10" in row 425 means that ten common recruits cost 10 of item 5001.
        // Both parts stay texts and are parsed again where they are used.
        Cfg[key] = {parts[0], parts[1]};
    }
    // A missing row gives 0, which for row 429 means no free common recruits.
    const auto number = [&data](std::int32_t row) {
        const SystemParamPo* param = data.GetStaticData<SystemParamPo>(row);
        return param ? IntOf(param->param) : 0;
    };
    CFG_CommonFreeCount = number(429);
    CFG_CommonFreeStepSec = number(430);
    CFG_SuperFreeStepSec = number(433);
    std::vector<TaixuanjingPo>& levels = data.GetStaticData<TaixuanjingPo>();
    // Sorts through the reference, so the manager's own vector is reordered. Levels with equal
    // serial numbers keep their table order.
    std::stable_sort(levels.begin(), levels.end(), [](const TaixuanjingPo& a, const TaixuanjingPo& b) {
        return a.Serialnumber < b.Serialnumber;
    });
    taiXuanList_.clear();
    // The levels are copied, so the pointers handed out by GetTaiXuanPoById point into this
    // model's list and not into the table.
    for (const TaixuanjingPo& level : levels) taiXuanList_.push_back(std::make_shared<TaixuanjingPo>(level));
    m_IterTaiPos.SetSource(taiXuanList_);
}

// Throws RecruitConfigError when the type and count have no valid cost row. RequestRecuit and
// CanTovanRecuit let it through to their callers; RedPoint catches it.
std::pair<std::string, std::string> TovanRecruitProxy::GetCfg(std::int32_t type, std::int32_t count) {
    CreateCfg();
    const auto found = Cfg.find(Key(type, count));
    if (found == Cfg.end()) throw RecruitConfigError();
    return found->second;
}

// False until the first recruit info has set the timer. HasFreeCount takes a missing super timer
// as free, so this check is what holds back a free recruit before the server has reported.
bool TovanRecruitProxy::FreeTimerExpired(std::int32_t type) const {
    const std::optional<ExactTimeRecord>& timer = GetTimeRecord(type);
    return timer && timer->IsOutdated();
}

void TovanRecruitProxy::RequestRecuit(std::int32_t type, std::int32_t count) {
    const float now = GameNow();
    if (!(now - recTimeStamp > kRecruitGap)) {
        PopTips::ShowPopTips(LocalizationText::GetText("Task_czpfqsh"));
        return;
    }
    // Stamped before the cost is known, so an attempt that ends in the get-way view also starts
    // the gap. A refused attempt does not extend it.
    recTimeStamp = now;
    const auto [item, needed] = GetCfg(type, count);
    const std::int32_t itemId = IntOf(item);
    // Items are checked first, and a free turn can cover a single recruit but not ten.
    // CanTovanRecuit repeats this condition, so the two must change together.
    if (BagCount(itemId) >= IntOf(needed) || (count == 1 && HasFreeCount(type) && FreeTimerExpired(type))) {
        NetMgr::Instance().SendRequest(
            wire::Outgoing(ProtocolIn::CMD_HERO_RECRUIT, Message::RecruitRequestRecord{type, count}));
        return;
    }
    NotifyFacade(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{itemId, 1});
}

bool TovanRecruitProxy::CanTovanRecuit(std::int32_t type, std::int32_t count) {
    const auto [item, needed] = GetCfg(type, count);
    if (BagCount(IntOf(item)) >= IntOf(needed)) return true;
    return count == 1 && HasFreeCount(type) && FreeTimerExpired(type);
}

// A closed system returns before any cost is looked up. The checks stop at the first success, so a
// missing cost row throws only if its check is reached.
bool TovanRecruitProxy::CanAnyTovanRecuit() {
    const SystemOpenProxy* open = SystemOpenProxy::Current();
    if (!open || !open->isSystemOpen(kRecruitSystem)) return false;
    return CanTovanRecuit(kCommon, 1) || CanTovanRecuit(kCommon, 10) || CanTovanRecuit(kSuper, 1) ||
           CanTovanRecuit(kSuper, 10);
}

// Common recruits compare counts and leave the timer to FreeTimerExpired: 3 allowed and 1 used
// leaves 2. Any other type is treated as super, which is free unless its timer is still running.
bool TovanRecruitProxy::HasFreeCount(std::int32_t type) {
    CreateCfg();
    if (type == kCommon) return CFG_CommonFreeCount - CommonFreeNum > 0;
    return !(RecordSuperTime && RecordSuperTime->IsStarted() && !RecordSuperTime->IsOutdated());
}

std::int32_t TovanRecruitProxy::GetFreeCount(std::int32_t type) {
    CreateCfg();
    if (type == kCommon) return CFG_CommonFreeCount - CommonFreeNum;
    return HasFreeCount(type) ? 1 : 0;
}

void TovanRecruitProxy::RequestTxUp() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_TAIXAUN_UP));
}

ListIterator<TaixuanjingPo>& TovanRecruitProxy::GetTaiXuanIt() {
    CreateCfg();
    return m_IterTaiPos;
}

const TovanRecruitProxy::TaiXuanList& TovanRecruitProxy::TaiXuanLevels() {
    CreateCfg();
    return taiXuanList_;
}

// The index is the place in the sorted list, matched by id and not by Serialnumber. FitAllZjCondi
// relies on the -1 for an unknown id.
std::int32_t TovanRecruitProxy::GetTaiXuanIndexById(std::int32_t id) {
    const TaiXuanList& levels = TaiXuanLevels();
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i]->id == id) return static_cast<std::int32_t>(i);
    return -1;
}

const TaixuanjingPo* TovanRecruitProxy::GetTaiXuanPoById(std::int32_t id) {
    for (const std::shared_ptr<TaixuanjingPo>& level : TaiXuanLevels())
        if (level->id == id) return level.get();
    return nullptr;
}

// Returns the text to show and whether the condition is met. With kind 3, grade level 3 and 5
// required, the 3 is put into the "dqdj" text, that into "condistate0", and the flag is false. A
// missing model counts as 0, and an unknown kind as met.
std::pair<std::string, bool> TovanRecruitProxy::GetCondiState(std::int32_t kind,
                                                              std::int32_t required) const {
    std::int64_t current = 0;
    const char* label = nullptr;
    if (kind == 1) {
        RoleInfoProxy* role = RoleInfoProxy::Current();
        current = role ? role->roleBaseInfo().totalPower : 0;
        label = "dqzdl";
    } else if (kind == 2) {
        const TovanDaoProxy* island = TovanDaoProxy::Current();
        current = island ? island->GetUnLockID() : 0;
        label = "dqss";
    } else if (kind == 3) {
        current = m_TxjGradeLv;
        label = "dqdj";
    }
    if (!label || current >= required) return {LocalizationText::GetText("mztj"), true};
    const std::string now =
        TovanProxy::Substitute(LocalizationText::GetText(label), {std::to_string(current)});
    return {TovanProxy::Substitute(LocalizationText::GetText("condistate0"), {now}), false};
}

// Life soul is kept as a resource point and not as a bag item, so it is counted elsewhere.
std::int64_t TovanRecruitProxy::OwnedMaterial(std::int32_t itemId) {
    if (itemId == ITEM_STATICID_LIFESOUL) {
        const ResourcePointProxy* points = ResourcePointProxy::Current();
        return points ? points->getPoint(itemId) : 0;
    }
    return BagCount(itemId);
}

bool TovanRecruitProxy::FitAllZjCondi() {
    const TaiXuanList& levels = TaiXuanLevels();
    // An id that is not in the list gives -1 + 1 = 0, the first level. At the top the cap keeps
    // the index on the last level, whose own conditions are then tested.
    const std::int32_t next = std::min(kLastLevelIndex, GetTaiXuanIndexById(m_TxjID) + 1);
    if (next < 0 || next >= static_cast<std::int32_t>(levels.size())) return false;
    const TaixuanjingPo& level = *levels[static_cast<std::size_t>(next)];
    bool fit = GetCondiState(1, IntOf(level.condi1)).second;
    fit = GetCondiState(2, IntOf(level.condi2)).second && fit;
    fit = GetCondiState(3, IntOf(level.condi3)).second && fit;
    // "101|5,102|2" asks for 5 of item 101 and 2 of item 102; owning 5 and 1 fails. An entry
    // without a count is skipped.
    for (const std::string& entry : StringUtil::Split(level.Material, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(entry, '|');
        if (parts.size() < 2) continue;
        if (OwnedMaterial(IntOf(parts[0])) < IntOf(parts[1])) fit = false;
    }
    return fit;
}

bool TovanRecruitProxy::RedPoint() {
    TovanRecruitProxy* model = Current();
    if (!model) return false;
    // A missing cost row is logged and leaves the red point off, so a data error does not reach
    // the code that asks for it.
    try {
        return model->CanAnyTovanRecuit();
    } catch (const RecruitConfigError& error) {
        DebugUtil::log(error.what(), DebugUtil::ERROR);
        return false;
    }
}

bool TovanRecruitProxy::ZjRedPoint() {
    TovanRecruitProxy* model = Current();
    return model && model->FitAllZjCondi();
}

void TovanRecruitProxy::OnResponseRecuit(const std::string& award) {
    // "101|1,102|3" becomes two entries, each still in its "item|count" form.
    NotifyFacade(N::OPEN_RECPANEL, StringUtil::Split(award, ','));
}

// The values are taken by copy because the coroutine outlives the call that started it. The model
// is looked up again after the wait, as it may be gone by then.
host::Task TovanRecruitProxy::WaitForClock(std::int32_t commonFreeNum, std::int64_t commonTime,
                                           std::int64_t superTime, std::int32_t useCount) {
    while (GameApp::serverSecond.load() == 0) co_await RenderTextureKit::WaitNextFrame;
    if (TovanRecruitProxy* model = Current()) {
        --model->pendingInfos_;
        model->ApplyRecuitInfo(commonFreeNum, commonTime, superTime, useCount);
    }
}

void TovanRecruitProxy::OnResponseRecuitInfo(std::int32_t commonFreeNum, std::int64_t commonTime,
                                             std::int64_t superTime, std::int32_t useCount) {
    // A clock of 0 means that no server time has arrived. Timers built against it would be far too
    // long: 1000 + 600 - 0 gives 1600 seconds where 300 may remain.
    if (GameApp::serverSecond.load() != 0) {
        ApplyRecuitInfo(commonFreeNum, commonTime, superTime, useCount);
        return;
    }
    host::Task wait = WaitForClock(commonFreeNum, commonTime, superTime, useCount);
    // Counted before the start, so that a coroutine which runs through at once lowers a count that
    // was already raised. The last branch takes it back when nothing can run the wait.
    ++pendingInfos_;
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance())
        kit->StartCoroutine(std::move(wait));
    else if (host::Engine* engine = host::Engine::Current())
        engine->StartCoroutine(std::move(wait));
    else {
        --pendingInfos_;
        DebugUtil::log("recruit state dropped: no clock and no routine host", DebugUtil::WARNING);
    }
}

void TovanRecruitProxy::ApplyRecuitInfo(std::int32_t commonFreeNum, std::int64_t commonTime,
                                        std::int64_t superTime, std::int32_t useCount) {
    // The timers below use the step seconds that this loads.
    CreateCfg();
    CommonFreeNum = commonFreeNum;
    CommonRecruitTime = commonTime;
    RecordCommonTime = TimerOf(commonTime, CFG_CommonFreeStepSec);
    SuperRecruitTime = superTime;
    RecordSuperTime = TimerOf(superTime, CFG_SuperFreeStepSec);
    UseCount = useCount;
    // Sent last, so that listeners read the new counts and timers together.
    NotifyFacade(N::UPDATE_RECINFO);
}

void TovanRecruitProxy::OnResponseTxInfo(std::int32_t id, std::int32_t gradeLv, std::int32_t exp) {
    m_TxjID = id;
    m_TxjGradeLv = gradeLv;
    m_TxjExp = exp;
    // The flag separates a plain refresh from a level just opened, for which OnResponseTxUp sends
    // true.
    NotifyFacade(N::UPDATE_ZJINFO, false);
}

void TovanRecruitProxy::OnResponseTxUp(std::int32_t id) {
    // The reply carries the level alone; grade level and exp keep their last values until the next
    // info message.
    m_TxjID = id;
    NotifyFacade(N::UPDATE_ZJINFO, true);
}

void TovanRecruitProxy::OnResponseOtherTxInfo(std::int64_t roleId, std::int32_t id) {
    SceneController* scene = SceneController::instance();
    Character* character = scene ? scene->getCharacterByRoleId(roleId) : nullptr;
    // The level is kept on the character alone, so it is dropped when that player is not in the
    // scene.
    if (character && character->characterVo) character->characterVo->zjLv = id;
}
