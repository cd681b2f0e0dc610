/*
 * Parses the function text of a VIP row into entries and answers what that single level grants.
 * The constructors obtain a row and run CreateFuns, and later queries read only the parsed list.
 * Each GetOpenFunState variant first checks that the function belongs to its own kind, because the
 * kind decides what param0 and param1 mean, and gives false for functions of another kind.
 * SetImgsNum is the separate display part, which draws the level with sprites.
 */
#include "role/VipSVO.h"

#include <stdexcept>
#include <utility>

#include "core/data/StaticDataManager.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/screens/ScreenParts.h"
#include "util/string/StringUtil.h"

namespace {

constexpr auto ToInt(VipSVO::Function f) { return static_cast<std::int32_t>(f); }

const VipPo& RowOfLevel(std::int32_t lv) {
    for (const VipPo& row : StaticDataManager::Instance().GetStaticData<VipPo>())
        if (row.level == lv) return row;
    throw std::runtime_error("config error");
}

}  // namespace

VipSVO::VipSVO(VipPo row) : PO(std::move(row)) { CreateFuns(); }

VipSVO::VipSVO(std::int32_t lv) : PO(RowOfLevel(lv)) { CreateFuns(); }

void VipSVO::CreateFuns() {
    if (PO.function.empty()) return;
    // For example, "3|1001|5,10|20" gives {3, 1001, 5} and {10, 20, 0}: item 1001 gets a limit of
    // 5, and function 10 a count of 20.
    for (const std::string& entry : StringUtil::Split(PO.function, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(entry, '|');
        // Checked before the fields are indexed; the message names the row and the entry so that
        // the bad data can be found.
        if (parts.size() < 2 || parts.size() > 3)
            throw std::invalid_argument("VipPo " + std::to_string(PO.id) + ": function entry '" + entry +
                                        "' is not two or three numbers");
        VipFun fun;
        fun.func = StringUtil::ParseInt(parts[0]);
        fun.param0 = StringUtil::ParseInt(parts[1]);
        if (parts.size() == 3) fun.param1 = StringUtil::ParseInt(parts[2]);
        funs.push_back(fun);
    }
}

std::optional<std::vector<std::string>> VipSVO::ParsePackages() const {
    if (PO.present.empty()) return std::nullopt;
    return StringUtil::Split(PO.present, ',');
}

// The first entry wins if a function is listed more than once. The pointer goes into funs and
// lasts only as long as this record and its list are unchanged.
const VipSVO::VipFun* VipSVO::GetKey(std::int32_t key) const {
    for (const VipFun& fun : funs)
        if (fun.func == key) return &fun;
    return nullptr;
}

const VipSVO::VipFun* VipSVO::GetKey(std::int32_t key, std::int32_t itemId) const {
    for (const VipFun& fun : funs)
        if (fun.func == key && fun.param0 == itemId) return &fun;
    return nullptr;
}

bool VipSVO::IsYesNo(std::int32_t fun) {
    using F = Function;
    return fun == ToInt(F::OneKeyStrength) || fun == ToInt(F::GemQuick) || fun == ToInt(F::AutoAddMatFun) ||
           fun == ToInt(F::TovanOnekey) || fun == ToInt(F::AutoAddRonglian);
}

bool VipSVO::IsCount(std::int32_t fun) {
    return fun == ToInt(Function::RoleJinjieMaxCount) || fun == ToInt(Function::BagMaxCount);
}

bool VipSVO::IsVoucher(std::int32_t fun) {
    // A range test, so it relies on the three ticket values staying consecutive in the enum.
    return fun >= ToInt(Function::OneYuanTicket) && fun <= ToInt(Function::TwelveYuanTicket);
}

bool VipSVO::GetOpenFunState(std::int32_t fun, std::int32_t& addNum) const {
    // Zeroed before the test, so a caller never keeps a stale number when the answer is false.
    addNum = 0;
    const VipFun* entry = IsCount(fun) ? GetKey(fun) : nullptr;
    if (entry == nullptr) return false;
    addNum = entry->param0;
    return true;
}

bool VipSVO::GetOpenFunState(std::int32_t fun, std::int32_t itemId, std::int32_t& addNum) const {
    addNum = 0;
    // Here param0 is the item to match, which leaves param1 as the limit.
    const VipFun* entry = fun == ToInt(Function::MallBuyMaxCount) ? GetKey(fun, itemId) : nullptr;
    if (entry == nullptr) return false;
    addNum = entry->param1;
    return true;
}

bool VipSVO::GetOpenFunState(std::int32_t fun) const {
    const VipFun* entry = IsYesNo(fun) ? GetKey(fun) : nullptr;
    return entry != nullptr && entry->param0 == 1;
}

bool VipSVO::GetOpenFunState2(std::int32_t fun) const {
    const VipFun* entry = IsVoucher(fun) ? GetKey(fun) : nullptr;
    return entry != nullptr && entry->param0 > 0;
}

void VipSVO::SetImgsNum(host::Image& first, host::Image& second) const {
    const std::int32_t level = GetLv();
    const std::string digits = std::to_string(level);
    // Both images are hidden first, so a second digit from an earlier, higher level does not
    // remain.
    first.GetGameObject().SetActive(false);
    second.GetGameObject().SetActive(false);
    first.GetGameObject().SetActive(true);
    if (level < 10) {
        first.sprite = screen_parts::Sprite("vip_ui", "num" + digits);
    } else if (level == 10) {
        first.sprite = screen_parts::Sprite("vip_ui", "num10");
    } else {
        second.GetGameObject().SetActive(true);
        // Level 12 shows "num10" followed by "num2", the latter taken from the second character of
        // "12".
        first.sprite = screen_parts::Sprite("vip_ui", "num10");
        second.sprite = screen_parts::Sprite("vip_ui", std::string("num") + digits[1]);
    }
}
