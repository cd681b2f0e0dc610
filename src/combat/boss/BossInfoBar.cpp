/*
 * Fills the boss panel from the scene's characters and runs its cast bar. setBossInfo picks the
 * monster and sets texts, hit points and layer count; setHpValue then refreshes the hit points
 * through the monster handle kept from that call. In the two-boss scene both store the reported
 * boss's values and show what combine makes of the two stores. setBossSkillState starts a fill
 * tween for a chant or channel, or a delayed fade for a result, and a chant that fills up moves on
 * to the not-interrupted result by itself. Tween callbacks hold a handle to the panel and check
 * it, since the panel can be gone by then.
 */
#include "combat/boss/BossInfoBar.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "combat/boss/BossHealthBar.h"
#include "combat/boss/BossWidgets.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"
#include "ui/view/RowWidget.h"
#include "util/string/StringUtil.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Monster.h"
#include "world/scene/SceneController.h"

namespace {

// The colours carry no alpha, because SetColour keeps the one the graphic already has.
constexpr glm::vec3 kCastColour{255 / 255.0f, 247 / 255.0f, 195 / 255.0f};
constexpr glm::vec3 kInterruptedColour{255 / 255.0f, 90 / 255.0f, 90 / 255.0f};
constexpr glm::vec3 kNotInterruptedColour{33 / 255.0f, 215 / 255.0f, 0};

// Two maxima of int32 hit points can pass the int32 range.
std::int32_t SaturatedSum(std::int32_t a, std::int32_t b) {
    // The sum is taken in 64 bits before clamping: 2,000,000,000 + 1,000,000,000 gives
    // 3,000,000,000 there and comes back as 2,147,483,647 instead of overflowing.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Joins the two values with the separator when both are set, takes the one that is set otherwise,
// and falls back to `own` when neither is. With " & ", "A" and "B" give "A & B", while "" and "B"
// give "B" without a stray separator.
std::string Pair(const std::string& first, const std::string& second, std::string_view between,
                 const std::string& own) {
    if (!first.empty() && !second.empty()) return first + std::string(between) + second;
    if (!second.empty()) return second;
    if (!first.empty()) return first;
    return own;
}

void SetColour(host::Graphic* graphic, const glm::vec3& colour) {
    // Alpha stays as it is because bossCdBarFade animates it on the same graphics.
    if (graphic) graphic->color = glm::vec4(colour, graphic->color.a);
}

}  // namespace

void BossInfoBar::Awake() {
    initUI();
    // Comes after initUI, which fills the bossCDBar and txtDes handles that showCastBar switches.
    showCastBar(false);
}

// Can run again at any time: objects are looked up by name first and created only when absent, so
// a second run picks up the same widgets instead of doubling them. It also reads the two-boss
// parameter anew.
void BossInfoBar::initUI() {
    host::GameObject& root = GetGameObject();
    txtLv = BossWidgets::Widget<host::Text>(root, "TxtLv");
    txtName = BossWidgets::Widget<host::Text>(root, "TxtName");
    host::GameObject& bar = BossWidgets::FindOrMake(root, "BossHealthBar", root);
    bossHealthBar = host::Handle<BossHealthBar>(&bar.GetOrAddComponent<BossHealthBar>());
    // The bar's own widgets are looked up right here, so they exist before the first initData or
    // setData call reaches the bar.
    bossHealthBar->FindWidgets();
    txtDes = BossWidgets::Widget<host::Text>(root, "TxtDes");
    txtMaxDamage = BossWidgets::Widget<host::Text>(root, "TxtMaxDamage");
    host::GameObject& cast = BossWidgets::FindOrMake(root, "BossCDBar", root);
    bossCDBar = host::Handle<host::GameObject>(&cast);
    bossCDBarBg = BossWidgets::Widget<host::Image>(cast, "BossCDBarBg");
    bossCDFast = BossWidgets::Widget<host::Image>(cast, "BossCDFast");
    txtBossCD = BossWidgets::Widget<host::Text>(cast, "TxtBossCD");

    // The ids are cleared first, so a missing row or one without exactly three parts leaves
    // sceneId at 0, which turns the two-boss handling off. "1203|51|52" gives scene 1203 with
    // bosses 51 and 52; a part that is no number becomes 0.
    sceneId = boss1Id = boss2Id = 0;
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kTwoBossParam);
    if (!row) return;
    const std::vector<std::string> parts = StringUtil::Split(row->param, '|');
    if (parts.size() != 3) return;
    sceneId = StringUtil::TryParseInt(parts[0]).value_or(0);
    boss1Id = StringUtil::TryParseInt(parts[1]).value_or(0);
    boss2Id = StringUtil::TryParseInt(parts[2]).value_or(0);
}

