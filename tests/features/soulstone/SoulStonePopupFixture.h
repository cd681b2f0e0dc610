/*
 * Runs the soul-stone popups on a hand-stepped clock and records what they ask of other windows.
 * Set-up points the resource loader at the fixture templates, builds the screen root and registers
 * a mediator that appends what it hears to a list. A test seeds the bag, sends a notification or
 * works a control, steps frames, then reads that list back by name.
 */
#pragma once

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/soulstone/SoulStoneFixture.h"
#include "host/mvc/Mediator.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/UIRoot.h"

namespace soulstone_test {

// The soul-stone model's facade with the screen root and the fixture templates, for the popups
// that load their own screens; an ear for what the popups ask of other windows.
class SoulStonePopupTest : public SoulStoneTest {
protected:
    struct Heard {
        std::string name;
        std::any body;
    };

    void SetUp() override {
        SoulStoneTest::SetUp();
        host::Resources::ResetForTests();
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        UIRoot::Build();
        capture->RegisterMediator(std::make_unique<Ear>(*this));
        Frame();
    }
    void TearDown() override {
        SoulStoneTest::TearDown();
        host::Resources::ResetForTests();
    }

    // The clock moves before the engine steps, so the step sees the new time; 15 frames make half
    // a second.
    void Frame() {
        clock_.Advance(1.0 / 30);
        engine_.Step();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Say(const std::string& name, std::any body = {}) {
        capture->SendNotification(name, std::move(body));
    }
    // A null button fails the test but returns from this helper alone; the test body runs on.
    static void Click(host::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    static void Flip(host::Toggle* toggle, bool on) {
        ASSERT_NE(toggle, nullptr);
        toggle->SetIsOn(on);
    }
    int Count(const std::string& name) const {
        int count = 0;
        for (const Heard& h : heard) count += h.name == name;
        return count;
    }
    // Searches from the newest backwards. Null means either that the name was not heard or that
    // its body is not exactly a T. The pointer leads into the list, so read it before more
    // notifications arrive.
    template <class T>
    const T* Last(const std::string& name) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->name == name) return std::any_cast<T>(&it->body);
        return nullptr;
    }
    // An item of the bag at an index, its kind copied from the table as the item decoder does.
    ItemVOPtr Bag(std::int32_t index, std::int32_t itemId, std::int32_t num = 1,
                  std::vector<std::int32_t> affixes = {}) {
        auto item = Stone(index, itemId, {}, std::move(affixes));
        item->num = num;
        if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId)) {
            item->type = row->type;
            item->subType = row->subType;
        }
        Hold(item);
        return item;
    }

    std::vector<Heard> heard;

private:
    class Ear : public host::Mediator {
    public:
        explicit Ear(SoulStonePopupTest& owner) : host::Mediator("PopupEar"), owner_(owner) {}
        std::vector<std::string> ListNotificationInterests() const override {
            // Count and Last can find just these names; a test for another notification must add
            // it here.
            return {N::SHOW_GET_WAY_VIEW, N::ELFVIEW_OPEN, N::OPEN_SOULSTONE_POKEDEX};
        }
        void HandleNotification(const host::Notification& n) override {
            owner_.heard.push_back({n.Name(), n.Body()});
        }

    private:
        SoulStonePopupTest& owner_;
    };
};

}  // namespace soulstone_test
