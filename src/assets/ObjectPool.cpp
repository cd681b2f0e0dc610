/*
 * Keeps inactive copies of templates under one container object and hands them out by name. Start
 * has to run first: it makes the container and one list per template, at the template's own index.
 * PoolObject then files an object in its list, and GetObjectForType takes the oldest live one out.
 */
#include "assets/ObjectPool.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"

void ObjectPool::Start() {
    container_ = &host::GameObject::Create("ObjectPool");
    pooledObjects.assign(objectTemplates.size(), {});
    for (std::size_t i = 0; i < objectTemplates.size(); ++i) {
        if (!objectTemplates[i]) continue;
        // With amounts {3} and the default 5, the first template gets 3 copies and the second 5.
        const std::int32_t amount = i < amountToBuffer.size() ? amountToBuffer[i] : defaultBufferAmount;
        for (std::int32_t n = 0; n < amount; ++n) {
            host::GameObject& copy = objectTemplates[i]->Instantiate(nullptr);
            host::Template::StripClone(copy);
            PoolObject(&copy);
        }
    }
}

// An object that matches no template keeps its parent and active state; of two templates with one
// name, the first gets it.
void ObjectPool::PoolObject(host::GameObject* obj) {
    if (!obj || !container_) return;
    for (std::size_t i = 0; i < objectTemplates.size(); ++i) {
        if (!objectTemplates[i] || objectTemplates[i]->Name() != obj->Name()) continue;
        obj->SetActive(false);
        obj->SetParent(&*container_, false);
        pooledObjects[i].emplace_back(obj);
        return;
    }
}

host::GameObject* ObjectPool::GetObjectForType(const std::string& objectType, bool onlyPooled) {
    for (std::size_t i = 0; i < objectTemplates.size(); ++i) {
        if (!objectTemplates[i] || objectTemplates[i]->Name() != objectType) continue;
        auto& pooled = pooledObjects[i];
        while (!pooled.empty()) {
            host::Handle<host::GameObject> first = pooled.front();
            pooled.erase(pooled.begin());
            if (!first) continue;  // destroyed while pooled
            first->SetParent(nullptr, false);
            first->SetActive(true);
            return &*first;
        }
        if (onlyPooled) return nullptr;
        return &objectTemplates[i]->Instantiate(nullptr);
    }
    return nullptr;
}

std::size_t ObjectPool::PooledCount(std::size_t templateIndex) const {
    // Objects destroyed while pooled still count until GetObjectForType drops them.
    return templateIndex < pooledObjects.size() ? pooledObjects[templateIndex].size() : 0;
}
