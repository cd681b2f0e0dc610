/*
 * Fills one guild's block and places each mark just left of its name. At finds or adds the
 * component and binds its widgets by name; Fill then writes the texts and moves the marks, which
 * depends on the width of the new texts.
 */
#include "features/guildwar/war/final/GangWarsFinalTimeInfo.h"

#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "hud/activity/PanelWidgets.h"

namespace {

// Beside a name: its x less half its width and a gap; at the name's own x when it is empty.
void MoveBeside(const host::Handle<host::Image>& mark, const host::Handle<host::Text>& name) {
    if (!mark || !name) return;
    float x = name->GetGameObject().GetTransform().LocalPosition().x;
    // Half the width reaches the left edge of a text centred on its x, and 20 more leaves the gap:
    // x 100 and width 80 give 100 - 60 = 40. Starting from the name's x, not the mark's, keeps
    // repeated fills from drifting.
    if (!name->text.empty()) x -= 0.5F * name->PreferredWidth() + 20.0F;
    host::Transform& moved = mark->GetGameObject().GetTransform();
    glm::vec3 at = moved.LocalPosition();
    at.x = x;
    moved.SetLocalPosition(at);
}

}  // namespace

void GangWarsFinalTimeInfo::Bind() {
    using namespace panel_widgets;
    host::GameObject& root = GetGameObject();
    img_icon = WidgetAt<host::Image>(root, "img_icon");
    img_positionIcon = WidgetAt<host::Image>(root, "img_positionIcon");
    txt_selfName = WidgetAt<host::Text>(root, "txt_selfName");
    txt_positionName = WidgetAt<host::Text>(root, "txt_positionName");
    txt_num = WidgetAt<host::Text>(root, "txt_num");
}

GangWarsFinalTimeInfo& GangWarsFinalTimeInfo::At(host::GameObject& root, const std::string& path) {
    auto& block = panel_widgets::ObjectAt(root, path).GetOrAddComponent<GangWarsFinalTimeInfo>();
    block.Bind();
    return block;
}

void GangWarsFinalTimeInfo::Fill(const std::string& guild, const std::string& leader,
                                 const std::string& count, std::int32_t colour) {
    if (img_icon)
        img_icon->sprite = host::Sprite{.atlas = kAtlas, .name = colour == 1 ? "small_blue" : "small_red"};
    panel_widgets::SetText(txt_selfName, guild);
    // The move comes after SetText because it reads the name's new text and width.
    MoveBeside(img_icon, txt_selfName);
    panel_widgets::SetText(txt_positionName, leader);
    MoveBeside(img_positionIcon, txt_positionName);
    panel_widgets::SetText(txt_num, count);
}
