// Random bodies through the records declared by a field list. The first two bytes pick the record
// (little-endian, modulo the list's length); the rest is its body. A body is read (or fails as malformed
// data: a WireFormatError, or std::invalid_argument for a negative text count), written, and the written
// bytes read and written again: the two writings must be the same bytes, and the second reading must take all
// of them. A record whose list reads and writes different fields fails here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "combat/message/BattleMessage.h"
#include "core/errors/ServerMessage.h"
#include "core/net/WireRecord.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "features/battle/arena/QOVActivityBattleRecords.h"
#include "features/battle/compete/CompeteRecords.h"
#include "features/battle/hundred/ActivityHundredRecords.h"
#include "features/circle/leaderboard/RankItemVO.h"
#include "features/circle/messages/CircleMessage.h"
#include "features/circle/messages/CircleRequests.h"
#include "features/circle/messages/PersonalInfoVO.h"
#include "features/companions/recruit/TovanRecruitMessage.h"
#include "features/dungeons/DungeonMessage.h"
#include "features/dungeons/DungeonRecords.h"
#include "features/dungeons/school/SchoolChallengeMessage.h"
#include "features/dungeons/secretland/ShenYinMiJingMessage.h"
#include "features/items/equipment/SeeEquipmentMessage.h"
#include "features/items/medicine/MedicamentMessage.h"
#include "features/items/model/ItemMessage.h"
#include "features/items/stove/StoveMessage.h"
#include "features/shops/CommerceViewMessage.h"
#include "features/shops/SendBuyStallPropVO.h"
#include "features/shops/ShopViewMessage.h"
#include "features/shops/giftbag/ShoppingMessage.h"
#include "features/shops/market/StallMessage.h"
#include "features/shops/market/StallRequests.h"
#include "features/shops/operate/OperateMessage.h"
#include "features/shops/storeMessage.h"
#include "features/sworn/mentorship/TeacherStudentRecords.h"
#include "features/sworn/mentorship/TeacherStudentRequests.h"
#include "features/team/model/TeamWireRecords.h"
#include "features/temperament/divination/DivinationMessage.h"
#include "features/temperament/guides/tasks/ChengZhangMessage.h"
#include "features/welfare/NewAreaMessage.h"
#include "features/welfare/RechargeMessage.h"
#include "features/welfare/cards/FirstRechargeMessage.h"
#include "features/welfare/cards/MonthCardMessage.h"
#include "features/welfare/newarea/GetRewardRequestVo.h"
#include "features/welfare/window/model/WelfareMessage.h"
#include "login/flow/UserMessage.h"
#include "login/roles/RoleBriefVO.h"
#include "map/revive/ReviveRecords.h"
#include "role/ExpAddMessage.h"
#include "role/ResourcePointMessage.h"
#include "role/RoleMessage.h"
#include "role/TitleMessage.h"
#include "session/errors/ErrorCodeMessage.h"
#include "settings/novice/NoviceMessage.h"
#include "settings/stored/SettingRequests.h"
#include "settings/unlocks/SystemOpenRecords.h"
#include "world/messages/SceneMessage.h"
#include "world/messages/SceneMoveRecords.h"

