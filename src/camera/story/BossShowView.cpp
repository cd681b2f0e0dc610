/*
 * Plays a boss's introduction card as a set of independent timers. DoUIAnimation looks up the
 * monster row for the current story action, picks the common or the clan layout from its storyType
 * and schedules the show and hide steps from the delays in that row. The steps talk to each other
 * through the stored row, the description and the widgets' sprites. Another timer closes the card
 * at the end unless a locked cutscene is playing.
 */
#include "camera/story/BossShowView.h"

#include "assets/ResourcesMgr.h"
#include "camera/story/StoryController.h"
#include "camera/story/StoryMgr.h"
#include "camera/story/StoryValues.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewClanType.h"
#include "core/records/NewSkillPo.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/scene/Transform.h"
#include "host/tween/ShakeTween.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"
#include "util/string/StringUtil.h"

namespace {

constexpr const char* kSpriteFolder = "Assets/QOV/Sprite";

// The view can be destroyed while the timer runs, so the step is called only if the handle still
// finds it.
host::Task CallAfter(host::Handle<BossShowView> view, double seconds, void (BossShowView::*step)()) {
    co_await host::WaitForSeconds{seconds};
    if (BossShowView* live = view.Get()) (live->*step)();
}

}  // namespace

// Works in one pass and pairs nothing up: "(b)Hi(/b)" becomes "<b>Hi</b>", and a backslash not
// followed by n is kept as it is.
std::string BossShowView::RichDescription(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else if (text[i] == '(') {
            out += '<';
        } else if (text[i] == ')') {
            out += '>';
        } else {
            out += text[i];
        }
    }
    return out;
}

// Milliseconds from the table become seconds, 1500 giving 1.5. Zero or a negative value means the
// step never runs, not that it runs at once.
void BossShowView::After(std::int32_t ms, void (BossShowView::*step)()) {
    if (ms <= 0) return;
    StartCoroutine(CallAfter(host::Handle<BossShowView>(this), ms / 1000.0, step));
}

void BossShowView::NameSprite(std::int32_t id) {
    if (!nameIcon) return;
    const std::optional<host::Sprite> sprite =
        ResourcesMgr::getInstance().loadSpriteSync(kSpriteFolder, std::to_string(id));
    // A failed load clears the old sprite, so a reused card does not show the previous boss's
    // name.
    nameIcon->sprite = sprite ? *sprite : host::Sprite{};
}

void BossShowView::DoUIAnimation() {
    DeclareWidgets();
    // Everything timed starts hidden, because the card may be played again on a view whose parts
    // are still showing.
    SetShown(nameIcon, false);
    SetShown(bossShowBg, false);
    SetShown(bossDesc, false);
    const StoryController* controller = StoryController::instance();
    const std::int32_t id = controller ? controller->actionGroup : 0;
    const NewMonsterPo* row = nullptr;
    // A lookup that throws is treated like a missing row: the method returns before any timer
    // starts, including the closing one.
    try {
        row = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(id);
    } catch (const std::exception&) {
        row = nullptr;
    }
    if (!row) return;
    // The clan card's step runs after a delay and reads this copy instead of looking the row up
    // again.
    m_nmp = *row;
    // 1 selects the clan card and 0 the common one; any other value schedules just the closing
    // timer.
    if (row->storyType == 1) {
        SetShown(m_commonNode, false);
        After(row->storyUiDelay, &BossShowView::StoneUIDelay);
        After(row->storyUiMiss, &BossShowView::StoneUIMiss);
    } else if (row->storyType == 0) {
        SetShown(m_stoneNode, false);
        SetShown(m_commonNode, true);
        NameSprite(id);
        m_des = RichDescription(row->description);
        if (bossDesc) bossDesc->text = m_des;
        After(row->storyUiDelay, &BossShowView::DoDesAni);
        After(row->storyUiMiss, &BossShowView::UIMiss);
        After(row->storyNameDelay, &BossShowView::DoNameAni);
        After(row->storyNameMiss, &BossShowView::NameMiss);
    }
    StartCoroutine(CallAfter(host::Handle<BossShowView>(this), kCloseAfter, &BossShowView::CloseBossShow));
}

void BossShowView::DoDesAni() {
    // A non-zero showBossId overrides the name picture chosen in DoUIAnimation; a name stamp that
    // comes later uses the new one.
    if (const StoryController* controller = StoryController::instance();
        controller && controller->showBossId != 0)
        NameSprite(controller->showBossId);
    host::UserLines::Say("cutscene: boss band shown: " + m_des);
    for (host::Component* widget :
         {static_cast<host::Component*>(bossShowBg), static_cast<host::Component*>(bossDesc)}) {
        if (!widget) continue;
        host::Transform& transform = widget->GetGameObject().GetTransform();
        // Background and text get the same start, end and duration, so they travel as one band.
        // The position is set before activation to keep them from appearing at their old place.
        transform.SetLocalPosition({-1136, -264, 0});
        widget->GetGameObject().SetActive(true);
        host::TweenManager::Instance().Start(host::Tweens::LocalMove(transform, {0, -147, 0}, BgAniTime));
    }
}