// One empty handle is enough to run the whole of initUI again. Methods that write to the widgets
// call this first, so they also work before Awake has run or after a widget was destroyed.
void BossInfoBar::ensureUI() {
    if (!txtLv || !txtName || !bossHealthBar || !txtDes || !txtMaxDamage || !bossCDBar || !bossCDBarBg ||
        !bossCDFast || !txtBossCD)
        initUI();
}

bool BossInfoBar::inTwoBossScene() const {
    // A sceneId of 0 means that no two-boss scene is configured, so it must not match a scene,
    // whatever that scene's id is.
    return sceneId != 0 && SceneController::curScenePo && SceneController::curScenePo->id == sceneId;
}

// The arguments come in with the reporting monster's own values and are overwritten where the
// stores have something better. A boss counts for the hit points while it has more than 0:
// 400/1000 and 300/800 show as 700/1800, and once the first falls to 0 the bar shows 300/800. With
// both at 0, hp and max keep the values passed in.
void BossInfoBar::combine(std::string& name, std::string& speciality, std::int32_t& hp,
                          std::int32_t& max) const {
    name = Pair(boss1Name, boss2Name, "  ", name);
    speciality = Pair(boss1Speciality, boss2Speciality, " & ", speciality);
    if (boss1BatHp > 0 && boss2BatHp > 0) {
        hp = SaturatedSum(boss1BatHp, boss2BatHp);
        max = SaturatedSum(boss1BatHpMax, boss2BatHpMax);
    } else if (boss1BatHp > 0) {
        hp = boss1BatHp;
        max = boss1BatHpMax;
    } else if (boss2BatHp > 0) {
        hp = boss2BatHp;
        max = boss2BatHpMax;
    }
}

void BossInfoBar::setBossInfo(std::int32_t uid) {
    SceneController* scene = SceneController::instance();
    Character* character = scene ? scene->getCharacter(uid) : nullptr;
    if (!character) return;
    auto* boss = dynamic_cast<Monster*>(character);
    if (!boss) {
        monster = {};
        return;
    }
    ensureUI();
    // The handle is set before setTxtName, which reads the level from it, and later setHpValue
    // calls depend on it as well.
    monster = host::Handle<Monster>(boss);
    std::string name = boss->characterVo ? boss->characterVo->name() : std::string();
    std::string speciality = boss->monsterPo.speciality;
    std::int32_t hp = boss->characterVo ? boss->characterVo->batHp : 0;
    std::int32_t max = boss->characterVo ? boss->characterVo->batHpMax : 0;
    std::int32_t layers = boss->monsterPo.bloodBarNum;
    if (inTwoBossScene()) {
        // Each boss writes to its own store, so a call for one boss keeps what was last known of
        // the other. The layer count drops to 1 because the bar then shows a combined value rather
        // than one monster's layers.
        if (boss->monsterPo.id == boss1Id) {
            boss1Name = name;
            boss1Speciality = speciality;
            boss1BatHp = hp;
            boss1BatHpMax = max;
            layers = 1;
        } else if (boss->monsterPo.id == boss2Id) {
            boss2Name = name;
            boss2Speciality = speciality;
            boss2BatHp = hp;
            boss2BatHpMax = max;
            layers = 1;
        }
        combine(name, speciality, hp, max);
    }
    setTxtName(name, speciality);
    hp_ = hp;
    hpMax_ = max;
    // initData sets the layer count anew; setHpValue uses setData, which keeps it.
    if (BossHealthBar* bar = bossHealthBar.Get()) bar->initData(hp, max, layers);
    // The scene pointer needs no check here, since the character found above came from it.
    showMaxDamagePlayer(scene->maxDamagePlayer);
}

// Keeps the raw name and speciality for the accessors and for setHpValue, and writes the display
// form to the widgets. The level text stays unchanged while no monster is set.
void BossInfoBar::setTxtName(const std::string& name, const std::string& speciality) {
    bossName_ = name;
    speciality_ = speciality;
    const Monster* shown = monster.Get();
    if (shown && shown->characterVo) SetTextOf(txtLv.Get(), "LV." + std::to_string(shown->characterVo->lv));
    SetTextOf(txtName.Get(), name + " ");
    std::string joined;
    if (!speciality.empty()) {
        // Specialities are separated by '|'. A combined "fire|ice & dark" is split into "fire" and
        // "ice & dark" and shows as "fire  ice & dark".
        for (const std::string& part : StringUtil::Split(speciality, '|')) {
            if (!joined.empty()) joined += "  ";
            joined += part;
        }
    }
    SetTextOf(txtDes.Get(), joined);
}

