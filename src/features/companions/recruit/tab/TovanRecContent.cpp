/*
 * Draws one recruit type from the recruit model, by two paths. Fill stores the type and writes the
 * stock and costs when the tab's mediator asks; Update then redraws the free line each frame, and
 * does nothing until Fill has given a type above 0. Both go through UpdateFreeLine, which shows
 * either the free text or the count-down and hides the other.
 */
#include "features/companions/recruit/tab/TovanRecContent.h"

#include <cmath>
#include <optional>

#include "base/text/LocalizationText.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "features/items/model/ItemProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "util/time/ExactTimeRecord.h"

namespace {

constexpr std::int32_t kSuper = 2;

std::string Text(const char* key, const std::string& arg) {
    return TovanProxy::Substitute(LocalizationText::GetText(key), {arg});
}

std::string Label(std::int32_t type) { return type == 1 ? "common" : "super"; }

}  // namespace

bool TovanRecContent::Running(const ExactTimeRecord* timer) {
    return timer && timer->IsStarted() && !timer->IsOutdated();
}

std::string TovanRecContent::CountDown(float remainSec) {
    return KitLite::GetTimeFormatHFS(static_cast<std::int32_t>(std::trunc(remainSec)), false);
}

void TovanRecContent::Fill(std::int32_t type) {
    Bind();
    // Set before the model is looked up, so that Update keeps the free line going even when Fill
    // returns early.
    m_Type = type;
    TovanRecruitProxy* model = TovanRecruitProxy::Current();
    if (!model) return;
    try {
        const auto [onceItem, onceCount] = model->GetCfg(type, 1);
        // An id that is not a number becomes 0, and the count is then asked for item 0.
        const std::int32_t itemId = StringUtil::TryParseInt(onceItem).value_or(0);
        const ItemProxy* items = ItemProxy::Current();
        m_TxtHasItemcount->text = std::to_string(items ? items->GetParcelItemNumByID(itemId) : 0);
        m_Txt1->text = onceCount;
        m_Txt2->text = model->GetCfg(type, 10).second;
    } catch (const RecruitConfigError& error) {
        // The data lacks the recruit's costs: the half stops filling there.
        host::Log::Error(error.what());
        return;
    }
    UpdateFreeLine();
    host::UserLines::Say("companions: the " + Label(type) + " recruit holds " + m_TxtHasItemcount->text +
                         ", costs " + m_Txt1->text + " and " + m_Txt2->text + ", " + FreeLineShown());
}

void TovanRecContent::Update() {
    if (m_Type <= 0) return;
    // The state is taken before and after the redraw, so a line is logged on a switch between free
    // text and count-down and not on each tick of the clock.
    const bool counting = m_GoTimeItem && m_GoTimeItem->ActiveSelf();
    UpdateFreeLine();
    if (counting != (m_GoTimeItem && m_GoTimeItem->ActiveSelf()))
        host::UserLines::Say("companions: the " + Label(m_Type) + " recruit shows " + FreeLineShown());
}

void TovanRecContent::UpdateFreeLine() {
    Bind();
    TovanRecruitProxy* model = TovanRecruitProxy::Current();
    if (!model || m_Type <= 0) return;
    const std::optional<ExactTimeRecord>& record = model->GetTimeRecord(m_Type);
    const ExactTimeRecord* timer = record ? &*record : nullptr;
    // While free recruits remain, a running timer still takes precedence: the count-down replaces
    // the count for either type.
    if (model->HasFreeCount(m_Type)) {
        if (Running(timer))
            ShowCountDown(*timer);
        else
            ShowFree(Text("cmfzmnc", std::to_string(model->GetFreeCount(m_Type))));
        return;
    }
    // With no free recruit left, the text goes up first and a running timer of the super type then
    // replaces it; the reverse order would hide the count-down.
    ShowFree(LocalizationText::GetText("jrmfcsyw"));
    if (m_Type == kSuper && Running(timer)) ShowCountDown(*timer);
}

std::string TovanRecContent::FreeLineShown() const {
    if (m_GoTimeItem && m_GoTimeItem->ActiveSelf() && m_TxtTime) return m_TxtTime->text;
    return m_TxtFree ? m_TxtFree->text : std::string();
}

void TovanRecContent::ShowCountDown(const ExactTimeRecord& timer) {
    m_GoFreeItem->SetActive(false);
    m_GoTimeItem->SetActive(true);
    m_TxtTime->SetMarkup(host::Markup::Own(Text("hmsmf", CountDown(timer.GetRemainSec()))));
}

void TovanRecContent::ShowFree(const std::string& text) {
    m_TxtFree->text = text;
    m_GoFreeItem->SetActive(true);
    m_GoTimeItem->SetActive(false);
}
