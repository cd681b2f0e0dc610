#pragma once

#include <memory>
#include <string>
#include <utility>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class BulletWordsProxy;
class BulletWordsView;

// Opens the bullet-comment bar, takes the extension panel's picks into its input within the
// length limit, and sends the input as a bullet comment.
class BulletWordsMediator : public host::TableMediator<BulletWordsMediator> {
public:
    static constexpr const char* NAME = "BulletWordsMediator";
    static constexpr const char* kPath = "UI/BulletWords/BulletWordsView";
    // The longest comment, in characters: half its GB2312 bytes, rounded up.
    static constexpr std::size_t MAX_NUM = 60;
    // The extension panel's source number for this bar.
    static constexpr std::int32_t kMarryUi = 9;

    BulletWordsMediator();
    ~BulletWordsMediator() override;
    static host::InterestTable<BulletWordsMediator> Interests();

    BulletWordsView* view() const { return view_.Get(); }
    // Whether the text measures at most MAX_NUM; otherwise the tip tells the limit. A text GB2312
    // cannot hold measures by its UTF-8 bytes, so it is never let through longer than the limit.
    static bool Acceptable(const std::string& text);
    void send();

private:
    void OnShow();
    void OnClose();
    void OnPick(const std::pair<std::int32_t, std::string>& pick);
    void Bind(BulletWordsView& view);
    void Append(const std::string& piece);

    host::Handle<BulletWordsView> view_;
    std::shared_ptr<BulletWordsMediator*> self_;
};
