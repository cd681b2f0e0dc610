#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "features/circle/photo/template/Bfs.h"

// One field of a photo template record: its value and whether it was ever written, which decides
// whether the field goes to the bytes at all (an absent field is its presence byte 0 alone).
template <class T>
class TemplateField {
public:
    const T& Get() const { return value_; }
    bool Has() const { return has_; }
    void Set(T value) {
        value_ = std::move(value);
        has_ = true;
    }

    void Write(Bfs& bfs) const {
        bfs.WriteBool(has_);
        if (has_) WriteValue(bfs, value_);
    }
    void Read(Bfs& bfs) {
        if (bfs.ReadBool()) Set(ReadValue(bfs));
    }

    friend bool operator==(const TemplateField&, const TemplateField&) = default;

private:
    static void WriteValue(Bfs& bfs, bool v) { bfs.WriteBool(v); }
    static void WriteValue(Bfs& bfs, std::int32_t v) { bfs.WriteInt32(v); }
    static void WriteValue(Bfs& bfs, float v) { bfs.WriteFloat(v); }
    static void WriteValue(Bfs& bfs, const std::string& v) { bfs.WriteString(v); }
    static T ReadValue(Bfs& bfs) {
        if constexpr (std::is_same_v<T, bool>) return bfs.ReadBool();
        if constexpr (std::is_same_v<T, std::int32_t>) return bfs.ReadInt32();
        if constexpr (std::is_same_v<T, float>) return bfs.ReadFloat();
        if constexpr (std::is_same_v<T, std::string>) return bfs.ReadString();
    }

    T value_{};
    bool has_ = false;
};

// The accessors of one field named as the template's field: `Name()` reads, `SetName(v)` writes
// and marks it present, `has_Name()` tells whether it was written.
#define PHOTO_TEMPLATE_FIELD(type, name)                           \
public:                                                            \
    const type& name() const { return m_##name.Get(); }            \
    void Set##name(type value) { m_##name.Set(std::move(value)); } \
    bool has_##name() const { return m_##name.Has(); }             \
                                                                   \
private:                                                           \
    TemplateField<type> m_##name;