void BossInfoBar::setHpValue(std::int32_t /*lastHp*/) {
    // Only the health bar is restored here, not the whole layout, because this method writes to no
    // other widget.
    if (!bossHealthBar) {
        host::GameObject& bar = BossWidgets::FindOrMake(GetGameObject(), "BossHealthBar", GetGameObject());
        bossHealthBar = host::Handle<BossHealthBar>(&bar.GetOrAddComponent<BossHealthBar>());
    }
    const Monster* boss = monster.Get();
    if (!boss) {
        GetGameObject().SetActive(false);
        return;
    }
    // Local copies to satisfy combine: the result for name and speciality is dropped, so a hit
    // point refresh leaves the texts alone.
    std::string name = bossName_;
    std::string speciality = speciality_;
    std::int32_t hp = boss->characterVo ? boss->characterVo->batHp : 0;
    std::int32_t max = boss->characterVo ? boss->characterVo->batHpMax : 0;
    if (inTwoBossScene()) {
        if (boss->monsterPo.id == boss1Id) {
            boss1BatHp = hp;
            boss1BatHpMax = max;
        } else if (boss->monsterPo.id == boss2Id) {
            boss2BatHp = hp;
            boss2BatHpMax = max;
        }
        combine(name, speciality, hp, max);
    }
    hp_ = hp;
    hpMax_ = max;
    bossHealthBar->setData(hp, max);
}

// The cast bar and the speciality line take turns: showing one hides the other.
void BossInfoBar::showCastBar(bool shown) {
    SetShown(bossCDBar.Get(), shown);
    if (host::Text* description = txtDes.Get()) description->GetGameObject().SetActive(!shown);
}

void BossInfoBar::setBossSkillState(const std::string& skillName, std::int32_t skillState, float cdTime,
                                    std::int32_t bossUid, std::int32_t srcUid) {
    ensureUI();
    currSkillState = skillState;
    // The state fields are reset before the switch, so that a chant or channel does not keep the
    // last result's text, and a result reports 0 seconds.
    fillAmount = 1;
    skillName_ = skillName;
    skillBarSeconds_ = 0;
    skillStateText_.clear();
    host::Image* fill = bossCDFast.Get();
    if (fill) {
        fill->fillAmount = 0;
        fill->sprite = SpriteLoader::LoadSprite(kAtlas, kCastSprite + std::to_string(skillState))
                           .value_or(host::Sprite{});
    }
    showCastBar(true);
    // Ends the fill of the previous state, including its completion step, before a new one can
    // write to the same image.
    tween.Kill();

    // A cdTime of 2 gives a fill of 2.1 seconds.
    const float fillTime = cdTime + kFillExtraSeconds;
    const host::Handle<BossInfoBar> self(this);
    // Runs the panel's fillAmount from one value to the other and mirrors it into the image. The
    // start value is written to fillAmount first because the tween reads its current value from
    // there. The link and the checks on self end the work once the panel is destroyed.
    const auto follow = [self](float from, float to, float seconds, std::function<void()> done) {
        BossInfoBar* bar = self.Get();
        if (!bar) return;
        bar->fillAmount = from;
        auto filling =
            std::make_shared<host::ValueTween<float>>([self] { return self ? self->fillAmount : 0.0f; },
                                                      [self](const float& value) {
                                                          if (!self) return;
                                                          self->fillAmount = value;
                                                          if (host::Image* image = self->bossCDFast.Get())
                                                              image->fillAmount = value;
                                                      },
                                                      to, seconds);
        filling->SetEase(host::Ease::Linear);
        filling->SetLink([self] { return static_cast<bool>(self); });
        filling->OnComplete(std::move(done));
        bar->tween = host::TweenManager::Instance().Start(filling);
    };

    switch (skillState) {
        case kChant:
        case kChannel:
            skillBarSeconds_ = fillTime;
            SetTextOf(txtBossCD.Get(), skillName + kInterruptible);
            SetColour(txtBossCD.Get(), kCastColour);
            if (skillState == kChant) {
                // The bar fills while the boss chants. Reaching the end with the state still
                // kChant means that no interruption was reported, so the panel enters
                // kNotInterrupted, which shows that result and fades it.
                follow(0, 1, fillTime, [self, skillName, cdTime, bossUid, srcUid] {
                    if (!self) return;
                    if (self->currSkillState == kChant) {
                        self->setBossSkillState(skillName, kNotInterrupted, cdTime, bossUid, srcUid);
                    } else {
                        self->showCastBar(false);
                    }
                });
            } else {
                // A channel runs the other way, from full to empty, and ends by hiding the bar
                // without a result text.
                follow(1, 0, fillTime, [self] {
                    if (self) self->showCastBar(false);
                });
            }
            break;
        case kInterrupted:
        case kNotInterrupted:
            skillStateText_ = skillState == kInterrupted ? kInterruptedText : kNotInterruptedText;
            SetTextOf(txtBossCD.Get(), skillStateText_);
            SetColour(txtBossCD.Get(),
                      skillState == kInterrupted ? kInterruptedColour : kNotInterruptedColour);
            // A result shows a full bar, whatever the stopped fill had reached.
            if (fill) fill->fillAmount = 1;
            bossCdBarFade();
            break;
        default:
            break;
    }
}

