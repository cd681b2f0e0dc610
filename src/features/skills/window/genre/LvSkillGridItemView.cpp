/*
 * Shows one genre skill as a cell, decides whether the skill is activated, and plays an effect
 * when it is raised or broken through. UpdateView stores the row, and the red tip checks and the
 * effect callbacks work on that stored copy. OnEnable subscribes to the window hooks and the skill
 * model, and OnDisable gives the tokens back. A press marks the cell and the release hands it to
 * SkillGenreView. An effect object is created at the first matching event, then kept as an
 * inactive child and replayed.
 */
#include "features/skills/window/genre/LvSkillGridItemView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "camera/EffectController.h"
#include "core/data/StaticDataManager.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/window/SkillWindowHooks.h"
#include "features/skills/window/genre/SkillGenreView.h"
#include "features/skills/window/genre/SkillIconTip.h"
#include "host/fx/ParticleDurations.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/scene/Transform.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RectTransformUtility.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/UIManager.h"
#include "util/kit/KitLite.h"
#include "util/sceneobject/SceneObjectUtility.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

// The pointer leads into the model's own list, so use it at once and don't keep it. Null means
// there is no model or no list.
const std::vector<GenreSkillsVO::SkillEntry>* Entries() {
    const SkillProxy* skills = SkillProxy::Current();
    if (!skills || !skills->genreSkillsVO.curGenreSkillList) return nullptr;
    return &*skills->genreSkillsVO.curGenreSkillList;
}

const GenreSkillsVO::SkillEntry* EntryOf(std::int32_t id) {
    const SkillProxy* skills = SkillProxy::Current();
    return skills ? skills->genreSkillsVO.GetSchoolSkillDataById(id) : nullptr;
}

// Without a role model the level reads 0, so a row whose needLv is 1 or more counts as not
// reached.
std::int32_t RoleLevel() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().level : 0;
}

