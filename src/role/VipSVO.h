#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "role/VipPo.h"

namespace host {
class Image;
}

// One VIP level as the client uses it: its row, whether its gift was bought, and the functions it
// unlocks, read from the row's `function` text.
class VipSVO {
public:
    enum class Function : std::int32_t {
        OneKeyStrength = 1,
        GemQuick = 2,
        MallBuyMaxCount = 3,
        OneYuanTicket = 4,
        SixYuanTicket = 5,
        TwelveYuanTicket = 6,
        AutoAddMatFun = 7,
        Yuanbao2Coin = 8,
        TovanOnekey = 9,
        RoleJinjieMaxCount = 10,
        TitleOpen = 11,
        AutoAddRonglian = 12,
        ShanghuiBuyMaxCount = 13,
        BagMaxCount = 14,
    };

    struct VipFun {
        std::int32_t func = 0;
        std::int32_t param0 = 0;
        std::int32_t param1 = 0;  // 0 when the entry has two fields
    };

    // A `function` entry that is not two or three numbers is malformed data
    // (std::invalid_argument).
    explicit VipSVO(VipPo row);
    // The first row of that level; std::runtime_error "config error" when the table has none.
    explicit VipSVO(std::int32_t lv);

    VipPo PO;
    bool BuyState = false;
    std::vector<VipFun> funs;

    std::int32_t GetLv() const { return PO.level; }
    // `present` split at ","; none when it is empty.
    std::optional<std::vector<std::string>> ParsePackages() const;

    bool ContainKey(std::int32_t key) const { return GetKey(key) != nullptr; }
    bool ContainKeyItemId(std::int32_t key, std::int32_t itemId) const {
        return GetKey(key, itemId) != nullptr;
    }
    const VipFun* GetKey(std::int32_t key) const;
    const VipFun* GetKey(std::int32_t key, std::int32_t itemId) const;

    // This level's own answers, without tips and without the current level.
    // Count functions (10, 14): true with param0.
    bool GetOpenFunState(std::int32_t fun, std::int32_t& addNum) const;
    // The per-item buy limit (3) of that item: true with param1.
    bool GetOpenFunState(std::int32_t fun, std::int32_t itemId, std::int32_t& addNum) const;
    // Yes/no functions (1, 2, 7, 9, 12) granted by param0 1.
    bool GetOpenFunState(std::int32_t fun) const;
    // Vouchers (4 to 6) granted by a param0 above 0.
    bool GetOpenFunState2(std::int32_t fun) const;

    // The level as digit sprites of "vip_ui": below 10 one digit, 10 "num10"; above 10 "num10" and
    // the second digit in the second image, which is hidden otherwise.
    void SetImgsNum(host::Image& first, host::Image& second) const;

    static bool IsYesNo(std::int32_t fun);
    static bool IsCount(std::int32_t fun);
    static bool IsVoucher(std::int32_t fun);

private:
    void CreateFuns();
};
