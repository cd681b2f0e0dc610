#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

// A record shown by a list cell: shared with the caller's list (cells refer to the records, they do
// not copy them) and typed at run time, so that one list class serves records of any type.
class ListRecord {
public:
    ListRecord() = default;
    ListRecord(std::nullptr_t) {}
    template <class T>
    ListRecord(std::shared_ptr<T> record)
        : record_(std::move(record)), type_(record_ ? &typeid(T) : nullptr) {}

    bool IsNone() const { return !record_; }
    explicit operator bool() const { return !IsNone(); }

    // The record as a T; nullptr for none; std::bad_cast for a record of another type.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!record_) return nullptr;
        if (*type_ != typeid(T)) throw std::bad_cast();
        return std::static_pointer_cast<T>(record_);
    }

    // The record as a T; nullptr for none and for a record of another type, for a cell that may be
    // handed records of several types and draws only its own.
    template <class T>
    std::shared_ptr<T> If() const {
        if (!record_ || *type_ != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(record_);
    }

    // The same record object (identity, not equal contents).
    bool operator==(const ListRecord& other) const { return record_ == other.record_; }

private:
    std::shared_ptr<void> record_;
    const std::type_info* type_ = nullptr;
};

// The bound list of a recycling list: owned by the caller, who may change it and then refresh.
using ListRecords = std::vector<ListRecord>;

template <class T>
std::shared_ptr<ListRecords> MakeListRecords(const std::vector<std::shared_ptr<T>>& records) {
    auto list = std::make_shared<ListRecords>();
    list->reserve(records.size());
    for (const auto& record : records) list->emplace_back(record);
    return list;
}