void BossShowView::DoNameAni() {
    // Without a picture there is nothing to stamp, and the icon stays hidden.
    if (!nameIcon || nameIcon->sprite.IsNone()) return;
    host::Transform& transform = nameIcon->GetGameObject().GetTransform();
    // The name shrinks from ten times its size to normal in 0.1 s, then shakes as if it had hit
    // the screen.
    transform.SetLocalScale({10, 10, 10});
    nameIcon->GetGameObject().SetActive(true);
    host::UserLines::Say("cutscene: boss name stamped");
    // The completion callback runs later, so it holds a handle and not a pointer to the icon's
    // object.
    host::Handle<host::GameObject> handle(&nameIcon->GetGameObject());
    auto scale = host::Tweens::Scale(transform, {1, 1, 1}, NameAniTime);
    scale->OnComplete([handle] {
        if (host::GameObject* live = handle.Get())
            host::TweenManager::Instance().Start(
                host::Tweens::ShakePosition(live->GetTransform(), 0.1f, 20, 50, 90, true));
    });
    host::TweenManager::Instance().Start(scale);
}

void BossShowView::UIMiss() {
    SetShown(bossShowBg, false);
    SetShown(bossDesc, false);
    host::UserLines::Say("cutscene: boss band hidden");
}

void BossShowView::NameMiss() { SetShown(nameIcon, false); }

void BossShowView::StoneUIDelay() {
    // The parent node is shown first, then its parts are filled and slid in.
    SetShown(m_stoneNode, true);
    if (m_clanDes && m_nmp) m_clanDes->text = m_nmp->StoryDes;
    if (!m_nmp) return;
    const std::int32_t clan = m_nmp->StoryClan;
    SetClanDes(clan);
    SetSkillDes(clan, m_nmp->StorySkillList);
    SetPhoto(clan);
}

void BossShowView::SetClanDes(std::int32_t clan) {
    if (!m_textClanDes) return;
    m_textClanDes->sprite.atlas = "SpriteSheet/bossShow_ui";
    // The clan number picks the picture: clan 3 uses text_clan_3.
    m_textClanDes->sprite.name = "text_clan_" + std::to_string(clan);
    SlideIn(m_textClanDes, {100, 0, 0}, 0);
}

// The list has entries split by commas, each an id and a text split by a bar. With
// "12|Burns,34|Heals" the first slot takes icon and name from row 12 and the text "Burns". Entries
// past the second are ignored, and missing ones leave their slot as it was.
void BossShowView::SetSkillDes(std::int32_t clan, const std::string& skillString) {
    const std::string atlas = "SpriteSheet/" + NewClanType::getClanSkillIconPath(clan);
    const std::vector<std::string_view> skills = StringUtil::SplitViews(skillString, ',');
    host::Image* icons[] = {m_iconSkill1, m_iconSkill2};
    host::Text* titles[] = {m_titleSkill1, m_titleSkill2};
    host::Text* texts[] = {m_desSkill1, m_desSkill2};
    for (std::size_t i = 0; i < 2 && i < skills.size(); ++i) {
        const std::vector<std::string_view> parts = StringUtil::SplitViews(skills[i], '|');
        const std::int32_t skillId = StoryValues::ToInt(parts[0]);
        if (const NewSkillPo* row = StaticDataManager::Instance().GetStaticData<NewSkillPo>(skillId)) {
            if (icons[i]) {
                icons[i]->sprite.atlas = atlas;
                icons[i]->sprite.name = row->icon;
            }
            if (titles[i]) titles[i]->text = row->name;
        }
        // Set even when the skill has no table row, since the text comes from the list.
        if (texts[i] && parts.size() >= 2) texts[i]->text = std::string(parts[1]);
    }
    SlideIn(m_skillNode, {-200, -120, 0}, -100);
}

void BossShowView::SetPhoto(std::int32_t clan) {
    if (!m_photo) return;
    m_photo->sprite.atlas = "SpriteSheet/role_bust_" + std::to_string(clan);
    m_photo->sprite.name = "role_bust_" + std::to_string(clan);
    SlideIn(m_photo, {-400, 65, 0}, -315);
}

// Only x is animated; y and z stay at the start values. The portrait, for example, goes from -400
// to -315 at height 65.
void BossShowView::SlideIn(host::Component* part, const glm::vec3& from, float toX) {
    if (!part) return;
    host::GameObject& object = part->GetGameObject();
    object.SetActive(false);
    host::Transform& at = object.GetTransform();
    at.SetLocalPosition(from);
    object.SetActive(true);
    auto slide = host::Tweens::LocalMove(at, {toX, from.y, from.z}, kSlideSeconds);
    const host::Handle<host::GameObject> held(&object);
    // Ties the tween to the object's life, since the card can be closed in the middle of a slide.
    slide->SetLink([held] { return bool(held); });
    host::TweenManager::Instance().Start(slide);
}

void BossShowView::StoneUIMiss() { SetShown(m_stoneNode, false); }

void BossShowView::CloseBossShow() {
    // During a locked cutscene this timer gives up and is not started again, so the card stays
    // until something else hides it, such as the mediator's hideView.
    if (StoryMgr::isPlayingCG) return;
    host::UserLines::Say("cutscene: boss card closed");
    UIManager::HideUI(uiAssetName(), true, false);
}
