/*
 * Builds the popup's mask and list, and fills the list with three records of a title and a text.
 * The list handle set in Awake is what SetDatas works on, and Start binds the click that
 * deactivates the popup. The numbers arrive in a table with string keys, which only the third
 * record reads.
 */
#include "role/screens/attribute/ExpSysInfoView.h"

#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "ui/list/MultiSizeCellPoolSeams.h"
#include "ui/screen/ScreenFor.h"
#include "util/sceneobject/SceneObjectUtility.h"

namespace {

std::string Replace0(const std::string& format, const std::string& value) {
    return TextFormat::FormatPositional(format, {value});
}

std::int32_t Value(const ExpValueTable& table, const char* key) {
    const auto it = table.find(key);
    // A missing key reads as 0, so the text is still built, with a zero in that place.
    return it == table.end() ? 0 : it->second;
}

host::GameObject& ChildOf(host::GameObject& parent, const char* name) {
    // A child the layout already has is used as it is; only a newly made one is given a
    // RectTransform here.
    if (host::GameObject* found = SceneObjectUtility::GetChild(parent, name)) return *found;
    host::GameObject& made = host::GameObject::Create(name, &parent);
    made.AddComponent<host::RectTransform>();
    return made;
}

}  // namespace

void ExpSysInfoView::Awake() {
    host::GameObject& mask = ChildOf(GetGameObject(), "m_GoMask");
    if (!mask.GetComponent<host::Image>()) mask.AddComponent<host::Image>();
    m_GoMask = &mask;
    host::GameObject& list = ChildOf(GetGameObject(), "m_MRender");
    m_MRender = &list.GetOrAddComponent<MultiSizeVerticalListRender>();
}

void ExpSysInfoView::Start() {
    BindClick(m_GoMask, host::Handle<ExpSysInfoView>(this),
              [](ExpSysInfoView& view) { view.GetGameObject().SetActive(false); });
}

std::string ExpSysInfoView::ServerLevelText(const ExpValueTable& table) {
    // Replace0 fills a single placeholder, so level and days are joined into one argument first:
    // lv 60 and days 12 give " 60，12", each number in its own colour tag.
    const std::string argument =
        Replace0("<color='#66ff66'> {0}</color>", std::to_string(Value(table, "lv"))) + "，" +
        Replace0("<color='#66ff66'>{0}</color>", std::to_string(Value(table, "days")));
    return Replace0(LocalizationText::GetText("GRSX_FWQDJ_CONTENT"), argument);
}

void ExpSysInfoView::SetDatas(const ExpValueTable& table) {
    MultiSizeVerticalListRender* list = m_MRender.Get();
    if (!list) return;
    // The flag keeps the list's setup to the first call; later calls go straight on to new
    // records.
    if (!hasInited) {
        list->InitRendererList();
        hasInited = true;
    }
    // Built anew on each call, so the third text follows the table just received.
    MultiSizeVerticalListRender::Records records{
        std::make_shared<SkillInfoDesDataVO>(LocalizationText::GetText("GRSX_SBJY_TITLE"),
                                             LocalizationText::GetText("GRSX_SBJY_CONTENT")),
        std::make_shared<SkillInfoDesDataVO>(LocalizationText::GetText("GRSX_TDJ_TITLE"),
                                             LocalizationText::GetText("GRSX_TDJ_CONTENT")),
        std::make_shared<SkillInfoDesDataVO>(LocalizationText::GetText("GRSX_FWQDJ_TITLE"),
                                             ServerLevelText(table)),
    };
    const MultiSizeCellPoolSeams& pool = MultiSizeCellPoolSeams::Instance();
    // Without the object pools the cells have nowhere to come from; the popup stays empty.
    if (!pool.Get.Filled() || !pool.Put.Filled())
        return host::Log::Error("ExpSysInfoView: no object pool for its cells");
    list->SetDataProvider(std::move(records));
}

void ExpSysInfoView::SetDatasOn(host::GameObject& expSysInfo, const ExpValueTable& table) {
    // The table takes effect only if the view's Awake has already set the list handle; otherwise
    // SetDatas returns at its first test and the table is not kept for later.
    expSysInfo.GetOrAddComponent<ExpSysInfoView>().SetDatas(table);
}
