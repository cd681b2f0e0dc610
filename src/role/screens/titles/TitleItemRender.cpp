/*
 * Draws one title row and sends its wear and take-off requests. OnRenderer copies the table row
 * into data and looks up the owned record, and vo then decides which buttons and state marks show.
 * The button handlers read vo when tapped, so they act on the title drawn last. The title's
 * attribute text is parsed into entries, of which the first two are displayed.
 */
#include "role/screens/titles/TitleItemRender.h"

#include "core/data/StaticDataManager.h"
#include "core/records/AttributePo.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/TitleViewProxy.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "util/kit/KitLite.h"

// "3|50,4|20|7" gives {3, "50"} and {4, "20"}: anything after a second bar is dropped. Without a
// bar, the whole entry is read as the id.
std::vector<TitleItemRender::AttributeEntry> TitleItemRender::ParseAttribute(std::string_view text) {
    std::vector<AttributeEntry> entries;
    if (text.empty()) return entries;
    for (;;) {
        const auto comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        const auto bar = entry.find('|');
        AttributeEntry parsed;
        parsed.id = screen_parts::Integer(entry.substr(0, bar));
        if (bar != std::string_view::npos) {
            const std::string_view rest = entry.substr(bar + 1);
            parsed.value = std::string(rest.substr(0, rest.find('|')));
        }
        entries.push_back(std::move(parsed));
        // The check comes after the push, so the last entry, which has no comma behind it, is
        // still kept.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return entries;
}

void TitleItemRender::OnBound() {
    const host::Handle<TitleItemRender> self(this);
    BindButton(m_BtnUse, self, [](TitleItemRender& cell) {
        // A title that is not owned has no vo, so the tap sends nothing.
        if (TitleViewProxy* titles = screen_parts::Proxy<TitleViewProxy>(); titles && cell.vo)
            titles->RequestLoadTitle(cell.vo->id);
    });
    BindButton(m_BtnClose, self, [](TitleItemRender& cell) {
        if (TitleViewProxy* titles = screen_parts::Proxy<TitleViewProxy>(); titles && cell.vo)
            titles->RequestUnloadTitle(cell.vo->id);
    });
}

void TitleItemRender::ShowAttribute(host::Text& line, const AttributeEntry& entry) {
    line.GetGameObject().SetActive(true);
    const AttributePo* attribute =
        entry.id ? StaticDataManager::Instance().GetStaticData<AttributePo>(*entry.id) : nullptr;
    if (!attribute)
        host::Log::Warning("title attribute without an attribute row: " + line.GetGameObject().Path());
    // A missing attribute row empties the name, but the value is still shown.
    line.text = attribute ? attribute->name : "";
    screen_parts::Part<host::Text>(line.GetGameObject(), "Text").text = entry.value;
}

void TitleItemRender::OnRenderer() {
    // Binding comes first because the widget pointers used below are null until then.
    Bind();
    auto row = GetData<TitelPo>();
    if (!row) return;
    data = *row;
    TitleViewProxy* titles = screen_parts::Proxy<TitleViewProxy>();
    const TitleVo* owned = titles ? titles->GetTitleVoByTitleID(data.id) : nullptr;
    // Assigned on every draw, so a cell that showed an owned title before does not keep that
    // record for one that is not owned.
    vo = owned ? std::optional<TitleVo>(*owned) : std::nullopt;

    m_TxtDesc->text = data.descrip;
    m_QBg->sprite = screen_parts::Sprite("title_ui", "q" + std::to_string(data.quality));
    m_TxtName->SetMarkup(
        host::Markup::Own(KitLite::GetQualityColorText(data.quality, TitleVo::GetTitleName(data))));

    if (vo) {
        // vo is set only when the proxy was found, so titles is not null here.
        const bool worn = titles->nowTitleID == vo->id;
        m_GoGainState->SetActive(false);
        m_BtnClose->GetGameObject().SetActive(worn);
        m_GoIsUsing->SetActive(worn);
        m_BtnUse->GetGameObject().SetActive(!worn);
    } else {
        m_GoGainState->SetActive(true);
        m_BtnClose->GetGameObject().SetActive(false);
        m_BtnUse->GetGameObject().SetActive(false);
        m_GoIsUsing->SetActive(false);
    }

    m_TxtTitle->GetGameObject().SetActive(data.type == 1);
    // Copies the text the name received from SetMarkup above, so it has to follow that call.
    m_TxtTitle->text = m_TxtName->text;
    m_TImage->GetGameObject().SetActive(data.type == 2);
    m_ImgState->sprite = screen_parts::Sprite("title_ui", "c" + data.timeDescrip);
    if (data.type == 2) {
        m_TImage->sprite = screen_parts::Sprite("titlepics_ui", data.resourceID);
        m_TImage->GetTransform().SetLocalScale(glm::vec3(0.7f));
    }

    const std::vector<AttributeEntry> entries = ParseAttribute(data.attribute);
    if (entries.empty()) {
        // Both lines are hidden explicitly, since an earlier draw of this cell may have left them
        // visible.
        m_TxtAtt0->GetGameObject().SetActive(false);
        m_TxtAtt1->GetGameObject().SetActive(false);
        return;
    }
    ShowAttribute(*m_TxtAtt0, entries[0]);
    if (entries.size() >= 2)
        ShowAttribute(*m_TxtAtt1, entries[1]);
    else
        m_TxtAtt1->GetGameObject().SetActive(false);
}
