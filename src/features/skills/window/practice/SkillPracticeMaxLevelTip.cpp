/*
 * Fills the tip from one system parameter: on showing, the close button is bound and the
 * parameter's text is read into pairs, each of which becomes a template instance under the content
 * with its two texts set. Two flags keep the binding and the row making to a single run, so a
 * later showing leaves the existing rows as they are.
 */
#include "features/skills/window/practice/SkillPracticeMaxLevelTip.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "features/skills/window/SkillTemplate.h"
#include "features/skills/window/practice/PracticeParams.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"

namespace {

constexpr std::int32_t kLevelParam = 11;

host::Text& ChildText(host::GameObject& parent, const char* name) {
    host::GameObject* child = parent.FindChild(name);
    if (!child) child = &host::GameObject::Create(name, &parent);
    return child->GetOrAddComponent<host::Text>();
}

}  // namespace

void SkillPracticeMaxLevelTip::Build() {
    if (built_) return;
    built_ = true;
    DeclareWidgets();
    host::Handle<SkillPracticeMaxLevelTip> self(this);
    BindClick(m_close, self, &SkillPracticeMaxLevelTip::CloseOnClick);
}

void SkillPracticeMaxLevelTip::CloseOnClick() { GetGameObject().SetActive(false); }

void SkillPracticeMaxLevelTip::OnEnable() {
    BaseUIView::OnEnable();
    Build();
    BuildRows();
}

void SkillPracticeMaxLevelTip::BuildRows() {
    if (rowsBuilt_) return;
    rowsBuilt_ = true;
    // A parameter row that is not in the table is read as an empty text, so the pointer is never
    // followed when null.
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kLevelParam);
    for (const PracticeParams::LevelText& pair :
         PracticeParams::ReadLevelTexts(row ? row->param : std::string())) {
        host::GameObject& made = InstantiateSkillTemplate(kRowTemplate, m_content->GetGameObject());
        ChildText(made, "Level").text = pair.level;
        ChildText(made, "MaxTrain").text = pair.value;
    }
}
