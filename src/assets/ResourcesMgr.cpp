#include "assets/ResourcesMgr.h"

#include "base/log/DebugUtil.h"
#include "core/data/StaticDataManager.h"

namespace {
ResourcesMgr*& TheManager() {
    static ResourcesMgr* manager = nullptr;
    return manager;
}
}  // namespace

ResourcesMgr& ResourcesMgr::getInstance() {
    if (!TheManager()) TheManager() = new ResourcesMgr;  // kept for the process
    return *TheManager();
}

void ResourcesMgr::ResetForTests() {
    delete TheManager();
    TheManager() = nullptr;
}

void ResourcesMgr::initResourcePoMap() {
    if (!resourcePos.empty()) return;
    for (const ResourcePo& record : StaticDataManager::Instance().GetStaticData<ResourcePo>())
        resourcePos[record.id] = record;
}

const ResourcePo* ResourcesMgr::getResourcePo(std::int32_t key) const {
    auto it = resourcePos.find(key);
    if (it != resourcePos.end()) return &it->second;
    DebugUtil::log("ResourcesMgr.getResourcePo:资源未找到；资源ID：" + std::to_string(key), 2);
    return nullptr;
}
