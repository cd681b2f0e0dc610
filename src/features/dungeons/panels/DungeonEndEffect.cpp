/*
 * Loads one effect prefab for a result screen and keeps the single copy, hidden, until the screen
 * wants it. Of finds or makes the child that holds the component, Load fills effect_ from an
 * asynchronous callback, and Show only switches the held copy on. effect_ is the one piece of
 * state: while it is empty, both Load and Show lead to a new request.
 */
#include "features/dungeons/panels/DungeonEndEffect.h"

#include <exception>
#include <memory>
#include <string>

#include "assets/AssetBundleManager.h"
#include "assets/ResourcesMgr.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "util/sceneobject/SceneObjectUtility.h"

DungeonEndEffect& DungeonEndEffect::Of(host::GameObject& screen) {
    host::GameObject* parent = screen.FindChild(kParent);
    if (!parent) {
        parent = &host::GameObject::Create(kParent, &screen);
        parent->AddComponent<host::RectTransform>();
    }
    return parent->GetOrAddComponent<DungeonEndEffect>();
}

void DungeonEndEffect::Load() {
    if (effect_) return;
    // The callback can run after the screen has gone, so it holds a handle and not a bare this.
    const host::Handle<DungeonEndEffect> self(this);
    ResourcesMgr::getInstance().loadEffectAsync(kFolder, kName, [self](AssetObject loaded) {
        DungeonEndEffect* holder = self.Get();
        // Load does not mark a request as pending, so two may be under way; the second to arrive
        // finds effect_ set and stops.
        if (!loaded || !holder || holder->effect_) return;
        std::shared_ptr<const host::Template> effect;
        try {
            effect = host::Template::Parse(loaded->text);
        } catch (const std::exception&) {
            // An unreadable template leaves effect_ empty, so a later Show asks again.
            return;
        }
        host::GameObject& made = effect->Instantiate(&holder->GetGameObject());
        made.GetTransform().SetLocalPosition({0, 0, 0});
        if (made.ChildCount() > 0) made.GetChild(0).GetTransform().SetLocalPosition({0, 0, 0});
        ScriptExtension::SetLayerIncludeChildren(made, kLayer);
        // Hidden before it is stored, so that Show is what first makes it visible.
        made.SetActive(false);
        holder->effect_ = &made;
        AssetBundleManager::UnloadAssetBundle(kBundle, false);
    });
}

void DungeonEndEffect::Show() {
    const host::GameObject* screen = GetGameObject().Parent();
    const std::string where =
        std::string(kName) + " under " + (screen ? screen->Name() : std::string(kParent));
    host::GameObject* made = effect_.Get();
    if (!made) {
        host::UserLines::Say("on screen: the end effect " + where +
                             " has not arrived; it is asked for again");
        Load();
        return;
    }
    made->SetActive(true);
    host::UserLines::Say("on screen: the end effect " + where);
}
