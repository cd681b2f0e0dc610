/*
 * Holds the practice state of the island chambers and the jackpot, sends the practice requests and
 * tells the screens what changed. Requests go out through NetMgr, and the answers come back
 * through the Response methods, which update the stored state, raise a notification, or do both.
 * The stored state is built on first use and thrown away by Reset, so every reader goes through
 * the accessors. The red point is worked out from the practice activity, the first chamber and the
 * tokens in the bag.
 */
#include "features/companions/island/TovanDaoPracticeProxy.h"

#include <string>
#include <utility>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/companions/island/KnightIslandRewardPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/items/model/ItemProxy.h"
#include "host/mvc/FacadeLookup.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;
using P = ProtocolIn;

void Send(const ByteArray& message) { NetMgr::Instance().SendRequest(message); }

}  // namespace

// Registration here is paired with the destructor's call, so the manager is told before the proxy
// goes.
TovanDaoPracticeProxy::TovanDaoPracticeProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}

TovanDaoPracticeProxy::~TovanDaoPracticeProxy() { DataModelManager::UnregisterDataModel(this); }

TovanDaoPracticeProxy* TovanDaoPracticeProxy::Current() { return host::Registered<TovanDaoPracticeProxy>(); }

TovanDaoPracticeVO& TovanDaoPracticeProxy::tovandaoPracticeVo() {
    if (!practice_) {
        practice_.emplace();
        practice_->roomList.reserve(kChambers);
        // Chamber id n sits at list position n - 1, and point 0 marks it closed until the server
        // reports a point.
        for (std::int32_t id = 1; id <= kChambers; ++id) practice_->roomList.push_back({id, 0});
    }
    return *practice_;
}

JackpotInfoVO& TovanDaoPracticeProxy::jackpotInfoVO() {
    if (!jackpot_) jackpot_.emplace();
    return *jackpot_;
}

// Goes through the accessor, so a lookup alone builds the list. The pointer refers into that list
// and must not be kept across Reset.
RoomVO* TovanDaoPracticeProxy::Room(std::int32_t knightIslandId) {
    for (RoomVO& room : tovandaoPracticeVo().roomList)
        if (room.knightIslandId == knightIslandId) return &room;
    return nullptr;
}

bool TovanDaoPracticeProxy::getOpenRoomByIndex(std::int32_t knightIslandId) {
    const RoomVO* room = Room(knightIslandId);
    return room && room->pointId != 0;
}

std::int32_t TovanDaoPracticeProxy::getNewOpenRoomByIndex() {
    const std::vector<RoomVO>& rooms = tovandaoPracticeVo().roomList;
    // Walks from the back, testing before the decrement so that the unsigned index never wraps.
    // The result is a position and not an id: with chambers 1 to 5 open it is 4.
    for (std::size_t i = rooms.size(); i-- > 0;)
        if (rooms[i].pointId != 0) return static_cast<std::int32_t>(i);
    return -1;
}

void TovanDaoPracticeProxy::checkRedPoint() {
    QOVActivityProxy* activities = QOVActivityProxy::Current();
    const ActivityVO* practice = activities ? activities->getActivityVO(kPracticeActivity) : nullptr;
    // A missing activity does not turn the point off by itself; it takes an open activity whose
    // num has reached 100, or a first chamber still closed.
    if ((practice && practice->openStateByServer && practice->num >= 100) || !getOpenRoomByIndex(1)) {
        TovanDaoPraRedPoint = false;
        return;
    }
    // One token of either kind is enough; without an item proxy the point stays off.
    const ItemProxy* items = ItemProxy::Current();
    TovanDaoPraRedPoint = items && (items->GetParcelItemNumByID(kSilverToken) >= 1 ||
                                    items->GetParcelItemNumByID(kGoldToken) >= 1);
    NotifyFacade(N::TOVAND_REDPOINT);
}

// Counts only this chamber's rows, in table order, and subtracts one for the start. The start is
// at position 0 and gives -1, the first reward cell at position 1 gives 0, and the big reward at
// position 18 gives 17.
std::int32_t TovanDaoPracticeProxy::PointIndex(std::int32_t knightIslandId, std::int32_t pointId) {
    std::int32_t position = 0;
    for (const KnightIslandRewardPo& row :
         StaticDataManager::Instance().GetStaticData<KnightIslandRewardPo>()) {
        if (row.islandId != knightIslandId) continue;
        if (row.pointId == pointId) return position - 1;
        ++position;
    }
    return -1;
}

void TovanDaoPracticeProxy::SendGetTovanDaoInfo() { Send(ByteArray(P::CMD_KNIGHT_ISLAND_PRE)); }

void TovanDaoPracticeProxy::SendGetPracticeResult(std::int32_t KnightIslandId, std::int32_t costItemId) {
    ByteArray message(P::CMD_KNIGHT_ISLAND_DRAW);
    message.WriteInt(KnightIslandId).WriteInt(costItemId);
    Send(message);
}

void TovanDaoPracticeProxy::SendGetJackpotInfo() { Send(ByteArray(P::CMD_KNIGHT_ISLAND_GOLDPOOL)); }

void TovanDaoPracticeProxy::SendGetDrawAward() { Send(ByteArray(P::CMD_KNIGHT_ISLAND_DRAW_AWARD)); }

void TovanDaoPracticeProxy::ResponseTovanDaoInfo(const std::vector<ChamberEntry>& entries,
                                                 std::int32_t drawCount, bool unlocked) {
    // Only the listed chambers change; an entry with an id outside the list is skipped.
    for (const ChamberEntry& entry : entries)
        if (RoomVO* room = Room(entry.knightIslandId)) room->pointId = entry.pointId;
    tovandaoPracticeVo().drawCount = drawCount;
    if (unlocked) {
        // The last entry is taken as the chamber just unlocked, so the tip depends on the order of
        // the entries.
        const std::int32_t last = entries.empty() ? 0 : entries.back().knightIslandId;
        PopTips::ShowPopTips(
            TovanProxy::Substitute(LocalizationText::GetText("解锁了第{0}石室"), {std::to_string(last)}));
        checkRedPoint();
    }
    // The single-chamber update is raised only for a message with exactly one entry; a list of
    // several changes the state without it.
    if (entries.size() == 1) NotifyFacade(N::TOVAND_PRACTICE_UPDATE, entries.front().knightIslandId);
}

void TovanDaoPracticeProxy::ResponsePracticeResult(std::int32_t knightIslandId, std::int32_t pointId) {
    // The stored point is left as it was; the notification carries the new one so that the move
    // can be played first.
    NotifyFacade(N::TOVAND_PRACTICE_SUC, RoomVO{knightIslandId, pointId});
}

void TovanDaoPracticeProxy::ResponseJackpotInfo(std::vector<ReceiveVO> winners, std::int32_t pool) {
    JackpotInfoVO& jackpot = jackpotInfoVO();
    // The winners are replaced as a whole, not added to the earlier ones.
    jackpot.receiveVoList = std::move(winners);
    jackpot.SurplusNum = pool;
    NotifyFacade(N::UPDATE_JACKPOT);
}

void TovanDaoPracticeProxy::Reset() {
    // The next access builds fresh state; references and room pointers taken before this are no
    // longer valid.
    practice_.reset();
    jackpot_.reset();
}
