/*
 * Shows one text list in two uses, the prize records and the message board, both read from the
 * proxy's lists. Each use runs Begin, then AddLine for each entry, then End, and that order
 * matters: Begin clears the old lines and shows the template, AddLine stacks copies of it while
 * adding up Height, and End sizes the grid to the total. The two uses share the lines and the
 * height, so opening one replaces the other.
 */
#include "features/companions/island/map/Panel_Record_KnightIsland.h"

#include <chrono>

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/companions/island/KnightIslandProxy.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/util/Util_ZAD.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {
constexpr const char* kAgeColor = "1f64f6";
constexpr const char* kNameColor = "ff7800";
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
}  // namespace

void Panel_Record_KnightIsland::OnBound() {
    Grid = &gridObject_->GetOrAddComponent<host::RectTransform>();
    host::Handle<host::GameObject> panel(&GetGameObject());
    Btn_Close->onClick.AddListener([panel] {
        if (panel) panel->SetActive(false);
    });
    // The template's own place is where the first line goes; later lines are measured down from
    // it.
    Pos_Default = Text_Template->GetTransform().LocalPosition();
}

KnightIslandProxy* Panel_Record_KnightIsland::Proxy() {
    // Asked for again on each call until there is a proxy, then kept.
    if (!mProxy) mProxy = KnightIslandProxy::Current();
    return mProxy;
}

// Seconds since the Unix epoch, the unit the sec fields of the records are subtracted in.
std::int64_t Panel_Record_KnightIsland::ConvertDateTimeToInt() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The largest whole unit wins and the rest is dropped: 7199 seconds give "1小时前", 7200 give "2小时前".
// Anything under a minute, including a negative age from a clock running behind, reads "刚刚".
std::string Panel_Record_KnightIsland::AgeText(std::int64_t seconds) {
    if (seconds >= kDay) return std::to_string(seconds / kDay) + "天前";
    if (seconds >= kHour) return std::to_string(seconds / kHour) + "小时前";
    if (seconds >= kMinute) return std::to_string(seconds / kMinute) + "分钟前";
    return "刚刚";
}

std::string Panel_Record_KnightIsland::RecordLine(const std::string& age, const std::string& roleName,
                                                  std::int32_t itemId) {
    const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    // The role name is escaped before it is coloured, so markup in a name shows as plain text
    // while the colour added here still works. An item without a row is given quality 0.
    return Util_ZAD::SetStringColor(age, kAgeColor) + "刚刚玩家" +
           Util_ZAD::SetStringColor(StringUtil::EscapeRichText(roleName), kNameColor) + "通过参悟获得了" +
           ColorUtil::GetColorStringByQuality(KitLite::GetItemName(item, nullptr), item ? item->quality : 0);
}

std::string Panel_Record_KnightIsland::MessageLine(const std::string& age, const std::string& roleName,
                                                   const std::string& msg) {
    return Util_ZAD::SetStringColor(age, kAgeColor) + "玩家" +
           Util_ZAD::SetStringColor(StringUtil::EscapeRichText(roleName), kNameColor) + "说：" +
           StringUtil::EscapeRichText(msg);
}

// Bind comes first, as the title, the template and the grid are used from here on.
void Panel_Record_KnightIsland::Begin(const char* title) {
    Bind();
    GetGameObject().SetActive(true);
    for (const host::Handle<host::Text>& line : List_Text)
        if (host::Text* text = line.Get()) {
            // Out of view at once, so the old lines do not show through the new ones.
            text->GetGameObject().SetActive(false);
            host::Engine::Destroy(text->GetGameObject());
        }
    List_Text.clear();
    Height = 0;
    Text_Title->text = title;
    // AddLine copies this object, so it stays active until End hides it.
    Text_Template->GetGameObject().SetActive(true);
}

void Panel_Record_KnightIsland::AddLine(const std::string& text) {
    host::GameObject& copy = host::GameObject::Instantiate(Text_Template->GetGameObject(), gridObject_);
    host::Text* line = copy.GetComponent<host::Text>();
    // The copy is given a text component if it has none, so line is set from here on.
    if (!line) line = &copy.AddComponent<host::Text>();
    List_Text.emplace_back(line);
    // The text has to be set before PreferredHeight is read, since the height depends on it.
    line->SetMarkup(host::Markup::Own(text));
    // Height still holds the sum of the lines above: after lines of 30 and 50 the third sits 80
    // below the template's place. Adding this line's height first would leave a gap at the top.
    copy.GetTransform().SetLocalPosition(Pos_Default + glm::vec3(0, -Height, 0));
    Height += line->PreferredHeight();
}

void Panel_Record_KnightIsland::End() {
    // Done last, when Height covers all lines; with no entries the grid gets height 0.
    Grid->SetSizeDelta(glm::vec2(kGridWidth, Height));
    Text_Template->GetGameObject().SetActive(false);
}

void Panel_Record_KnightIsland::ShowView_Record() {
    Begin("抽奖记录");
    // Taken once, so that all lines are aged against the same moment.
    const std::int64_t now = ConvertDateTimeToInt();
    if (KnightIslandProxy* model = Proxy())
        for (const KnightIslandProxy::Data_Prize_Board& record : model->List_Data_Prize_Board) {
            const std::string age = AgeText(now - record.sec);
            // One line for each item won, without its count: a record with three items gives three
            // lines of the same age and name.
            for (const auto& [itemId, count] : record.List_ItemID_Num) {
                (void)count;
                AddLine(RecordLine(age, record.roleName, itemId));
            }
        }
    End();
}

void Panel_Record_KnightIsland::ShowView_Message() {
    Begin("留言板");
    const std::int64_t now = ConvertDateTimeToInt();
    // Without a proxy the panel still opens, with its title and no lines.
    if (KnightIslandProxy* model = Proxy())
        for (const KnightIslandProxy::Data_Message_Board& message : model->List_Data_Message_Board)
            AddLine(MessageLine(AgeText(now - message.sec), message.roleName, message.msg));
    End();
}
