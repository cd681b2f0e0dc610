#include "core/records/BuffPo.h"

#include "core/records/XmlParse.h"

const DataFields<BuffPo>& BuffPo::Fields() {
    static const DataFields<BuffPo> fields{
        {"name", &BuffPo::name},
        {"icon", &BuffPo::icon},
        {"description", &BuffPo::description},
        {"descriptionParam", &BuffPo::descriptionParam},
        {"beginEffect", &BuffPo::beginEffect},
        {"keepEffect", &BuffPo::keepEffect},
        {"endEffect", &BuffPo::endEffect},
        {"effectTime", &BuffPo::effectTime},
        {"effectCount", &BuffPo::effectCount},
        {"differentCasterCoexist", &BuffPo::differentCasterCoexist},
        {"layerMode", &BuffPo::layerMode},
        {"maxLayerCount", &BuffPo::maxLayerCount},
        {"buffTag", &BuffPo::buffTag},
        {"mutexBuffTag", &BuffPo::mutexBuffTag},
        {"clearBuffTag", &BuffPo::clearBuffTag},
        {"CoverMode", &BuffPo::CoverMode},
        {"effect", &BuffPo::effect},
        {"isOfflineSave", &BuffPo::isOfflineSave},
        {"isOfflineTiming", &BuffPo::isOfflineTiming},
        {"action", &BuffPo::action},
        {"isChangeProperty", &BuffPo::isChangeProperty},
        {"hatredValueChange", &BuffPo::hatredValueChange},
        {"isFailHint", &BuffPo::isFailHint},
        {"isClearHint", &BuffPo::isClearHint},
        {"fineHint1", &BuffPo::fineHint1},
        {"badHint1", &BuffPo::badHint1},
        {"fineHint2", &BuffPo::fineHint2},
        {"badHint2", &BuffPo::badHint2},
        {"immuneHint", &BuffPo::immuneHint},
        {"shortType", &BuffPo::shortType},
        {"shortName", &BuffPo::shortName},
        {"say", &BuffPo::say},
        {"specialHint", &BuffPo::specialHint},
        {"isSceneClear", &BuffPo::isSceneClear},
        {"isDeathClear", &BuffPo::isDeathClear},
        {"isSafeClear", &BuffPo::isSafeClear},
        {"insaneShader", &BuffPo::insaneShader},
    };
    return fields;
}

std::vector<BuffPo> BuffPo::XmlParse(const std::string& text) { return XmlParseRecords<BuffPo>(text); }
