/*
 * Searches the labels of the loaded scenes for forged tags that would be drawn as markup, and
 * remembers what it has told, so that calling it every frame does not repeat a line.
 */
#include "MarkupAudit.h"

#include <iostream>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/widgets/Graphic.h"

MarkupAudit::MarkupAudit(std::vector<std::string> forged) : forged_(std::move(forged)) {}

std::vector<std::string> MarkupAudit::RealmForgedTags() {
    // The last tag is left open: the search is for a substring, so it matches whatever follows.
    return {"<color=red>", "<size=80>", "<quad name=../x"};
}

void MarkupAudit::Check() {
    host::Engine* engine = host::Engine::Current();
    if (!engine) return;
    for (host::Scene* scene : engine->Scenes().AllScenes()) {
        for (host::GameObject* root : scene->GetRootGameObjects()) {
            for (host::Text* label : root->GetComponentsInChildren<host::Text>()) {
                if (!label->RendersMarkup()) continue;
                bool forged = false;
                for (const std::string& tag : forged_)
                    forged = forged || label->text.find(tag) != std::string::npos;
                if (!forged) continue;
                const std::string path = label->GetGameObject().Path();
                // Path and text together are the key, so a label that takes on another forged text
                // is told again.
                if (!reported_.insert(path + "\n" + label->text).second) continue;
                std::cerr << "client: markup rendered at " << path << ": " << label->ShownText() << std::endl;
            }
        }
    }
}
