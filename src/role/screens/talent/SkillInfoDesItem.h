#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "host/widgets/Graphic.h"
#include "ui/list/IPrioritization.h"
#include "ui/list/MultiSizeVerticalListRender.h"

// One entry of an explanation list: a heading and a text in which a backslash followed by n
// stands for a line break.
class SkillInfoDesDataVO : public IMultiSizeData, public IPrioritization {
public:
    static constexpr CacheVars kCacheKind = 14;  // CacheVars.SkillInfoDesItem

    std::string title;
    std::string desc;

    SkillInfoDesDataVO() = default;
    SkillInfoDesDataVO(std::string t, std::string d) : title(std::move(t)), desc(std::move(d)) {}

    std::string GetRenderGoName() const override { return "SkillInfoDesItem"; }
    CacheVars GetRenderCacheVars() const override { return kCacheKind; }
    void SetTimeStamp(std::int64_t) override {}
    std::int64_t GetTimeStamp() const override { return 0; }
    std::int32_t GetPri() const override { return 0; }
};

// The cell of an explanation entry; it grows with its text.
class SkillInfoDesItem : public MultiSizeItem {
public:
    static constexpr float kWidth = 418;
    static constexpr float kPadding = 28 + 5;

    host::Text* m_TxtTitle = nullptr;
    host::Text* m_TxtDesc = nullptr;

    void OnRender() override;
    glm::vec2 GetSize() const override;
    // Back to the cache: both texts emptied.
    void ResetFromCache();

    // The text with every backslash-n pair turned into a line break.
    static std::string LineBreaks(std::string text);

protected:
    void Awake() override;
};
