/*
 * Drives one lord's cell: Build finds the widgets and wires the buttons, setData paints a lord,
 * and Update runs the count-down. Build has to come first, since the other methods work on the
 * handles it fills and skip those that are empty. Each setData begins by hiding the parts that
 * depend on state, so a cell can be given another lord. The buttons do no work themselves but send
 * the lord's id through the facade.
 */
#include "features/activity/boss/QOVActivitypanelBossItem.h"

#include <vector>

#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/activity/QOVActivitypanelBossViewProxy.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

constexpr const char* kCommonAtlas = "SpriteSheet/common_ui";
constexpr const char* kBossAtlas = "SpriteSheet/activity_boss";

template <class W>
host::Handle<W> Part(host::GameObject& cell, std::string_view path, const char* kind) {
    return host::Handle<W>(&RowWidget<W>(cell, path, kind));
}

// Turns the numbers into text for the numbered places, so "{0}分钟{1}秒" with 2 and 5 gives "2分钟5秒".
std::string Fill(std::string format, std::initializer_list<std::int32_t> values) {
    std::vector<std::string> texts;
    for (const std::int32_t value : values) texts.push_back(std::to_string(value));
    return TextFormat::FormatPositional(format, texts);
}

}  // namespace

void QOVActivitypanelBossItem::Build() {
    host::GameObject& cell = GetGameObject();
    // The button and its image sit on the same object; they are held apart because the image's
    // sprite, visibility and click target change on their own.
    letsGo = Part<host::Button>(cell, "LetsGo", "Button");
    letsGoImage = Part<host::Image>(cell, "LetsGo", "Image");
    txtGo = Part<host::Text>(cell, "LetsGo/label", "Text");
    bgBtn = Part<host::Button>(cell, "bgBtn", "Button");
    bg = Part<host::Image>(cell, "bg", "Image");
    Lock = Part<host::Image>(cell, "Lock", "Image");
    goingOn = Part<host::Image>(cell, "goingOn", "Image");
    redHead = Part<host::Image>(cell, "redHead", "Image");
    buleHead = Part<host::Image>(cell, "buleHead", "Image");
    ProgressbarBag = Part<host::Image>(cell, "ProgressbarBag", "Image");
    Progressbar = Part<host::Image>(cell, "ProgressbarBag/Progressbar", "Image");
    name = Part<host::Text>(cell, "name", "Text");
    level = Part<host::Text>(cell, "level", "Text");
    postion = Part<host::Text>(cell, "postion", "Text");
    Time = Part<host::Text>(cell, "Time", "Text");
    // The click handlers read the id from the item when clicked, so they follow whichever lord
    // setData stored last.
    host::Handle<QOVActivitypanelBossItem> self(this);
    BindClick(letsGo, self,
              [](QOVActivitypanelBossItem& item) { NotifyFacade(N::UI_QOVACTIVITY_BOSS_GOTOBOSS, item.id); });
    BindClick(bgBtn, self,
              [](QOVActivitypanelBossItem& item) { NotifyFacade(N::UI_QOVACTIVITY_BOSS_POP, item.id); });
}

// The background is not hidden here, and its sprite and grey tint are left for setData to change.
void QOVActivitypanelBossItem::initState() {
    if (letsGo) letsGo->GetGameObject().SetActive(false);
    for (const auto* image : {&Lock, &goingOn, &redHead, &buleHead, &Progressbar, &ProgressbarBag})
        SetShown(*image, false);
    for (const auto* text : {&name, &level, &postion, &Time}) SetShown(*text, false);
    if (letsGoImage) letsGoImage->SetEnabled(false);
}