void BossInfoBar::bossCdBarFade() {
    // Not kept in `tween`: a later cast state leaves this fade running, and it hides that state's
    // bar as well.
    const host::Handle<BossInfoBar> self(this);
    // Waits 0.5 seconds, then fades one graphic out over 1.5, so the result is gone 2 seconds
    // after it appeared.
    const auto fade = [](host::Graphic* graphic, std::function<void()> done) {
        if (!graphic) return;
        const host::Handle<host::Graphic> target(graphic);
        auto out = host::Tweens::Fade([target] { return target ? target->color.a : 0.0f; },
                                      [target](float alpha) {
                                          if (target) target->color.a = alpha;
                                      },
                                      0, kFadeSeconds, host::Handle<host::Object>(graphic));
        out->SetDelay(kResultSeconds);
        // Alpha goes back to 1 at the end, otherwise the next cast would be drawn with invisible
        // graphics.
        out->OnComplete([target, done = std::move(done)] {
            if (target) target->color.a = 1;
            if (done) done();
        });
        host::TweenManager::Instance().Start(out);
    };
    // Of the three parallel fades this one alone hides the bar, so that showCastBar runs once for
    // each result.
    fade(bossCDFast.Get(), [self] {
        if (self) self->showCastBar(false);
    });
    fade(bossCDBarBg.Get(), {});
    fade(txtBossCD.Get(), {});
}

void BossInfoBar::showMaxDamagePlayer(const std::string& playerName) {
    ensureUI();
    host::Text* line = txtMaxDamage.Get();
    if (!line) return;
    line->GetGameObject().SetActive(!playerName.empty());
    if (!playerName.empty()) line->text = kMaxDamagePrefix + playerName;
}

// Clears the two-boss stores and nothing else: the monster handle, the shown texts and the panel's
// active state stay as they are.
void BossInfoBar::HideBossInfo() {
    boss1Name.clear();
    boss2Name.clear();
    boss1Speciality.clear();
    boss2Speciality.clear();
    boss1BatHp = boss2BatHp = 0;
    boss1BatHpMax = boss2BatHpMax = 0;
}

void BossInfoBar::Update() {
    const host::Engine* engine = host::Engine::Current();
    // The check runs on every 180th frame, about every 3 seconds at 60 frames per second. Until
    // then a panel whose monster is gone can stay visible, unless setHpValue hides it earlier.
    if (!engine || engine->Time().frameCount % kWatchFrames != 0) return;
    if (GetGameObject().ActiveInHierarchy() && !monster) GetGameObject().SetActive(false);
}

// This is the id from the monster's characterVo, not the monsterPo id that is compared with
// boss1Id and boss2Id. It is 0 when no monster is set or its data is missing.
std::int32_t BossInfoBar::monsterId() const {
    const Monster* shown = monster.Get();
    return shown && shown->characterVo ? shown->characterVo->id : 0;
}

std::string BossInfoBar::maxDamageText() const {
    const host::Text* line = txtMaxDamage.Get();
    // Looks at the line's own active flag and not at its parents, so the text is still reported
    // while the whole panel is hidden.
    return line && line->GetGameObject().ActiveSelf() ? line->text : std::string();
}

bool BossInfoBar::maxDamageShown() const {
    const host::Text* line = txtMaxDamage.Get();
    return line && line->GetGameObject().ActiveSelf();
}
