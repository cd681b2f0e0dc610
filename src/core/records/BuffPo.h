#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A buff: icon, texts, effects, duration and count, stacking and exclusion by tags, offline handling and
// hints. shortType 100 to 199 marks a harmful buff in the short display.
struct BuffPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Buff"};
    static const DataFields<BuffPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<BuffPo> XmlParse(const std::string& text);

    std::string name;
    std::string icon;
    std::string description;
    std::string descriptionParam;
    std::string beginEffect;
    std::string keepEffect;
    std::string endEffect;
    std::int32_t effectTime = 0;
    std::int32_t effectCount = 0;
    std::int32_t differentCasterCoexist = 0;
    std::int32_t layerMode = 0;
    std::int32_t maxLayerCount = 0;
    std::string buffTag;
    std::string mutexBuffTag;
    std::string clearBuffTag;
    std::string CoverMode;
    std::string effect;
    std::int32_t isOfflineSave = 0;
    std::int32_t isOfflineTiming = 0;
    std::string action;
    std::int32_t isChangeProperty = 0;
    std::int32_t hatredValueChange = 0;
    std::int32_t isFailHint = 0;
    std::int32_t isClearHint = 0;
    std::string fineHint1;
    std::string badHint1;
    std::string fineHint2;
    std::string badHint2;
    std::string immuneHint;
    std::int32_t shortType = 0;
    std::string shortName;
    std::string say;
    std::int32_t specialHint = 0;
    std::int32_t isSceneClear = 0;
    std::int32_t isDeathClear = 0;
    std::int32_t isSafeClear = 0;
    std::int32_t insaneShader = 0;
};
