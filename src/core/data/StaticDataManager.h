#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/data/DataFields.h"
#include "core/data/XMLUtils.h"
#include "core/model/IDataModel.h"
#include "host/scene/Component.h"
#include "host/scene/Task.h"

namespace host {
class Bundle;
}

// The static-data tables: every XML text of "config_bundle_normal.bundle" is read into memory at
// start-up; a table is parsed on its first use, on the main thread, and kept for the life of the
// process. Lookups by id find the first record in table order through an index by id.
//
// A table's list is shared: every caller gets the same list, and a change one caller makes to it
// (sorting in place, say) is seen by every later caller, lookups by id included.
class StaticDataManager : public host::Component, public IDataModel {
public:
    static constexpr const char* kNormalBundle = "config_bundle_normal.bundle";
    static constexpr const char* kSceneDeployBundle = "config_bundle_scenedeploy.bundle";

    // The manager on the kept scene object "StaticDataManager", made on first use (and again when
    // that object has been destroyed). Main thread only, like its object.
    static StaticDataManager& Instance();

    // The start-up load, once: makes both bundles resident, reads every table text of the normal
    // bundle in a frame-driven step, then runs the callback on the main thread at the frame after
    // that step (posted through the engine; dropped when the manager is gone by then). Does
    // nothing once it has been asked for.
    void LoadAllStaticDataAsync(std::function<void()> onStaticDataLoadedCallback);

    // The whole table, parsed on first use. A table whose text cannot be found is empty (and logged,
    // and not cached, so a later call looks again). Throws StaticDataError when its text is not a
    // readable document.
    template <StaticDataRecord T>
    std::vector<T>& GetStaticData();
    // The first record with that id, after running its Load again; nullptr when there is none.
    template <IdentifiedRecord T>
    T* GetStaticData(std::int32_t id);
    template <IdentifiedRecord T>
    bool HasStaticData(std::int32_t id);
    template <StaticDataRecord T>
    bool IsCached() const {
        return cachedStaticDataHT.count(ClassNameOf<T>()) != 0;
    }

    // Empties the parsed tables, on a low-end device only; nothing here rates a device low-end.
    void ClearCache();
    // Static data survives logout and role changes.
    void Reset() override {}

    // Table name to text, from the start-up reading step until the table is parsed.
    const std::unordered_map<std::string, std::string>& AllStaticDataTxt() const {
        return allStaticDataTxtDic;
    }
    // True once the start-up load has read the texts and handed its callback to the engine.
    bool StartupTextsRead() const { return startupTextsRead_; }

    // Destroys the manager's object at once (tests that need a fresh manager).
    static void ResetForTests();
    // Tests that hand a table its records in place of a table text; a later call replaces them,
    // and the reset forgets them.
    template <StaticDataRecord T>
    void UseRowsForTests(std::vector<T> rows);

    // The cache key of a record type: its class name, "NewMonsterPo".
    template <StaticDataRecord T>
    static std::string ClassNameOf() {
        return std::string(T::Mapping.MappingTable) + "Po";
    }

    // Whether the device is rated low-end (only then does ClearCache clear).
    static bool IsLowEndDevice() { return false; }

private:
    struct TableBase {
        virtual ~TableBase() = default;
    };
    template <class T>
    struct Table : TableBase {
        std::vector<T> records;
        // Per id, where its records were when the list was indexed: the first one, and how many
        // more there are in `later`. A caller may reorder the shared list in place, so a probe
        // checks that those places still hold the id (they then are all its records, and the
        // first of them answers); when not, the list is indexed again.
        struct Places {
            std::uint32_t first;
            std::uint32_t laterFrom;
            std::uint32_t laterCount;
        };
        std::unordered_map<std::int32_t, Places> placesById;
        std::vector<std::uint32_t> later;
        std::size_t indexedSize = 0;
        void Index();
        // The position of the first record of the id in the list as it is now; -1 for none, -2
        // when the index no longer describes the list.
        std::ptrdiff_t Probe(std::int32_t id) const;
        T* Find(std::int32_t id);
    };
    // Where the current manager's table of T is: a lookup then costs no name hashing.
    template <class T>
    struct Slot {
        static inline Table<T>* table = nullptr;
        static inline std::uint64_t generation = 0;
    };

    template <StaticDataRecord T>
    Table<T>* GetTable();
    // The text of a table, read again out of the resident bundle; false when there is none.
    bool GetXMLText(const std::string& tableName, std::string& text) const;
    host::Task LoadAllConfigText(host::Bundle* bundle);
    static void LogMissing(const std::string& tableName);
    // Type slots of tables that were dropped or replaced must not match any more.
    void ForgetSlots();