namespace {

using namespace Message;

using Records = std::tuple<
    LoginQueueRecord, PowerRecord, RoleNameRecord, PowerChangeInConditionRecord, PlayerInfoRecord,
    LevelUpRecord, LegendRecord, ResourcePointRecord, AllResourcePointRecord, ServerLevelRecord,
    ExpAddTipRecord, MapHeartBeatRecord, FindTreasureRecord, Placement, MoveStartRecord, JumpRecord, HpRecord,
    DieRecord, CharacterIdRecord, MountRecord, MoveSpeedRecord, BattleStatusRecord, CreatureLevelRecord,
    PkModeRecord, ChangeNameRecord, CampGradeRecord, CampBroadcastRecord, CanClickRecord, CampsRecord,
    ActionRecord, PositionReport, PlacementReport, MoveStartReport, JumpReport, ItemGetRecord,
    ItemCellsRecord, ItemDelRecord, ItemAutoRecord, BotAreaRecord, ComposeResultRecord, ItemRefreshRecord,
    ItemRenameRequest, PlayerEquipInfoRecord, RoleQueryRequest, RoleQueryEquipRequest, CouponRequest,
    SystemIdListRecord, SystemOpenRecord, SystemIdRecord, LevelRewardsRecord, NoviceProgressRecord,
    NoviceStepRequest, StoveNeedRecord, StoveExpRecord, StoveRewardRecord, StoveBaseRecord, StoveAskRecord,
    StoveOpenRecord, OneKeyInquiryRecord, DrugOpenRecord, DrugEquipRecord, DrugHpPoolRecord, DrugWieldRequest,
    ShopBuyRecord, ShopBuyRequestRecord, CommercePriceListRecord, CommerceCountsRecord, CommerceTradeRecord,
    StoreDealRecord, StoreDealRequestRecord, ShopOpenRecord, PointCumulateRecord, PointCumulateRequestRecord,
    StoreShowRecord, ShopBagOfferRecord, ShopBagBuyRecord, ShopBagBuyRequestRecord, OperateGearRecord,
    OperateEventRecord, OperateListRecord, OperateInfoRecord, OperateInfoListRecord, OperateAwardRecord,
    OperateRewardRequestRecord, OperateBuyRequestRecord, team::TeamRecord<false>, team::TeamRecord<true>,
    team::GroupRecord<false>, team::GroupRecord<true>, team::CandidateEntry<false>,
    team::CandidateEntry<true>, team::AlertMessage, team::MemberPosMessage, DungeonInfoData, RaidTalkRecord,
    EnterBattleRecord, HurtRecord, LashRecord, ServerBuffRecord, DirStartRecord, DirEndRecord,
    BuffResultRecord, BallisticRecord, HateLineRecord, RotateRecord, InterruptRecord, AccountLoginRecord,
    CreateRoleRecord, RoleListRecord, DeleteRoleRecord, RoleLegalRecord, GiftBagRecord, RoleBriefVO,
    ServerTimeRecord, AlertRecord, PopTipRecord, OrderCreateRecord, MapTeleportRecord, SceneValueRecord,
    OrderRequestRecord, OrderNotifyRecord, RechargedTemidsRecord, NpcRaidResultRecord, NpcRaidRecord,
    SkillCdRecord, RandomBoxAwardRecord, MapNoticeRecord, MaxDamageRecord, OpenDayRecord, VipInfoRecord,
    VipBuyRecord, SchoolRewardRecord, MysteryMapRecord, MysteryWaveRecord, TitleVo, TitleListRecord,
    CompeteSetStateRecord, CompeteStateAnswerRecord, CompeteInviteRequestRecord, CompeteInviteInfo,
    CompeteAcceptRequestRecord, CompeteRefusalRecord, CompeteResultRecord, ReviveRequestRecord,
    ReviveInfoRecord, ReviveResultRecord, BaiqiCampInfoRecord, BaiqiWaveInfoRecord,
    BaiqiRaidMonsterInfoRecord, BaiqiRankInfoRecord, BaiqiRaidMatchRecord, BaiqiRaidCampRecord,
    BaiqiRankRequestRecord, ArenaStartRecord, ArenaRoleRecord,

