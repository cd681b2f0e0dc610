/*
 * Rebuilds the notice box from polled data every frame, so nothing has to tell it of a change.
 * Start finds the text widget, loads the list of scenes and sets the click tip; Update turns the
 * notice counts into lines, shows or hides the children and the backing, and reports a change to
 * the user's log.
 */
#include "ui/tips/TipsMsgBox.h"

#include <algorithm>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"
#include "ui/tips/TipsMsgBoxSeams.h"
#include "util/string/StringUtil.h"

void TipsMsgBox::Start() {
    if (!m_TxtMsg) m_TxtMsg = GetGameObject().GetComponentInChildren<host::Text>(true);
    // Without this row the scene list stays as it is, and an empty list keeps the box hidden.
    if (const SystemParamPo* param =
            StaticDataManager::Instance().GetStaticData<SystemParamPo>(kScenesParam)) {
        scenes = StringUtil::Split(param->param, '|');
    }
    PointerClickListener::Get(GetGameObject()).onClick = [](host::GameObject*) {
        PopTips::ShowPopTips(LocalizationText::GetText("scenemsgclick"));
    };
}

void TipsMsgBox::Update() {
    const std::optional<std::int32_t> scene = TipsMsgBoxSeams::Instance().currentSceneId();
    // With no current scene the box is left as the last frame set it.
    if (!scene || !m_TxtMsg) return;
    m_Titles.clear();
    if (const auto notices = TipsMsgBoxSeams::Instance().mapNotices()) {
        for (const auto& [kind, count] : *notices) {
            if (count < 1) continue;
            m_Titles.push_back(TextFormat::FormatPositional(
                LocalizationText::GetText("scenemsgtype_" + std::to_string(kind)), {std::to_string(count)}));
        }
    }
    std::string text;
    // The break goes in front of every line but the first, so the text has no trailing newline.
    for (const std::string& line : m_Titles) text += (text.empty() ? "" : "\n") + line;
    m_TxtMsg->SetMarkup(host::Markup::Own(text));
    // Scenes are matched as text: scene 12 needs an entry reading exactly "12".
    const bool listed = std::find(scenes.begin(), scenes.end(), std::to_string(*scene)) != scenes.end();
    const bool show = !text.empty() && listed;
    // The box itself keeps running to notice new notices: hiding the panel hides what it shows.
    for (std::size_t i = 0; i < GetGameObject().ChildCount(); ++i) {
        host::GameObject& child = GetGameObject().GetChild(i);
        if (child.ActiveSelf() != show) child.SetActive(show);
    }
    if (auto* backing = GetGameObject().GetComponent<host::Image>()) backing->SetEnabled(show);
    const std::string seen = show ? text : std::string();
    // Both start out empty, so a box hidden from the beginning reports nothing, and notices that
    // change while it is hidden stay unreported.
    if (seen == seen_) return;
    seen_ = seen;
    std::string line = seen;
    // Joins the notices with '|' so that the report stays on one line.
    std::replace(line.begin(), line.end(), '\n', '|');
    host::UserLines::Say(line.empty() ? std::string("hud: the scene notice box is hidden")
                                      : "hud: the scene notice box shows " + line);
}