void QOVActivitypanelBossItem::setData(const BossVo& vo, std::int32_t playerLevel) {
    initState();
    for (const auto* text : {&name, &level, &postion}) SetShown(*text, true);
    if (letsGo) letsGo->GetGameObject().SetActive(true);
    if (letsGoImage) letsGoImage->SetEnabled(true);
    id = vo.id;
    state = vo.state;
    curTime = vo.time;
    bossID = vo.monsterId;
    const std::vector<std::string> fields = StringUtil::Split(vo.tiaojian, '|');
    if (name) name->text = vo.name;
    if (level) level->text = fields.empty() ? std::string() : fields[0];
    if (postion) postion->text = fields.size() > 1 ? fields[1] : std::string();
    // The cell's own rule applies, so a lord of a type other than 1 or 2 is never locked.
    locked = !QOVActivitypanelBossViewProxy::CellUnlocked(vo.type, playerLevel, vo.miniLevel, vo.maxLevel);
    if (bg) bg->sprite = host::Sprite{.atlas = kBossAtlas, .name = vo.image};
    // The lock wins over the state: this branch returns before the state is looked at, so a locked
    // cell shows neither count-down nor health bar.
    if (locked) {
        SetShown(Lock, true);
        SetShown(bg, true);
        if (bg) KitLite::SetImageGray(*bg, true);
        if (letsGoImage) {
            letsGoImage->sprite = host::Sprite{.atlas = kCommonAtlas, .name = "img_big_btn_1"};
            letsGoImage->raycastTarget = false;
        }
        if (txtGo) txtGo->text = "前往";
        return;
    }
    // Undoes what the locked branch may have set when this cell last showed a locked lord;
    // otherwise the button would stay dead.
    if (letsGoImage) letsGoImage->raycastTarget = true;
    // States 3 and 2 show the count-down, with the blue head in state 3 only; state 1 shows the
    // red head and the health bar instead.
    if (state == 3) {
        SetShown(buleHead, true);
        SetShown(bg, true);
        SetShown(Time, true);
        if (txtGo) txtGo->text = "前往蹲守";
    } else if (state == 2) {
        SetShown(bg, true);
        SetShown(Time, true);
        if (txtGo) txtGo->text = "前往";
    } else if (state == 1) {
        for (const auto* image : {&redHead, &Progressbar, &ProgressbarBag, &bg, &goingOn}) SetShown(*image, true);
        // The health is already a fraction, so 0.25 fills a quarter of the bar.
        if (Progressbar) Progressbar->fillAmount = vo.HP;
        if (txtGo) txtGo->text = "前往";
    } else {
        return;
    }
    if (letsGoImage) letsGoImage->sprite = host::Sprite{.atlas = kCommonAtlas, .name = "img_big_squareBtn0"};
    if (bg) KitLite::SetImageGray(*bg, false);
}

std::string QOVActivitypanelBossItem::GetTime(std::int32_t t, std::int32_t state) {
    // The remainder by 24 drops whole days: 90061 seconds are 25 hours, 1 minute and 1 second, and
    // read as 1 hour, 1 minute and 1 second.
    const std::int32_t hours = (t / 3600) % 24;
    const std::int32_t minutes = (t / 60) % 60;
    const std::int32_t seconds = t % 60;
    const std::string prefix = state == 2 ? "正在刷新宝箱" : "";
    if (hours > 0) return prefix + Fill("{0}小时{1}分钟{2}秒", {hours, minutes, seconds});
    // Reached with no hours left, so 45 reads as seconds alone, while 60 takes the last form with
    // 1 minute and 0 seconds.
    if (minutes == 0) return prefix + Fill("{0}秒", {seconds});
    return prefix + Fill("{0}分钟{1}秒", {minutes, seconds});
}

void QOVActivitypanelBossItem::OnUpdateTimer() {
    // Counts before looking at the label, so the time keeps running even when the label is
    // missing.
    --curTime;
    if (!Time) return;
    Time->text = GetTime(curTime, state);
    // The last count a player sees is 2: the text goes in the tick that reaches 1.
    if (curTime <= 1) {
        Time->GetGameObject().SetActive(false);
        Time->text.clear();
    }
}

// Drops the part of a second gathered before the cell was hidden, so the first tick comes a full
// second after it shows.
void QOVActivitypanelBossItem::OnEnable() { sinceTick_ = 0; }

void QOVActivitypanelBossItem::Update() {
    const host::Engine* engine = host::Engine::Current();
    if (!engine) return;
    sinceTick_ += engine->Time().deltaTime;
    // A loop rather than a single test, so a long frame loses no time: 2.5 gathered seconds give
    // two ticks and leave 0.5 for the next frame.
    while (sinceTick_ >= 1.0) {
        sinceTick_ -= 1.0;
        OnUpdateTimer();
    }
}
