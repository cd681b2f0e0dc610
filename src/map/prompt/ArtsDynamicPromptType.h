#pragma once

#include <optional>
#include <string_view>

// The prompts of the movement overlay; each name is the type string of the notifications that
// open and close it.
struct ArtsDynamicPromptType {
    enum class DynamicType { AutoPathFinding = 0, FollowCaptain = 1, ChangeMapTips = 2 };

    static constexpr std::string_view Name(DynamicType type) {
        switch (type) {
            case DynamicType::AutoPathFinding:
                return "AutoPathFinding";
            case DynamicType::FollowCaptain:
                return "FollowCaptain";
            case DynamicType::ChangeMapTips:
                return "ChangeMapTips";
        }
        return "";
    }
    static constexpr std::optional<DynamicType> Parse(std::string_view name) {
        for (DynamicType type :
             {DynamicType::AutoPathFinding, DynamicType::FollowCaptain, DynamicType::ChangeMapTips}) {
            if (Name(type) == name) return type;
        }
        return std::nullopt;
    }
};