bool Listed(const std::vector<std::int32_t>& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// The role level is tested first and its failure is reported alone. Points and prior skill are
// tested together after that, so the tip can show both of those reasons at once.
LvSkillGridItemView::Activation LvSkillGridItemView::Evaluate(const SchoolSkillPo& row) {
    Activation result;
    if (RoleLevel() < row.needLv) {
        result.needLv = "需要人物达到" + std::to_string(row.needLv) + "级\n";
        return result;
    }
    if (row.needPreSchoolPoint == 0 && row.needPreSkill.empty()) {
        result.activated = true;
        return result;
    }
    // A row that names a prior skill but asks no prior points is never activated.
    if (row.needPreSchoolPoint <= 0) return result;
    StaticDataManager& tables = StaticDataManager::Instance();
    // Each entry adds value1 times its cost: 3 at cost 2 and 5 at cost 1 make 11, which meets a
    // needPreSchoolPoint of 10. The sum is 64-bit so that the products can't overflow.
    std::int64_t invested = 0;
    const GenreSkillsVO::SkillEntry* prior = nullptr;
    std::int32_t priorId = 0;
    std::int32_t priorLevel = 0;
    std::string priorLevelText;
    if (!row.needPreSkill.empty()) {
        // The text holds an id and a level parted by a bar: "1203|5" asks for skill 1203 at level
        // 5. A missing or unreadable level counts as 0.
        const std::vector<std::string> parts = StringUtil::Split(row.needPreSkill, '|');
        priorId = parts.empty() ? 0 : StringUtil::TryParseInt(parts[0]).value_or(0);
        priorLevelText = parts.size() < 2 ? std::string() : parts[1];
        priorLevel = StringUtil::TryParseInt(priorLevelText).value_or(0);
    }
    if (const auto* entries = Entries()) {
        for (const GenreSkillsVO::SkillEntry& entry : *entries) {
            const SchoolSkillPo* skill = tables.GetStaticData<SchoolSkillPo>(entry.id);
            // This skip comes before the search for the prior skill too, so a prior skill is found
            // just among entries of the row's own type.
            if (!skill || skill->type != row.type) continue;
            // The comparison is strict: points put into skills with the same needLv as the row
            // don't count towards it.
            if (skill->needLv < row.needLv)
                invested += static_cast<std::int64_t>(entry.value1) * skill->costSchoolPoint;
            if (!prior && entry.id == priorId) prior = &entry;
        }
    }
    const bool points = invested >= row.needPreSchoolPoint;
    if (!points)
        result.needPoint = "需要前" + std::to_string(row.layer - 1) + "层投入" +
                           std::to_string(row.needPreSchoolPoint) + "流派点\n";
    if (row.needPreSkill.empty()) {
        result.activated = points;
        return result;
    }
    // A prior skill the player has no entry for fails in the same way as one below the asked
    // level.
    if (!prior || prior->value1 < priorLevel) {
        const SchoolSkillPo* priorRow = tables.GetStaticData<SchoolSkillPo>(priorId);
        const std::string name = priorRow ? priorRow->name : std::string();
        // A demand equal to the prior skill's maxLv is worded as full: with maxLv 10, "1203|10"
        // reads 升至满级 and "1203|5" reads 升至5级.
        const std::string level =
            priorRow && priorLevel == priorRow->maxLv ? std::string("满") : priorLevelText;
        result.needSkill = "需要" + name + "升至" + level + "级\n";
        return result;
    }
    // The prior skill is met here, but the points may still have failed; needPoint then already
    // holds the reason.
    result.activated = points;
    return result;
}

bool LvSkillGridItemView::IsPointerOver(const host::RectTransform& rect, float x, float y) {
    // The box is laid evenly around this projected position, so it matches the drawn rectangle
    // when the transform's position is the widget's middle.
    const glm::vec2 centre =
        host::RectTransformUtility::WorldToScreenPoint(UIManager::uiCamera(), rect.GetTransform().Position());
    float factor = 1;
    if (const host::CanvasScaler* scaler = UIManager::canvasScaler()) {
        // The height ratio is used just when the match value is exactly 1, the width ratio
        // otherwise. A screen 2560 wide over a reference of 1280 gives factor 2, so a widget 100
        // wide reaches 100 pixels to each side. A reference of 0 falls back to 1 to avoid the
        // division.
        if (scaler->matchWidthOrHeight != 1.0f)
            factor = scaler->referenceResolution.x != 0
                         ? static_cast<float>(host::Screen::width()) / scaler->referenceResolution.x
                         : 1.0f;
        else
            factor = scaler->referenceResolution.y != 0
                         ? static_cast<float>(host::Screen::height()) / scaler->referenceResolution.y
                         : 1.0f;
    }
    const glm::vec2 size = rect.LocalRect().size;
    const float halfWidth = factor * size.x / 2;
    const float halfHeight = factor * size.y / 2;
    return x > centre.x - halfWidth && x < centre.x + halfWidth && y > centre.y - halfHeight &&
           y < centre.y + halfHeight;
}

void LvSkillGridItemView::Awake() {
    DeclaredView::Awake();
    DeclareWidgets();
    selectedBg->GetGameObject().SetActive(false);
}

void LvSkillGridItemView::OnEnable() {
    // The callbacks hold a handle and test it, so one that fires after the cell is gone does
    // nothing.
    host::Handle<LvSkillGridItemView> self(this);
    upgradeToken_ = SkillWindowHooks::onGenreSkillUpgradeCallback.Add([self](int id) {
        if (self) self->OnGenreSkillUpgrade(id);
    });
    breakToken_ = SkillWindowHooks::onSchoolSkillBreakThrough.Add([self](int id) {
        if (self) self->OnSchoolSkillBreakThrough(id);
    });
    if (SkillProxy* skills = SkillProxy::Current())
        redTipToken_ = skills->onGenreSkillRedTipVisibleChanged.Add([self](bool) {
            if (self) self->UpdateRedTip();
        });
    // An effect still active from an earlier showing is switched off, so the cell starts without a
    // half-played one.
    if (upgradeEffect) upgradeEffect->SetActive(false);
    if (breakThroughEffect) breakThroughEffect->SetActive(false);
}

// The hooks are static and outlive the cell. Without the removal, each new enable would add
// another callback and one upgrade would start the effect several times.
void LvSkillGridItemView::OnDisable() {
    SkillWindowHooks::onGenreSkillUpgradeCallback.Remove(upgradeToken_);
    SkillWindowHooks::onSchoolSkillBreakThrough.Remove(breakToken_);
    if (SkillProxy* skills = SkillProxy::Current())
        skills->onGenreSkillRedTipVisibleChanged.Remove(redTipToken_);
}

// Reading the lists each frame keeps the tip right even when the model was absent in OnEnable and
// its event was never subscribed.
void LvSkillGridItemView::Update() {
    if (schoolSkillPo) UpdateRedTip();
}

void LvSkillGridItemView::UpdateView(const SchoolSkillPo& row) {
    // Binding here as well lets a row be set before Awake has run.
    DeclareWidgets();
    schoolSkillPo = row;
    skillIcon->sprite = row.GetSkillIcon().value_or(host::Sprite{});
    const bool activated = isActivated(row);
    KitLite::SetImageGray(*skillIcon, !activated);
    skillIcon->color = activated ? glm::vec4{1, 1, 1, 1} : glm::vec4{0.5f, 0.5f, 0.5f, 1};
    skillName->text = row.name;
    if (const GenreSkillsVO::SkillEntry* entry = EntryOf(row.id)) {
        resPoint->text = std::to_string(entry->value1) + "/";
        // With value2 above 0 the cap comes from LevelCap and is drawn in green; otherwise it is
        // the plain maxLv. An entry with value1 3, value2 0 and maxLv 10 reads "3/" and "10".
        resPoint1->SetMarkup(host::Markup::Own(
            entry->value2 > 0
                ? "<color=#62dd82>" + std::to_string(GenreSkillsVO::LevelCap(row.maxLv, entry->value2)) +
                      "</color>"
                : std::to_string(row.maxLv)));
    } else {
        resPoint->text = "0/";
        resPoint1->text = std::to_string(row.maxLv);
    }
    // Selection is remembered by skill id, so whichever cell receives that skill's row shows the
    // mark and becomes the selected cell.
    if (SkillGenreView::curSelectedSkillId == row.id) {
        selectedBg->GetGameObject().SetActive(true);
        SkillGenreView::curSelectedSkillGridItemView = host::Handle<LvSkillGridItemView>(this);
    }
    activeSkillBg->GetGameObject().SetActive(!row.activeSkillId.empty());
    UpdateRedTip();
}

void LvSkillGridItemView::UpdateRedTip() {
    const SkillProxy* skills = SkillProxy::Current();
    if (!redTip || !schoolSkillPo) return;
    const bool shown = skills && (Listed(skills->redTipGenreSkillList, schoolSkillPo->id) ||
                                  Listed(skills->redTipGenreSkillBreakList, schoolSkillPo->id));
    redTip->GetGameObject().SetActive(shown);
}

bool LvSkillGridItemView::IsPointerPressedOverLvSkillItem(float x, float y) const {
    if (!selectedBg) return false;
    // The selection mark's rectangle serves as the hit area for the whole cell.
    const host::RectTransform* rect = selectedBg->GetGameObject().GetComponent<host::RectTransform>();
    return rect && IsPointerOver(*rect, x, y);
}

void LvSkillGridItemView::SetSelected(bool selected) {
    if (selectedBg) selectedBg->GetGameObject().SetActive(selected);
}

// The mark appears on the press itself, while SkillGenreView learns of the selection on release.
void LvSkillGridItemView::OnPointerDown(host::PointerEventData&) { SetSelected(true); }

void LvSkillGridItemView::OnPointerUp(host::PointerEventData&) { SkillGenreView::SkillIconOnSelected(*this); }

void LvSkillGridItemView::OnDeselect(host::BaseEventData&) {
    SkillIconTip* tip = SkillGenreView::skillIconTip.Get();
    if (!tip) return;
    // Only a pointer takes the selection away here; without the pointer's press position the tip
    // stays, and its own watch of the touches closes it.
    const std::optional<glm::vec2> press = host::EventSystem::PressedPosition(0);
    if (!press) return;
    // A press on the tip also takes the selection from the cell, but must not count as leaving the
    // skill.
    if (tip->IsPointerPressedOverSkillIconTip(press->x, press->y)) return;
    SkillGenreView::SkillIconOnDeselected(this);
}

void LvSkillGridItemView::OnGenreSkillUpgrade(int genreSkillId) {
    if (schoolSkillPo && schoolSkillPo->id == genreSkillId) PlayOrLoad(false);
}

void LvSkillGridItemView::OnSchoolSkillBreakThrough(int genreSkillId) {
    if (schoolSkillPo && schoolSkillPo->id == genreSkillId) PlayOrLoad(true);
}

void LvSkillGridItemView::PlayOrLoad(bool isSkillBreakThrough) {
    // A reference to the handle of the wanted kind; it is empty until the first load ends, or if
    // the object has been destroyed.
    host::Handle<host::GameObject>& kept = isSkillBreakThrough ? breakThroughEffect : upgradeEffect;
    if (kept) {
        StartCoroutine(PlayEffect(kept, isSkillBreakThrough));
        return;
    }
    bool& loading = loading_[isSkillBreakThrough ? 1 : 0];
    // An event that arrives during the load is dropped, since the finished load plays the effect
    // anyway. This prevents a second copy.
    if (loading) return;
    // Set before the request, so that a callback arriving at once can still clear it. Set
    // afterwards, the flag would stay true and block later loads.
    loading = true;
    host::Handle<LvSkillGridItemView> self(this);
    const std::string folder =
        isSkillBreakThrough ? EffectController::EffectPathFolderUI : EffectController::EffectPathFolderOther;
    const std::string name = isSkillBreakThrough ? "UI_jinengtisheng" : "JS_chuandai";
    SceneObjectFactory::createEffect(folder, name, [self, isSkillBreakThrough](host::GameObject& copy) {
        LvSkillGridItemView* cell = self.Get();
        // The cell went away during the load, so nobody would own the copy; it is destroyed here.
        if (!cell) {
            host::Engine::Destroy(copy);
            return;
        }
        cell->loading_[isSkillBreakThrough ? 1 : 0] = false;
        copy.SetParent(&cell->GetGameObject(), false);
        copy.GetTransform().SetLocalPosition({0, 0, 0});
        ScriptExtension::SetLayerIncludeChildren(copy, "UI_Effect");
        // The copy stays hidden until PlayEffect switches it on, which for a breakthrough is after
        // a delay.
        copy.SetActive(false);
        host::Handle<host::GameObject> effect(&copy);
        (isSkillBreakThrough ? cell->breakThroughEffect : cell->upgradeEffect) = effect;
        cell->StartCoroutine(cell->PlayEffect(effect, isSkillBreakThrough));
    });
}

host::Task LvSkillGridItemView::PlayEffect(host::Handle<host::GameObject> effect, bool isSkillBreakThrough) {
    if (isSkillBreakThrough) co_await host::WaitForSeconds{0.4};
    // The object can be destroyed during a wait, so the handle is tested again after waiting.
    if (!effect) co_return;
    const float longest = host::LongestMainDuration(*effect);
    effect->SetActive(true);
    if (EffectController* player = EffectController::instance()) player->playEffect(effect.Get(), false, 1);
    // The effect is hidden after two waits of 40 percent each. With a longest duration of 2
    // seconds, the cap's pulse starts at 0.8 and the effect goes off at 1.6, both 0.4 later for a
    // breakthrough.
    co_await host::WaitForSeconds{longest * 0.4};
    if (isSkillBreakThrough && resPoint1) {
        host::Transform& cap = resPoint1->GetTransform();
        auto sequence = std::make_shared<host::Sequence>();
        auto grow = host::Tweens::Scale(cap, {5, 5, 5}, 0.3f);
        grow->SetEase(host::Ease::InCirc);
        auto back = host::Tweens::Scale(cap, {1, 1, 1}, 0.3f);
        back->SetEase(host::Ease::OutCirc);
        sequence->Append(grow).Append(back);
        // Unscaled time lets the pulse, 0.3 seconds up and 0.3 back, run on when the game's time
        // scale is changed.
        sequence->SetUnscaled(true);
        host::TweenManager::Instance().Start(sequence);
    }
    co_await host::WaitForSeconds{longest * 0.4};
    if (effect) effect->SetActive(false);
}
