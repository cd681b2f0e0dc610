#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "combat/config/CombatEnums.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
struct Material;
}  // namespace host
class IEntityChar;
class SkillItem;

// The marks on the ground around the hero while a skill button is held: the reach, and the point
// circle, direction bar or fan the drag aims. Releasing the button turns the aim into a point in
// the caster's enemy target slot. One for the whole client; its four objects load once, live under
// the combat scene and are hidden below the world while unused.
class SkillIndicator {
public:
    enum class IndicatorImpType : std::int32_t { normal = 0, engineProjector = 1, fastProjector = 2 };

    // Where hidden objects wait.
    static constexpr glm::vec3 kHiddenPos{0, -100, 0};
    // The drag vector's length at the button's rim, in the HUD's units.
    static constexpr float kButtonRadius = 60;
    // At the rim the point circle sits this share of the reach away.
    static constexpr float kPointReachShare = 55.0f / 85.0f;

    // The objects are parented under `parent` (the combat scene's object) when given.
    explicit SkillIndicator(host::GameObject* parent = nullptr);
    ~SkillIndicator();
    SkillIndicator(const SkillIndicator&) = delete;
    SkillIndicator& operator=(const SkillIndicator&) = delete;

    void Update(const glm::vec3& heroPos);
    void OpenRangeIndicator(const SkillItem& skill);
    void DragIndicator(const SkillItem& skill, const glm::vec2& v);
    void CancleIndicator();
    void GetTarget(IEntityChar& caster, bool getInputPos);
    void hideIndicator();
    void SetScale(SkilllIndicatorType type, const glm::vec3& scale);
    void Hide(host::GameObject* go);
    // The object of the kind being aimed, or null.
    host::GameObject* _CurIndicator() const;

    IndicatorImpType impType = IndicatorImpType::normal;
    glm::vec4 backgroundCircleOrigColor{1, 1, 1, 1};
    glm::vec4 backgroundCircleCancleColor{146.0f / 255, 5.0f / 255, 5.0f / 255, 1};
    host::Handle<host::GameObject> backgroundCircle;
    host::Handle<host::GameObject> singleCircle;
    host::Handle<host::GameObject> fan;
    host::Handle<host::GameObject> dir;
    std::string bgResPath;
    std::string circleResPath;
    std::string dirResPath;
    std::string fanResPath;
    bool hasCancle = false;
    bool show = false;
    bool _loadOk = false;
    std::int32_t loadCompleteCount = 0;
    glm::vec3 bgScale{1, 1, 1};
    glm::vec3 circleScale{1, 1, 1};
    glm::vec3 dirScale{1, 1, 1};
    glm::vec3 fanScale{1, 1, 1};
    glm::vec3 _offset{0, 0, 0};
    SkilllIndicatorType _curIndicatorType = SkilllIndicatorType::none;

    // The background's material: the first of the first renderer on it or below it; null before
    // it loads or when it has none.
    host::Material* backgroundCircleMat() const;

private:
    void Load(const std::string& path, host::Handle<host::GameObject> SkillIndicator::*slot, bool background);
    void SetBackgroundTint(const glm::vec4& color);
    host::GameObject* ObjectOf(SkilllIndicatorType type) const;

    host::Handle<host::GameObject> parent_;
    // Load completions check it: the indicator may be gone before its templates arrive.
    std::shared_ptr<SkillIndicator*> self_;
};
