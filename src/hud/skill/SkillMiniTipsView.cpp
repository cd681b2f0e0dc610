/*
 * Fills the three text children of a skill tip. They are looked up once, and a child that is
 * missing simply leaves its text unset.
 */
#include "hud/skill/SkillMiniTipsView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"

namespace {

host::Handle<host::Text> TextAt(const host::GameObject& tip, std::string_view path) {
    host::GameObject* child = tip.FindChild(path);
    return host::Handle<host::Text>(child ? child->GetComponent<host::Text>() : nullptr);
}

}  // namespace

void SkillMiniTipsView::Start() { FindParts(); }

void SkillMiniTipsView::FindParts() {
    if (found_) return;
    found_ = true;
    txtName = TextAt(GetGameObject(), "TxtName");
    txtCD = TextAt(GetGameObject(), "TxtCD");
    txtDes = TextAt(GetGameObject(), "TxtDes");
}

void SkillMiniTipsView::showView(const std::string& name, const std::string& cd, const std::string& des) {
    // The tip can be filled before Start has run, so the lookup is made here as well; found_ makes
    // the later one return at once.
    FindParts();
    if (host::Text* text = txtName.Get()) text->text = name;
    if (host::Text* text = txtCD.Get()) text->text = cd;
    if (host::Text* text = txtDes.Get()) text->text = des;
}
