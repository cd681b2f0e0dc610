#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class Template;
}  // namespace host

// A marker a pooled object may carry; no behaviour.
class PoolObject : public host::Component {
public:
    std::string poolName;
    bool isPooled = false;
};

// Copies of a list of templates kept for reuse; an object belongs to the template whose name it
// bears. A missing template gives nothing or leaves the object unpooled. Main thread only.
class ObjectPool {
public:
    std::vector<std::shared_ptr<const host::Template>> objectTemplates;
    std::vector<std::int32_t> amountToBuffer;
    std::int32_t defaultBufferAmount = 5;

    // Makes the container "ObjectPool" and the buffered copies of every template.
    void Start();
    void PoolObject(host::GameObject* obj);
    host::GameObject* GetObjectForType(const std::string& objectType, bool onlyPooled);

    host::GameObject* containerObject() const { return container_ ? &*container_ : nullptr; }
    std::size_t PooledCount(std::size_t templateIndex) const;

private:
    std::vector<std::vector<host::Handle<host::GameObject>>> pooledObjects;
    host::Handle<host::GameObject> container_;
};
