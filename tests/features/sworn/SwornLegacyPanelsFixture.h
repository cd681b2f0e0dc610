/*
 * Lets the tests drive the older panels one at a time on top of the sworn screens' fixture. SetUp
 * adds a text to the localisation, binds six notification names to SwornCommand and registers a
 * mediator that listens for four others. A test builds its panel with Make, works its widgets, and
 * then checks the requests that were sent or the notifications kept in raised.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "features/sworn/SwornScreensFixture.h"
#include "features/sworn/legacy/SwornPanelCells.h"
#include "features/sworn/model/SwornCommand.h"
#include "host/mvc/Mediator.h"
#include "host/scene/GameObject.h"
#include "ui/view/CellWidget.h"

namespace sworn_screens_test {

using sworn_cells::ButtonOf;

// The older sworn screen's panels on their own objects, over the sworn screens' world: the
// command turns what they raise into requests on the loopback realm, and an ear keeps the
// notifications that stay in the client.
class SwornLegacyPanelsTest : public SwornScreensTest {
protected:
    void SetUp() override {
        SwornScreensTest::SetUp();
        // The vote's title counts the members in words.
        auto texts = LocalizationText::loadSync;
        LocalizationText::ResetForTests();
        // The wrapper calls the copy of the former loader taken above. Calling loadSync by name
        // here would call the wrapper itself without end.
        LocalizationText::loadSync = [texts](const std::string& a,
                                             const std::string& b) -> std::optional<std::string> {
            std::optional<std::string> all = texts(a, b);
            // The new key goes in just before the closing tag, which keeps the XML well formed. An
            // answer without </Texts> would make insert throw; a missing answer is passed on as it
            // is.
            if (all) all->insert(all->find("</Texts>"), R"(<TextKey name="NUMTOCN_3"><CN>三</CN></TextKey>)");
            return all;
        };
        for (const std::string name : {N::CMD_SWORN_VOTE_IN, N::CMD_SWORN_CREATE, N::CMD_SWORN_UP,
                                       N::CMD_SWORN_UI_IN, N::CMD_SWORN_RENAME, N::CMD_SWORN_EXIT})
            facade->RegisterCommand<SwornCommand>(name);
        facade->RegisterMediator(std::make_unique<Ear>(*this));
    }

    template <class Panel>
    Panel& Make(const std::string& name) {
        // The game object owns the panel, so the caller gets a reference and deletes nothing. Bind
        // is called by hand before the caller touches the panel's widgets.
        Panel& panel = host::GameObject::Create(name).AddComponent<Panel>();
        panel.Bind();
        return panel;
    }
    static host::Text& TextAt(host::GameObject& cell, const std::string& name) {
        return CellWidget<host::Text>(cell, name);
    }
    static bool Shown(host::GameObject& cell, const std::string& name) {
        return CellObject(cell, name).ActiveSelf();
    }
    // Returns the names and throws the bodies away; a test that needs a body must read raised
    // before calling this.
    std::vector<std::string> Raised() {
        std::vector<std::string> names;
        for (const auto& [name, body] : raised) names.push_back(name);
        raised.clear();
        return names;
    }

    std::vector<std::pair<std::string, std::any>> raised;

private:
    class Ear : public host::Mediator {
    public:
        explicit Ear(SwornLegacyPanelsTest& owner) : host::Mediator("LegacyPanelsEar"), owner_(owner) {}
        // Only the names listed here reach raised. A test that expects another notification has to
        // add it to this list first.
        std::vector<std::string> ListNotificationInterests() const override {
            return {N::SWORNVIEW_SORT_OPEN, N::CMD_SWORN_SORTROLECOMPLETE, N::CMD_SWORNSHIP1,
                    N::CMD_SWORN_SORTROLECLICK};
        }
        void HandleNotification(const host::Notification& n) override {
            owner_.raised.emplace_back(n.Name(), n.Body());
        }

    private:
        SwornLegacyPanelsTest& owner_;
    };
};

}  // namespace sworn_screens_test
