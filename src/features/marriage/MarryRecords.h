#pragma once

#include <cstdint>
#include <string>

// The player's marriage record, replaced whole by every 23100. `Step` is the last wedding
// confirmation step the couple passed: above 1 they count as married for other features, above 5
// the marriage tab shows the married page. Only the length of `giftType` is read.
struct PersonalMarryVO {
    bool IsMarried = false;
    std::int64_t LoverRoleId = -1;
    std::string LoverRoleName;
    std::int32_t LoverClan = -1;
    std::int32_t Step = -1;
    std::string MarryWords;
    std::int64_t time = -1;
    std::string giftType;
    std::int32_t demonstrationed = 0;
};

// A couple as the confirmation, divorce and couple-task flows see it; each flow says who fills the
// Husband and who the Wife slots.
struct MarryListVO {
    std::int32_t MarryingId = -1;
    std::int64_t HusbandId = -1;
    std::int32_t HusbandClan = -1;
    std::string HusbandName;
    std::int32_t HusbandLv = -1;
    std::int32_t HusbandAgree = 0;
    std::int32_t HusbandSex = 0;
    std::int64_t WifeId = -1;
    std::int32_t WifeClan = -1;
    std::string WifeName;
    std::int32_t WifeLv = -1;
    std::int32_t WifeAgree = 0;
    std::int32_t WifeSex = 0;
};

// One side's answer in a two-sided agreement. What `IsAgree` means depends on the flow: in the
// wedding confirmation 0 shows the step, 1 refuses, 2 agrees; in the divorce 2 agrees and 1
// refuses; in the couple task 1 agrees and 2 refuses.
struct AgreeVO {
    std::int32_t Step = 0;
    std::int64_t RoleId = -1;
    std::int32_t IsAgree = -1;
    std::string Param;
};

// The marriage tuning values of system parameter 190, in its order.
struct MarryParamVO {
    std::int32_t LevelLimit = 0;
    std::int32_t FriendlyLimit = 0;
    std::int32_t MarryCostCoin = 0;
    std::int32_t DivoceCostCoin = 0;
    std::int32_t XDivoceCostFriendly = 0;
    std::int32_t WeddingScenceId = 0;
    std::int32_t HongbaoTimeDistance = 0;
    std::int32_t HongbaoNums = 0;
    std::int32_t HongbaoTimeLast = 0;
    std::int32_t HongbaoMinGet = 0;
    std::int32_t HongbaoMaxGet = 0;
    std::int32_t CandyBoxId = 0;
    std::int32_t CandyGetMax = 0;
    std::int32_t XunYouCostCoin = 0;
    std::int32_t TongHunTime = 0;
    std::int32_t YinHunTime = 0;
    std::int32_t JinHunTime = 0;
    std::int32_t WeddingLastTime = 0;
    std::int32_t WeddingClearTime = 0;
    std::int32_t CandyItemId = 0;
    std::int32_t YanHuaItemId = 0;
};