    ArenaInfoRecord, ArenaStatusRecord, ArenaKillInfoRecord, ArenaFinishRecord, ArenaBoxInfoRecord,
    PvpFinishRecord, BattleValueRecord, MingGuangReadyRecord, MingGuangMyScoreRecord, MingGuangStatusRecord,
    MingGuangCampRecord, MingGuangTotalScoreRecord, MingGuangInfoListRecord, MingGuangRankResultRecord,
    MingGuangEndResultRecord, MingGuangEndorseRecord, MingGuangKillStreakRecord, BattleByteRecord,
    MingGuangCaptureRecord, MingGuangTaskListRecord, MingGuangTaskIdTail, MingGuangAcceptListTail,
    MingGuangAcceptOneTail, MingGuangCampListPosRecord, TaoYuanSignupRecord, TaoYuanCreatureRecord,
    TaoYuanStartTimeRecord, TaoYuanGatherKeyRecord, TaoYuanVoteRecord, TaoYuanVoteRequestRecord,
    PkModeRequestRecord, RecruitRequestRecord, RecruitAwardRecord, RecruitInfoRecord, TaiXuanInfoRecord,
    TaiXuanUpRecord, OtherTaiXuanRecord, StallPropVO, StallVO, ConcernBoothVO, ShelvesPrePropVO,
    PaymentCurrencyVO, StallProfitVO, SendFilterBoothVO, SendFilterBoothByConditionVO, SendConcernOrCancelVO,
    SendShelvesVO, SendBuyStallPropVO, StallsPreRecord, StallsSearchRecord, StallShelvesPreRecord,
    StallShelvesRecord, StallIncomePreRecord, StallsAttentionRecord, StallAttentRecord, StallHotSearchRecord,
    StallsPreRequestRecord, GrowChapterRecord, GrowRewardRecord, GrowTaskFinishedRecord, GrowTaskStateRecord,
    GrowBoxInfoRecord, NewAreaActivitiesRecord, LuckyDrawRecord, Rank7InfoRecord, ActivityKindRecord,
    RankDayRecord, GetRewardRequestVo,
    // Cards and first recharge.
    MonthCardStateRecord, CardAwardRecord, CardAwardRequest, FirstRechargeStateRecord,
    FirstRechargeAwardsRecord, FirstRechargeTakeRecord, FirstRechargeTakeRequest,
    // The mentorship.
    MentorRecommendAnswer, MentorShipAnswer, MentorConfigAnswer, MentorByteAnswer, MentorStudyAnswer,
    MentorStudyConfirmAnswer, MentorTeachAnswer, MentorExpectRequest, MentorRecommendRequest,
    FriendZoneQueryOneRequest, MentorVoteRequest, MentorRoleRequest, MentorStudyAnswerRequest,
    MentorTeachRequest,
    // The friend circle.
    PersonalInfoVO, ReceiveGiftVO, CircleGiftInfoRecord, CircleGiftRecordsRecord, CircleRoleRequest,
    CircleTextRequest, CircleGiftRecordRequest,
    // The leaderboards.
    RankItemVO, RankVO, FilterRankRequestVO,
    // The welfare window.
    SevenDayStateRecord, SignInStateRecord, CheckinRewardRecord, LevelGiftStateRecord, CheckinExtraRecord,
    AwardFindEntry, AwardFindListRecord, AwardFindGetRecord, QuestionnaireGroupRecord, OnlineTimeRecord,
    OnlineAwardInfoRecord, OnlineRewardEntry, OnlineRewardInfoRecord, FoundInfoRecord, FoundAwardGetRecord,
    CheckinRewardRequest, WelfareValueRequest, AwardFindGetRequest, QuestionAnswerEntry,
    QuestionnaireCommitRequest,
    // The daily divination.
    DivinationDataRecord, DivinationResultRecord, SignAnswerRequest, OpenBoxRequest>;

// Taking the record as const auto& makes this a template, so one body serves all the record types,
// each of which needs a Write that can be called on a const object. The buffer is new on each
// call, so the result holds the bytes of this one record and two results can be compared from
// their first byte.
std::vector<std::uint8_t> Written(const auto& record) {
    ByteArray out;
    record.Write(out);
    return out.ToArray();
}

// Compares the first writing with the second, not with the input, because a good body need not
// come back byte for byte: bytes after the last field are not carried over, and varint coding can
// spell one value in several ways. What it proves is that Read and Write of R agree with each
// other. R must be default constructible and assignable, with a static Read that takes a ByteArray
// and a const Write.
template <class R>
void RoundTrip(const std::uint8_t* data, std::size_t size) {
    // The bytes are copied into a vector of their own, since the fuzzer's buffer is const and
    // belongs to the caller. With size 0 the range is empty and the record is read from an empty
    // body, which may succeed or fail like any other.
    ByteArray in = ByteArray::Create(std::vector<std::uint8_t>(data, data + size));
    // Declared before the try so that the value is still in scope when it is written below.
    R first;
    try {
        // Only this reading is guarded, because only here are the bytes random. An exception of a
        // type not caught below leaves the function and ends the run as a failure. Bytes left over
        // in the body are accepted here, unlike after the second reading.
        first = R::Read(in);
    } catch (const WireFormatError&) {
        // A refused body is an ordinary outcome: there is no complete record to write, so the trip
        // ends without a failure.
        return;
    } catch (const std::invalid_argument&) {
        return;
    }
    // This writing is the settled form that the rest is measured against. For a record of a single
    // varint, the body 85 00 reads as 5, which the shortest coding writes as 05, so the result may
    // be shorter than the input and still be right.
    const std::vector<std::uint8_t> once = Written(first);
    ByteArray again = ByteArray::Create(once);
    // Left outside the try on purpose: these bytes came from the record's own Write, so Read has
    // no ground to refuse them. If it throws here, nothing catches it and the run fails, which is
    // how a Write that puts out less than Read needs is noticed.
    const R second = R::Read(again);
    // The leftover test comes first: if Write puts out six bytes and Read takes four, two remain
    // and the run aborts without a second writing. Comparing bytes rather than records spares the
    // types an equality operator, and a NaN, which is unequal to itself, still matches by its
    // bits. Unlike assert, abort also works in builds that define NDEBUG.
    if (again.BytesLeft() != 0 || Written(second) != once) std::abort();
}

// One round trip per record, as a table: a fold over every record would pass the compilers'
// nesting limits as the list grows.
using Trip = void (*)(const std::uint8_t*, std::size_t);
template <std::size_t... I>
constexpr std::array<Trip, sizeof...(I)> Trips(std::index_sequence<I...>) {
    return {&RoundTrip<std::tuple_element_t<I, Records>>...};
}

}  // namespace

// The record reached depends on the order and length of Records. Inserting or moving a type sends
// saved inputs to other records; appending one keeps the choice for numbers below the old length,
// while larger ones wrap differently.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Two bytes pick the record: one byte reaches only the first 256 of the list.
    if (size < 2) return 0;
    // Built at compile time and shared by all calls, with its length taken from the tuple so that
    // the two cannot drift apart.
    static constexpr auto kTrips = Trips(std::make_index_sequence<std::tuple_size_v<Records>>{});
    // The shift binds tighter than the or, so bytes 05 01 give 5 | 256 = 261, which in a list of
    // 260 would wrap to entry 1.
    const std::size_t which = (data[0] | static_cast<std::size_t>(data[1]) << 8) % kTrips.size();
    // The size check above keeps size - 2 from wrapping around; an input of exactly two bytes
    // passes an empty body.
    kTrips[which](data + 2, size - 2);
    return 0;
}
