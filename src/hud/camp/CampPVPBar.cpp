/*
 * Keeps the latest capture progress of three strongholds and shows a fill bar for the one the hero
 * is near. UpdateScore stores the progress and raises tips by comparing it with the previous
 * values. Update separately calls UpdateTargetInfo at a fixed frame interval, which finds the
 * hero's scene in a parameter list, measures the distance to that scene's strongholds and animates
 * the blue image. Until a first score has arrived the container stays hidden.
 */
#include "hud/camp/CampPVPBar.h"

#include <cmath>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "ui/tips/PopTips.h"
#include "ui/view/ObjectPath.h"
#include "util/string/StringUtil.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

const SystemParamPo* Param(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
}

// Adds an Image when the object at the path has none, so the pointers taken in Awake are always
// set.
host::Image& ImageAt(host::GameObject& root, std::string_view path) {
    host::GameObject& object = ObjectAtPath(root, path, [](host::GameObject&, host::GameObject&) {});
    if (host::Image* image = object.GetComponent<host::Image>()) return *image;
    return object.AddComponent<host::Image>();
}

std::optional<float> Number(const std::string& text) {
    try {
        std::size_t used = 0;
        const float value = std::stof(text, &used);
        // The whole text must be a finite number: "12a" is refused because only two characters are
        // used. Empty or out of range text makes stof throw, which gives no value as well.
        if (used != text.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void CampPVPBar::Awake() {
    host::GameObject& root = GetGameObject();
    m_Blue = &ImageAt(root, "Container/Blue");
    m_Red = &ImageAt(root, "Container/Red");
    m_GoContainer = m_Blue->GetGameObject().Parent();
}

void CampPVPBar::Start() { m_GoContainer->SetActive(false); }

void CampPVPBar::Update() {
    const host::Engine* engine = host::Engine::Current();
    if (engine && engine->Time().frameCount % kPeriodFrames == 0) UpdateTargetInfo();
}

std::int32_t CampPVPBar::BarMax() {
    // 0 doubles as "not read yet", so a missing or unreadable row is tried again on the next call.
    if (_BarMax == 0)
        if (const SystemParamPo* row = Param(405)) _BarMax = StringUtil::TryParseInt(row->param).value_or(0);
    return _BarMax;
}

float CampPVPBar::Fill(std::int32_t progress, std::int32_t barMax) {
    if (barMax <= 0) return 1.0f;
    // Converted before dividing, as integer division would drop the fraction: 30 of 120 gives
    // 0.25. The result is not clamped.
    return static_cast<float>(progress) / static_cast<float>(barMax);
}

void CampPVPBar::UpdateScore(const std::vector<std::int32_t>& values) {
    if (values.size() < 3) return;
    const std::array<std::int32_t, 3> progress{values[0], values[1], values[2]};
    GetGameObject().SetActive(true);
    // The first message only sets the baseline and raises no tip. After that a tip needs a change
    // that lands on an end: with a maximum of 100, 40 to 0 or 90 to 100 raises one, 40 to 50 does
    // not.
    if (scores) {
        for (std::size_t i = 0; i < progress.size(); ++i) {
            if (progress[i] == (*scores)[i]) continue;
            if (progress[i] == 0)
                PopTips::ShowPopTips("<color=#DB794C>隐刃占领一座阵营据点</color>");
            else if (progress[i] == BarMax())
                PopTips::ShowPopTips("<color=#59BFEB>仗剑占领一座阵营据点</color>");
        }
    }
    // Stored last, because the loop above needs the previous values.
    scores = progress;
}

void CampPVPBar::UpdateTargetInfo() {
    // Hidden first, so every early return below leaves the bar hidden; only a stronghold in range
    // shows it again.
    m_GoContainer->SetActive(false);
    const SceneController* controller = SceneController::instance();
    const Hero* hero = controller ? controller->hero() : nullptr;
    if (!scores || !hero || !SceneController::curScenePo) return;
    const SystemParamPo* scenes = Param(402);
    if (!rangeCfg) rangeCfg = Param(406);
    if (!locatePosCfg) locatePosCfg = Param(407);
    if (!scenes || !rangeCfg || !locatePosCfg) return;
    const std::vector<std::string> ids = StringUtil::Split(scenes->param, '|');
    const std::string here = std::to_string(SceneController::curScenePo->id);
    std::size_t index = 0;
    while (index < ids.size() && ids[index] != here) ++index;
    if (index == ids.size()) return;
    const glm::vec3 at = hero->Trans().Position();
    const std::vector<std::string> points = StringUtil::Split(locatePosCfg->param, ',');
    // An unreadable radius becomes 0, and since no distance is below 0 the bar then stays hidden.
    const float range = static_cast<float>(StringUtil::TryParseInt(rangeCfg->param).value_or(0));
    for (std::size_t i = 0; i < 3; ++i) {
        // The positions list holds three entries per scene, in the order of the scene ids: the
        // second scene (index 1) uses entries 3, 4 and 5. The same i picks the stronghold's
        // progress from scores.
        const std::size_t piece = 3 * index + i;
        if (piece >= points.size()) return;
        const std::vector<std::string> xz = StringUtil::Split(points[piece], '|');
        const std::optional<float> x = xz.size() == 2 ? Number(xz[0]) : std::nullopt;
        const std::optional<float> z = xz.size() == 2 ? Number(xz[1]) : std::nullopt;
        if (!x || !z) continue;
        // The positions are in hundredths of a world unit, the radius in world units.
        const float distance = std::hypot(at.x * 100.0f - *x, at.z * 100.0f - *z) / 100.0f;
        // Standing exactly at the radius counts as outside. A hero at x 12.5 and a point at x 1500
        // with equal z are 2.5 units apart, so a radius of 3 includes the point. The first match
        // in list order wins, even if a later one is nearer.
        if (distance >= range) continue;
        m_GoContainer->SetActive(true);
        // The tween callbacks hold a handle, not the raw pointer, so they can tell when the image
        // is gone while the fade still runs.
        host::Handle<host::Image> blue{m_Blue};
        const float to = Fill((*scores)[i], BarMax());
        fill_ = host::TweenManager::Instance().Start(
            host::Tweens::Fade([blue] { return blue ? blue->fillAmount : 0.0f; },
                               [blue](float value) {
                                   if (blue) blue->fillAmount = value;
                               },
                               to, kFillSeconds, blue));
        return;
    }
}
