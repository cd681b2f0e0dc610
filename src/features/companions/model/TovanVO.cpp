/*
 * Supplies the parts of a companion record that are more than plain fields. SetData copies a
 * decoded list entry in, and two lookups turn the server's aptitude types and attribute keys into
 * pointers to the matching members, so a caller can write through them. The sums and the cap test
 * work on the record alone, while the dead time is looked up by id in the current proxy.
 */
#include "features/companions/model/TovanVO.h"

#include <algorithm>
#include <iterator>

#include "features/companions/model/TovanProxy.h"
#include "features/companions/model/TovanWireRecords.h"
#include "util/math/MathC.h"

std::int32_t TovanVO::GetDeadTime() const {
    const TovanProxy* proxy = TovanProxy::Current();
    const TovanDeadInfo* dead = proxy ? proxy->GetHeroDeadInfo(id) : nullptr;
    if (dead == nullptr) return 0;
    // Clamps first, then drops the fraction: 12.9 gives 12 and -0.4 gives 0. A record in its last
    // second therefore reads 0 while still held.
    return MathC::truncToInt32(std::max(0.0f, dead->record.GetRemainSec()));
}

// The pointer leads into this record and lives no longer than it; types outside 1 to 6 give
// nullptr, which callers must check.
std::int32_t* TovanVO::CurrentAptitude(std::int32_t type) {
    switch (type) {
        case 1:
            return &attackApCur;
        case 2:
            return &defenceApCur;
        case 3:
            return &fireApCur;
        case 4:
            return &lifeApCur;
        case 5:
            return &preciseApCur;
        case 6:
            return &tenacityApCur;
        default:
            return nullptr;
    }
}

std::int64_t TovanVO::SumOfCurrentAptitudes() const {
    // Widening the first operand makes each addition that follows 64-bit.
    return std::int64_t{attackApCur} + defenceApCur + fireApCur + lifeApCur + preciseApCur + tenacityApCur;
}

std::int64_t TovanVO::SumOfCaps() const {
    return std::int64_t{attackApMax} + defenceApMax + fireApMax + lifeApMax + preciseApMax + tenacityApMax;
}

bool TovanVO::AptitudesAtCaps() const {
    return attackApCur == attackApMax && defenceApCur == defenceApMax && fireApCur == fireApMax &&
           lifeApCur == lifeApMax && preciseApCur == preciseApMax && tenacityApCur == tenacityApMax;
}

std::int32_t* TovanVO::RealAttribute(std::int32_t key) {
    // The keys of the attribute reply, 1 to 41, in the server's order.
    std::int32_t* const byKey[] = {
        &real_arm,    &real_savvy, &real_body, &real_breathing, &real_bone,   &real_zdsm,   &real_wlsh,
        &real_wlfy,   &real_fssh,  &real_fsfy, &real_wlzmyj,    &real_fszmyj, &real_rx,     &real_wlct,
        &real_wlzj,   &real_fsct,  &real_fszj, &real_zlqd,      &real_gd,     &real_xyqh,   &real_xydk,
        &real_cmqh,   &real_cmdk,  &real_jgqh, &real_jgdk,      &real_jlqh,   &real_jldk,   &real_zsqh,
        &real_zsdk,   &real_jhqh,  &real_jhdk, &real_shjc,      &real_shjm,   &real_gwshjc, &real_gwshjm,
        &real_jyshjc, &real_yw,    &real_ydsd, &real_jbhql,     &real_gwjyjc, &real_hdjyjc,
    };
    // Catches an entry added or dropped, but not two swapped: their order is the key order and
    // differs from the declaration order. real_pingfen has no key.
    static_assert(std::size(byKey) == 41);
    if (key < 1 || key > 41) return nullptr;
    // Keys start at 1, the array at 0: key 1 is real_arm, key 41 real_hdjyjc.
    return byKey[key - 1];
}

// Leaves rebirthCount, breaktrough, the devour fields, the Temp aptitudes and the real_ attributes
// untouched, so a reused record keeps its old ones.
void TovanVO::SetData(const tovan::ListEntry& e) {
    id = e.id;
    name = e.name;
    templateId = e.templateId;
    lv = e.lv;
    exp = e.exp;
    growth = e.growth;
    point = e.point;
    addPointway = e.addPointway;
    arm = e.arm;
    savvy = e.savvy;
    body = e.body;
    breathing = e.breathing;
    bone = e.bone;
    attackApMax = e.attackApMax;
    defenceApMax = e.defenceApMax;
    fireApMax = e.fireApMax;
    lifeApMax = e.lifeApMax;
    preciseApMax = e.preciseApMax;
    tenacityApMax = e.tenacityApMax;
    attackApCur = e.attackApCur;
    defenceApCur = e.defenceApCur;
    fireApCur = e.fireApCur;
    lifeApCur = e.lifeApCur;
    preciseApCur = e.preciseApCur;
    tenacityApCur = e.tenacityApCur;
    resetTimes = e.resetTimes;
    isLock = e.isLock;
    order = e.order;
    isFight = e.isFight;
}