    std::unordered_map<std::string, std::unique_ptr<TableBase>> cachedStaticDataHT;
    std::unordered_map<std::string, std::string> allStaticDataTxtDic;
    std::function<void()> onStaticDataLoadedCallback;
    std::uint64_t generation_;
    bool startupRequested_ = false;
    bool startupTextsRead_ = false;
};

template <class T>
void StaticDataManager::Table<T>::Index() {
    placesById.clear();
    placesById.reserve(records.size());
    later.clear();
    std::unordered_map<std::int32_t, std::vector<std::uint32_t>> repeats;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto position = static_cast<std::uint32_t>(i);
        auto [it, fresh] = placesById.try_emplace(records[i].id, Places{position, 0, 0});
        if (!fresh) repeats[records[i].id].push_back(position);
    }
    for (auto& [id, positions] : repeats) {
        Places& places = placesById.find(id)->second;
        places.laterFrom = static_cast<std::uint32_t>(later.size());
        places.laterCount = static_cast<std::uint32_t>(positions.size());
        later.insert(later.end(), positions.begin(), positions.end());
    }
    indexedSize = records.size();
}

template <class T>
std::ptrdiff_t StaticDataManager::Table<T>::Probe(std::int32_t id) const {
    if (indexedSize != records.size()) return -2;
    auto it = placesById.find(id);
    if (it == placesById.end()) return -1;
    const Places& places = it->second;
    if (records[places.first].id != id) return -2;
    std::uint32_t first = places.first;
    // An id of several records: the list keeps as many of them as were indexed, so when every
    // indexed place still holds the id, those places are all of them, in whatever order.
    for (std::uint32_t i = 0; i < places.laterCount; ++i) {
        const std::uint32_t position = later[places.laterFrom + i];
        if (records[position].id != id) return -2;
        if (position < first) first = position;
    }
    return static_cast<std::ptrdiff_t>(first);
}

template <class T>
T* StaticDataManager::Table<T>::Find(std::int32_t id) {
    std::ptrdiff_t at = Probe(id);
    if (at == -2) {
        Index();
        at = Probe(id);
    }
    return at >= 0 ? &records[static_cast<std::size_t>(at)] : nullptr;
}

template <StaticDataRecord T>
StaticDataManager::Table<T>* StaticDataManager::GetTable() {
    if (Slot<T>::table && Slot<T>::generation == generation_) return Slot<T>::table;
    const std::string className = ClassNameOf<T>();
    auto cached = cachedStaticDataHT.find(className);
    if (cached == cachedStaticDataHT.end()) {
        const std::string tableName(T::Mapping.MappingTable);
        std::string text;
        if (!GetXMLText(tableName, text)) {
            LogMissing(tableName);
            return nullptr;
        }
        allStaticDataTxtDic[tableName] = std::move(text);
        // The text leaves the text table before the parse: a document that fails is read again
        // from the bundle by the next lookup.
        auto entry = allStaticDataTxtDic.extract(tableName);
        auto table = std::make_unique<Table<T>>();
        table->records = XMLUtils::RapidParse<T>(std::move(entry.mapped()), "RECORDS");
        if constexpr (requires(T & record) { record.Load(); }) {
            for (T& record : table->records) record.Load();
        }
        if constexpr (IdentifiedRecord<T>) table->Index();
        cached = cachedStaticDataHT.emplace(className, std::move(table)).first;
    }
    auto* table = dynamic_cast<Table<T>*>(cached->second.get());
    Slot<T>::table = table;
    Slot<T>::generation = generation_;
    return table;
}

template <StaticDataRecord T>
void StaticDataManager::UseRowsForTests(std::vector<T> rows) {
    auto table = std::make_unique<Table<T>>();
    table->records = std::move(rows);
    if constexpr (IdentifiedRecord<T>) table->Index();
    cachedStaticDataHT[ClassNameOf<T>()] = std::move(table);
    ForgetSlots();
}

template <StaticDataRecord T>
std::vector<T>& StaticDataManager::GetStaticData() {
    if (Table<T>* table = GetTable<T>()) return table->records;
    static std::vector<T> none;
    none.clear();
    return none;
}

template <IdentifiedRecord T>
T* StaticDataManager::GetStaticData(std::int32_t id) {
    Table<T>* table = GetTable<T>();
    if (!table) return nullptr;
    T* record = table->Find(id);
    if constexpr (requires(T & r) { r.Load(); }) {
        if (record) record->Load();
    }
    return record;
}

template <IdentifiedRecord T>
bool StaticDataManager::HasStaticData(std::int32_t id) {
    Table<T>* table = GetTable<T>();
    return table && table->Find(id) != nullptr;
}
