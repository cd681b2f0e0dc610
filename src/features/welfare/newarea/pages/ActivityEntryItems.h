#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/scene/Object.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

class NewAreaActivitySVO;
class NewAreaProxy;
struct ItemDataPo;
namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// One entry of an entry-list page: its rewards, its title and the subtitle of its member's fixed
// row, and by the entry's kept state its taken mark, its take button or what it still lacks. The
// take sends the entry's key on the member's event record.
class ActivityEntryItem : public DeclaredCell<ActivityEntryItem, DynamicInfinityItem> {
public:
    host::Text* titleText = nullptr;
    host::Text* txtDes = nullptr;
    host::GameObject* iconFather = nullptr;
    host::Text* weiDaDao = nullptr;
    host::Button* lingQuBtn = nullptr;
    // Fund and consumption cells only.
    host::Text* txtProgress = nullptr;
    std::vector<host::Handle<host::GameObject>> listIcon;

    static auto Widgets() {
        return std::array{
            Widget<&ActivityEntryItem::titleText>("titleText"),
            Widget<&ActivityEntryItem::txtDes>("txtDes"),
            ObjectAt<&ActivityEntryItem::iconFather>("iconFather"),
            Widget<&ActivityEntryItem::weiDaDao>("weiDaDao"),
            Widget<&ActivityEntryItem::lingQuBtn>("lingQuBtn"),
        };
    }
    void OnTake();

protected:
    void Start() override { Bind(); }
    // The progress line of the cells that have one.
    void OnBound() override;
    void OnRenderer() override;

    // The member's fixed row whose subtitle every cell shows (none for 0 in the table).
    virtual std::int32_t SubtitleRow() const = 0;
    virtual std::int32_t State(const NewAreaProxy& proxy, std::size_t index) const = 0;
    virtual const NewAreaActivitySVO* Record(const NewAreaProxy& proxy) const = 0;
    virtual const std::string& Key(const ItemDataPo& entry) const = 0;
    // What state 0 shows.
    virtual void DrawNotReached(const NewAreaProxy& proxy, const ItemDataPo& entry) = 0;
    virtual bool HasProgress() const { return true; }

    // Piece i of the fixed row's `par1`, the threshold a state-0 entry shows.
    std::string Threshold(std::size_t index) const;
};

class ActivityFundItem : public ActivityEntryItem {
public:
    static constexpr const char* kType = "ActivityFundItem";

protected:
    std::int32_t SubtitleRow() const override { return 14; }
    std::int32_t State(const NewAreaProxy& proxy, std::size_t index) const override;
    const NewAreaActivitySVO* Record(const NewAreaProxy& proxy) const override;
    const std::string& Key(const ItemDataPo& entry) const override;
    void DrawNotReached(const NewAreaProxy& proxy, const ItemDataPo& entry) override;
};

class ActivityConsumeItem : public ActivityEntryItem {
public:
    static constexpr const char* kType = "ActivityConsumeItem";

protected:
    std::int32_t SubtitleRow() const override { return 12; }
    std::int32_t State(const NewAreaProxy& proxy, std::size_t index) const override;
    const NewAreaActivitySVO* Record(const NewAreaProxy& proxy) const override;
    const std::string& Key(const ItemDataPo& entry) const override;
    void DrawNotReached(const NewAreaProxy& proxy, const ItemDataPo& entry) override;
};

class ActivityFunctionalItem : public ActivityEntryItem {
public:
    static constexpr const char* kType = "ActivityFunctionalItem";

protected:
    std::int32_t SubtitleRow() const override { return 13; }
    std::int32_t State(const NewAreaProxy& proxy, std::size_t index) const override;
    const NewAreaActivitySVO* Record(const NewAreaProxy& proxy) const override;
    const std::string& Key(const ItemDataPo& entry) const override;
    void DrawNotReached(const NewAreaProxy& proxy, const ItemDataPo& entry) override;
    bool HasProgress() const override { return false; }
};
