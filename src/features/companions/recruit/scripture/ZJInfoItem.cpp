/*
 * Polls two models instead of listening for changes: Refresh looks up each proxy, keeps the
 * pointer, and rebuilds the level, the figures and the bar from the grade's static row. Start
 * hides the container until Refresh has found both models and an unlocked chamber.
 */
#include "features/companions/recruit/scripture/ZJInfoItem.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "features/companions/island/TovanDaoProxy.h"
#include "features/companions/recruit/NewLVTXJPo.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"

void ZJInfoItem::RegisterComponent() {
    host::Template::RegisterComponent(kType, [](host::GameObject& object, const nlohmann::json&) {
        object.GetOrAddComponent<ZJInfoItem>();
    });
}

void ZJInfoItem::Start() {
    Bind();
    m_GoContainer->GetGameObject().SetActive(false);
}

void ZJInfoItem::Refresh() {
    Bind();
    // A proxy not found yet is looked up again on the next call, so the bar may start before the
    // models exist.
    if (!recruit_) recruit_ = TovanRecruitProxy::Current();
    if (!island_) island_ = TovanDaoProxy::Current();
    host::GameObject& container = m_GoContainer->GetGameObject();
    if (!recruit_ || !island_ || island_->GetUnLockID() < 1) {
        container.SetActive(false);
        return;
    }
    container.SetActive(true);
    const std::int32_t grade = recruit_->GetTxjGradeLV();
    m_TxtLv->text = std::to_string(grade);
    const NewLVTXJPo* row = StaticDataManager::Instance().GetStaticData<NewLVTXJPo>(grade);
    // Before the server has told a grade there is no row: no figures, an empty bar.
    if (!row) {
        m_TxtPercent->text.clear();
        m_ImgBar->fillAmount = 0;
        return;
    }
    // Tested before the ratio, so that the top grade gets a text and a full bar in place of
    // figures.
    if (row->exp == NewLVTXJPo::kTopGradeExp) {
        m_TxtPercent->SetMarkup(host::Markup::Own(LocalizationText::GetText("mj")));
        m_ImgBar->fillAmount = 1;
        return;
    }
    const std::int32_t exp = recruit_->GetTxjExp();
    // 30 exp in a row of 120 reads 30/120 and fills 0.25 of the bar.
    m_TxtPercent->text = std::to_string(exp) + "/" + std::to_string(row->exp);
    // A grade the data holds at 0 exp or less would divide by it.
    m_ImgBar->fillAmount = row->exp <= 0 ? 0.0f : static_cast<float>(exp) / static_cast<float>(row->exp);
}
