#include "core/model/DataModelManager.h"

#include <algorithm>
#include <cstddef>

#include "base/singleton/ProcessLifetime.h"
#include "base/singleton/TestReset.h"
#include "host/log/Log.h"

namespace {

// Built on first use, so objects constructed during static initialisation can register, and never
// destroyed, so objects destroyed at exit can still unregister.
std::vector<IDataModel*>& targets() {
    static ProcessLifetime<std::vector<IDataModel*>> list;
    return list.get();
}

std::vector<IDataUpdater*>& updaters() {
    static ProcessLifetime<std::vector<IDataUpdater*>> list;
    return list.get();
}

template <class T>
void appendOnce(std::vector<T*>& list, T* item) {
    if (item == nullptr) return;
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void removeItem(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

IDataModel::~IDataModel() { DataModelManager::UnregisterDataModel(this); }

IDataUpdater::~IDataUpdater() { DataModelManager::UnregisterDataUpdater(this); }

void DataModelManager::RegisterDataModel(IDataModel* target) { appendOnce(targets(), target); }

void DataModelManager::UnregisterDataModel(IDataModel* target) { removeItem(targets(), target); }

void DataModelManager::RegisterDataUpdater(IDataUpdater* updater) { appendOnce(updaters(), updater); }

void DataModelManager::UnregisterDataUpdater(IDataUpdater* updater) { removeItem(updaters(), updater); }

void DataModelManager::UpdateCaller() {
    std::vector<IDataUpdater*>& list = updaters();
    // The count is read once: an updater registered during the walk waits for the next frame. The
    // index is checked again because an updater may destroy another one.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        if (IDataUpdater* updater = list[i]) updater->Update();
    }
}

void DataModelManager::ResetDataModel() {
#ifndef NDEBUG
    host::Log::Info("Reset DataModel");
#endif
    std::vector<IDataModel*>& list = targets();
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->Reset();
}

const std::vector<IDataModel*>& DataModelManager::DataModels() { return targets(); }

const std::vector<IDataUpdater*>& DataModelManager::DataUpdaters() { return updaters(); }

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kDataModelManagerResetFiled = TestReset::File(&DataModelManager::ResetForTests);

void DataModelManager::ResetForTests() {
    targets().clear();
    updaters().clear();
}
