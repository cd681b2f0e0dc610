#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "core/constants/Delegate.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Image;
class Toggle;
class ToggleGroup;
}  // namespace host

class NewActivityItemView;
class NewActivityNoticeItemView;
struct ActivityVO;

// The first tab of the activity hall: today's point-giving activities as rows, the timed ones
// again in the open-time list, and five filters by kind.
class NewActivityView : public DeclaredView<NewActivityView> {
public:
    static constexpr const char* kAssetName = "New_Activity_View";
    static constexpr const char* kPath = "UI/QOVActivity/New_Activity_View";

    host::Image* ItemPrefab = nullptr;
    host::Image* ItemParent = nullptr;
    host::Image* NoticeItemPrefab = nullptr;
    host::Image* NoticeParent = nullptr;
    host::ToggleGroup* TGroup = nullptr;
    std::array<host::Toggle*, 5> Toggles{};

    static auto Widgets() {
        using V = NewActivityView;
        return std::array{
            Widget<&V::ItemPrefab>("ItemPrefab"),
            Widget<&V::ItemParent>("ItemScroll/Viewport/Content"),
            Widget<&V::NoticeItemPrefab>("NoticeItemPrefab"),
            Widget<&V::NoticeParent>("NoticeItemScroll/Viewport/Content"),
            Widget<&V::TGroup>("TGroup"),
        };
    }

    BoolIntDelegate actPassLastTime;
    BoolIntDelegate actInOpenTime;
    std::function<void(std::int32_t)> actionGoTo;
    std::function<void(std::int32_t)> actionTakeReward;
    std::function<void(std::int32_t)> actionOpenDetail;

    // Binds the toggles and hides the templates; once.
    void Prepare();
    void UpdateItem(ActivityVO& vo);
    void UpdateNoticeItem(ActivityVO& vo);
    // Orders the rows, then the notice rows, by the given order of their records.
    void SortItems(const std::vector<ActivityVO*>& order);
    void SortNoticeItems(const std::vector<ActivityVO*>& order);
    // Shows the rows whose kinds hold the digit, hides the others.
    void Filter(std::int32_t classification);

    const std::map<std::int32_t, NewActivityItemView*>& Items() const { return items_; }
    const std::map<std::int32_t, NewActivityNoticeItemView*>& NoticeItems() const { return notices_; }

private:
    bool prepared_ = false;
    std::map<std::int32_t, NewActivityItemView*> items_;
    std::map<std::int32_t, NewActivityNoticeItemView*> notices_;
};
