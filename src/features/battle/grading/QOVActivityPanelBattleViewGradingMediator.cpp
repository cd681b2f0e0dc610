/*
 * Opens the grading window when its show notification arrives and fills it from the battle proxy's
 * scores and the static score table. OnShow asks for the screen; its callback stores the view and
 * the type, then runs InitView, InitUIEvent and InitLocalizationText. curType picks both the score
 * and the labels, so it has to be set before those three run. Close drops the view, after which
 * the three return early.
 */
#include "features/battle/grading/QOVActivityPanelBattleViewGradingMediator.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/battle/arena/BattlefieldScorePo.h"
#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "features/battle/grading/BattlePanelText.h"
#include "features/battle/grading/BattleScoreTier.h"
#include "features/battle/grading/QOVActivityBattleGradingInfo.h"
#include "features/battle/grading/QOVActivityBattleGradingView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;
using battle_text::Key;

QOVActivityPanelBattleViewGradingMediator::QOVActivityPanelBattleViewGradingMediator()
    : TableMediator(NAME), self_(std::make_shared<QOVActivityPanelBattleViewGradingMediator*>(this)) {
    UIViewLoader::RegisterView<QOVActivityBattleGradingView>(QOVActivityBattleGradingView::kAssetName,
                                                             {QOVActivityBattleGradingView::kAssetName});
}

// Nulls the shared slot, so a holder of self_ that outlives the mediator reads null instead of a
// dangling pointer.
QOVActivityPanelBattleViewGradingMediator::~QOVActivityPanelBattleViewGradingMediator() { *self_ = nullptr; }

host::InterestTable<QOVActivityPanelBattleViewGradingMediator>
QOVActivityPanelBattleViewGradingMediator::Interests() {
    return {
        {N::UI_QOVACTIVITY_PANEL_BATTLE_SHOW_GRADING, &QOVActivityPanelBattleViewGradingMediator::OnShow}};
}

void QOVActivityPanelBattleViewGradingMediator::OnShow(const std::int32_t* type) {
    // Copies the number out of the pointer, so the callback does not depend on how long the
    // notification's body lives. Without a body, curType keeps its earlier value.
    const std::optional<std::int32_t> body = type ? std::optional<std::int32_t>(*type) : std::nullopt;
    OpenScreenFor<QOVActivityBattleGradingView>(
        self_, QOVActivityBattleGradingView::kPath, {},
        [body](QOVActivityPanelBattleViewGradingMediator& m, QOVActivityBattleGradingView& view) {
            m.viewUI_ = &view;
            if (body) m.curType = *body;
            m.InitView();
            m.InitUIEvent();
            m.InitLocalizationText();
        });
}

void QOVActivityPanelBattleViewGradingMediator::InitView() {
    QOVActivityBattleGradingView* view = viewUI();
    const QOVActivityBattleProxy* proxy = QOVActivityBattleProxy::Current();
    if (!view || !proxy) return;
    view->DeclareWidgets();
    // Type 2 takes hszd_score and type 1 ssd_score; any other type is graded as a score of 0.
    const std::int32_t score = curType == 2 ? proxy->hszd_score : curType == 1 ? proxy->ssd_score : 0;
    if (view->txt_jifen) view->txt_jifen->text = std::to_string(score);

    // The groups in ascending id: each spans from its lowest tier to the next group's.
    const std::vector<BattlefieldScorePo>& rows =
        StaticDataManager::Instance().GetStaticData<BattlefieldScorePo>();
    std::vector<std::int32_t> groups;
    for (const BattlefieldScorePo& row : rows)
        if (std::find(groups.begin(), groups.end(), row.groupId) == groups.end())
            groups.push_back(row.groupId);
    std::sort(groups.begin(), groups.end());
    std::vector<std::int32_t> bounds;
    std::vector<std::string> names;
    for (const std::int32_t group : groups) {
        // Each group id was taken from a row, so at least one row matches and lowest is set before
        // it is dereferenced below. The name is that of the group's last row in the table.
        std::optional<std::int32_t> lowest;
        std::string name;
        for (const BattlefieldScorePo& row : rows) {
            if (row.groupId != group) continue;
            if (!lowest || row.scoreLimit < *lowest) lowest = row.scoreLimit;
            name = row.groupName;
        }
        if (std::find(bounds.begin(), bounds.end(), *lowest) == bounds.end()) bounds.push_back(*lowest);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }

    const std::vector<QOVActivityBattleGradingInfo*>& list = view->list();
    // Stops at the shorter of the two lists, so neither index can run past its end.
    for (std::size_t i = 0; i < bounds.size() && i < list.size(); ++i) {
        QOVActivityBattleGradingInfo& cell = *list[i];
        bool mine = false;
        if (cell.txt_jifen) {
            if (i + 1 < bounds.size()) {
                // Scores are whole numbers, so a group ends one below the next bound. With bounds
                // 0, 100 and 300 the second row reads 100-299: a score of 299 marks it, and 300
                // marks the third.
                const std::int32_t top = bounds[i + 1] - 1;
                cell.txt_jifen->text =
                    std::to_string(bounds[i]) + "-" + std::to_string(top) + Key("Activity_fen");
                mine = score >= bounds[i] && score <= top;
            } else {
                // The last group has no upper end, so a score at or above its bound marks it.
                cell.txt_jifen->text = std::to_string(bounds[i]) + Key("Activity_fen") + Key("Activity_ys");
                mine = score >= bounds[i];
            }
        }
        if (cell.gb_selected) cell.gb_selected->SetActive(mine);
        if (cell.txt_level) cell.txt_level->text = i < names.size() ? names[i] : std::string();
    }
    if (view->txt_level) view->txt_level->text = BattleScoreTier::Of(score).name;
}

void QOVActivityPanelBattleViewGradingMediator::InitUIEvent() {
    QOVActivityBattleGradingView* view = viewUI();
    if (!view) return;
    // The click binding gets a weak pointer, so the button does not keep the shared slot alive
    // after the mediator is gone.
    std::weak_ptr<QOVActivityPanelBattleViewGradingMediator*> weak = self_;
    BindClick(view->btn_close, weak, &QOVActivityPanelBattleViewGradingMediator::Close);
}

void QOVActivityPanelBattleViewGradingMediator::InitLocalizationText() {
    QOVActivityBattleGradingView* view = viewUI();
    if (!view) return;
    // Other types leave the score prompt and the title as they are; txt_prompt2 does not depend on
    // the type.
    if (curType == 2 || curType == 1) {
        if (view->txt_prompt1)
            view->txt_prompt1->text = Key(curType == 2 ? "Activity_hsjf" : "Activity_ssjf");
        if (view->txt_title) view->txt_title->text = Key(curType == 2 ? "Activity_hszd" : "Activity_sst");
    }
    if (view->txt_prompt2) view->txt_prompt2->text = Key("Activity_dw");
}

// A second call finds no view and returns, so the hide is sent once per opening.
void QOVActivityPanelBattleViewGradingMediator::Close() {
    if (!viewUI()) return;
    UIManager::HideUI(QOVActivityBattleGradingView::kAssetName, true, false);
    viewUI_ = nullptr;
}
