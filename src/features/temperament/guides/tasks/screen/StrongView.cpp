/*
 * Finds the screen's numbered tabs, score boxes and skill cells by path under the view's root, and
 * keeps the count-down text current. BindParts fills the lists in index order, so a list position
 * matches the number in the path; Update touches only the text and needs none of those lists.
 */
#include "features/temperament/guides/tasks/screen/StrongView.h"

#include <string>

#include "features/temperament/guides/tasks/ChengZhangProxy.h"
#include "features/temperament/guides/tasks/screen/ChengZhangBtn.h"
#include "features/temperament/guides/tasks/screen/StrongJifenItem.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/modelview/RoleShowModelView.h"
#include "ui/view/CellWidget.h"
#include "util/kit/KitLite.h"

namespace {

template <class Cell>
Cell& CellAt(host::GameObject& root, const std::string& path) {
    Cell& cell = CellObject(root, path).GetOrAddComponent<Cell>();
    cell.Bind();
    return cell;
}

}  // namespace

void StrongView::BindParts() {
    DeclareWidgets();
    // DeclareWidgets runs on each call, but the lists are filled once: a second pass would push
    // the six tabs again and leave twelve.
    if (partsBound_) return;
    partsBound_ = true;
    host::GameObject& root = GetGameObject();
    for (int n = 0; n < kTabs; ++n)
        ImageList.push_back(&CellAt<ChengZhangBtn>(root, "ImageList/Image" + std::to_string(n)));
    for (int n = 0; n < kBoxes; ++n)
        jifenIconList.push_back(
            &CellAt<StrongJifenItem>(root, "jifen/jifenIconList/box" + std::to_string(n)));
    tovanModel = &CellObject(root, "TovanModel");
    curTovanModelView = &tovanModel->GetOrAddComponent<RoleShowModelView>();
    for (int n = 0; n < kSkills; ++n)
        SkillInfoList.push_back(&CellObject(root, "SkillInfoList/skill" + std::to_string(n)));
}

void StrongView::Update() {
    const host::Engine* engine = host::Engine::Current();
    const double now = engine ? engine->Time().time : 0;
    // _lastTime starts at -1, so a first frame at time 0 still writes the text.
    if (now == _lastTime || !leftTimeText) return;
    _lastTime = now;
    const ChengZhangProxy* tasks = ChengZhangProxy::Current();
    leftTimeText->text = "活动倒计时: " + KitLite::GetTimeFormatDHMS(tasks ? tasks->getLeftTime() : 0, 15);
}
