/*
 * Reads the marriage settings from one system parameter, a text of numbers separated by bars.
 * FromSystemParam cuts the text from left to right and stores each number in the next field of a
 * fixed order.
 */
#pragma once
// A stand-in for the marriage model until it lands on this branch; the merge replaces it.
#include <cstdint>
#include <string>
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "util/string/StringUtil.h"
struct MarryParamVO {
    // All fields start at 0, which is what a caller sees for a missing row or for values the text
    // does not reach.
    std::int32_t LevelLimit = 0, FriendlyLimit = 0, MarryCostCoin = 0, DivoceCostCoin = 0,
                 XDivoceCostFriendly = 0, WeddingScenceId = 0, HongbaoTimeDistance = 0, HongbaoNums = 0,
                 HongbaoTimeLast = 0, HongbaoMinGet = 0, HongbaoMaxGet = 0, CandyBoxId = 0, CandyGetMax = 0,
                 XunYouCostCoin = 0, TongHunTime = 0, YinHunTime = 0, JinHunTime = 0, WeddingLastTime = 0,
                 WeddingClearTime = 0, CandyItemId = 0, YanHuaItemId = 0;
    static MarryParamVO FromSystemParam(int count) {
        MarryParamVO vo;
        const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(190);
        if (!row) return vo;
        // This order is the format of the text: position n goes to entry n, so a swap here changes
        // the meaning of the data. There are 21 entries, and `count` must not be larger, as it
        // bounds the index.
        std::int32_t* fields[] = {&vo.LevelLimit,          &vo.FriendlyLimit,       &vo.MarryCostCoin,
                                  &vo.DivoceCostCoin,      &vo.XDivoceCostFriendly, &vo.WeddingScenceId,
                                  &vo.HongbaoTimeDistance, &vo.HongbaoNums,         &vo.HongbaoTimeLast,
                                  &vo.HongbaoMinGet,       &vo.HongbaoMaxGet,       &vo.CandyBoxId,
                                  &vo.CandyGetMax,         &vo.XunYouCostCoin,      &vo.TongHunTime,
                                  &vo.YinHunTime,          &vo.JinHunTime,          &vo.WeddingLastTime,
                                  &vo.WeddingClearTime,    &vo.CandyItemId,         &vo.YanHuaItemId};
        std::string text = row->param;
        int i = 0;
        std::size_t at = 0;
        // Equality lets an empty last field count: "5|" gives 5 and then 0. After the last field
        // `at` lies one past the size and the loop ends. "30|x|7" with a count of 3 gives 30, 0
        // and 7.
        while (i < count && at <= text.size()) {
            auto bar = text.find('|', at);
            if (bar == std::string::npos) bar = text.size();
            *fields[i++] = StringUtil::TryParseInt(text.substr(at, bar - at)).value_or(0);
            at = bar + 1;
        }
        return vo;
    }
};
