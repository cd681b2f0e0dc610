/*
 * Draws the clock window from a phase row and then counts on by itself, with one coroutine for the
 * time left and one for the bar. Enabling and disabling raise the state event, through which the
 * owner refreshes or stops the clock.
 */
#include "hud/environment/GameEnvironmentView.h"

#include <algorithm>

#include "assets/ResourcesMgr.h"
#include "host/scene/GameObject.h"
#include "hud/HudViews.h"
#include "ui/view/UIViewLoader.h"
#include "util/time/ShowTimeUtil.h"

void GameEnvironmentView::Register() { RegisterHudViews(); }

void GameEnvironmentView::OnEnable() {
    DeclaredView::OnEnable();
    // Raised after the base class has finished, since a listener may call showUI from inside the
    // event.
    onStateChangeHandler.Invoke(true);
}

void GameEnvironmentView::OnDisable() {
    DeclaredView::OnDisable();
    onStateChangeHandler.Invoke(false);
}

void GameEnvironmentView::showUI(const EnvironmentTimeVo& row, std::int32_t t, std::int32_t phaseLength,
                                 std::int32_t dayLength) {
    if (imgTime) imgTime->sprite = ResourcesMgr::getInstance().LoadSprite(kSpriteFolder + row.img);
    if (txtDesNow) txtDesNow->text = row.desNow;
    if (txtDesNext) txtDesNext->text = row.desNext;
    if (txtNameNow) txtNameNow->text = row.NameNow;
    if (txtNameNext) txtNameNext->text = row.NameNext;
    if (txtContent) txtContent->text = row.content;
    // Without this the loops of the previous call would go on writing their own seconds to the
    // same widgets.
    StopAllCoroutines();
    // The counts run only while the window is active; an inactive one starts none.
    if (!GetGameObject().ActiveInHierarchy()) return;
    StartCoroutine(DayNightDisplay(t, dayLength));
    StartCoroutine(BarDisplay(t, phaseLength));
}

host::Task GameEnvironmentView::DayNightDisplay(std::int32_t c, std::int32_t dayLength) {
    // At least 1, so the remainder below never divides by zero.
    const std::int32_t length = std::max(dayLength, 1);
    while (true) {
        const char* text = "";
        if (onDayNightTickHandler) text = onDayNightTickHandler(c) ? kUntilDay : kUntilNight;
        // The double remainder keeps the place non-negative even for a negative c. With length 24,
        // c = 30 has place 6 and 18 seconds left, and c = 48 has the full 24.
        const std::int64_t left = std::max<std::int64_t>(1, length - (c % length + length) % length);
        if (txtTimeToDayNightChange)
            txtTimeToDayNightChange->text = text + ShowTimeUtil::buildMinSecByLong(left * 1000);
        // Holds at the maximum, because going past it would be signed overflow.
        if (c < INT32_MAX) ++c;
        co_await host::WaitForSeconds{1};
    }
}

host::Task GameEnvironmentView::BarDisplay(std::int32_t c, std::int32_t phaseLength) {
    const std::int32_t length = std::max(phaseLength, 1);
    while (true) {
        // With length 12, c = 30 has place 6 and fills half the bar; c = 36 empties it again.
        if (imgTimeBar) imgTimeBar->fillAmount = static_cast<float>((c % length + length) % length) / length;
        if (c < INT32_MAX) ++c;
        co_await host::WaitForSeconds{1};
    }
}
