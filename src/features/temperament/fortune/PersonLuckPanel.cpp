/*
 * Binds the panel's repeated parts and fills them from the group record. SetFortune passes the
 * record to the three rows, picks the fortune row of lowest quality, and takes the preview cells
 * and the reward line from it. Both public fill methods bind first, so they can be called in any
 * order.
 */
#include "features/temperament/fortune/PersonLuckPanel.h"

#include <optional>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "features/quests/model/PersonLuckFortuneVO.h"
#include "features/temperament/fortune/FortunePo.h"
#include "features/temperament/fortune/PersonLuckItem.h"
#include "features/temperament/fortune/PersonLuckSeams.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "util/string/StringUtil.h"

// Widgets are declared on every call, but rows and preview cells only once. The row images must be
// declared first, because their game objects carry the row components.
void PersonLuckPanel::BindParts() {
    DeclareWidgets();
    if (partsBound_) return;
    partsBound_ = true;
    const std::array<host::Image*, 3> rows{m_Item0Object, m_Item1Object, m_Item2Object};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The row component is added when the object has none yet, so the layout need not contain
        // it.
        m_Items[i] = &rows[i]->GetGameObject().GetOrAddComponent<PersonLuckItem>();
        m_Items[i]->Bind();
    }
    // The cells are found by name under m_AwardItems, from Item0 to Item3.
    for (std::size_t k = 0; k < m_AwardItems.size(); ++k)
        m_AwardItems[k] =
            &DeclareWidget<host::Image>("m_AwardItems/Item" + std::to_string(k)).GetGameObject();
}

void PersonLuckPanel::SetFortune(const PersonLuckFortuneVO& vo) {
    BindParts();
    // Qualities 4, 2, 2 pick the third task's row. Tasks without a fortune row are passed over,
    // and null remains if none has one.
    const FortunePo* lowest = nullptr;
    for (std::int32_t i = 0; i < 3; ++i) {
        m_Items[static_cast<std::size_t>(i)]->SetData(vo, i);
        const FortunePo* row = StaticDataManager::Instance().GetStaticData<FortunePo>(vo.GetFortuneID(i));
        // On equal quality the later task's row wins.
        if (row && (!lowest || row->quality <= lowest->quality)) lowest = row;
    }
    // Unreadable ids are dropped and later ones move up, so the shown cells have no gaps between
    // them.
    std::vector<std::int32_t> preview;
    for (const std::string& id : StringUtil::Split(lowest ? lowest->groupDropPreview : std::string(), '|')) {
        if (const std::optional<std::int32_t> value = StringUtil::TryParseInt(id)) preview.push_back(*value);
    }
    for (std::size_t k = 0; k < m_AwardItems.size(); ++k) {
        host::GameObject& cell = *m_AwardItems[k];
        // Spare cells are hidden and ids past the fourth are not shown: two ids leave cells 2 and
        // 3 off.
        cell.SetActive(k < preview.size());
        if (k < preview.size()) PersonLuckSeams::Instance().showItemCell(cell, preview[k], 1);
    }
    if (m_TxtAward)
        m_TxtAward->SetMarkup(host::Markup::Own(
            lowest ? "完成全部任务有几率获得" +
                         LocalizationText::GetText("Quality" + std::to_string(lowest->quality)) + "品质奖励"
                   : std::string()));
}

void PersonLuckPanel::SetButtonText(const std::string& text) {
    DeclareWidgets();
    if (m_BtnPickText) m_BtnPickText->text = text;
}
