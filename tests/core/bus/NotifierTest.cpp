/*
 * These tests check a notification bus whose keys are enumeration values and whose notifiers bind
 * handlers either from a target's DeclareSubscriptions or one at a time through Add. A send
 * through one notifier reaches the matching handlers of all awake notifiers, the last bound first.
 * The target classes write to a shared journal that the fixture clears before each test. Bindings
 * last as long as their notifier, so a test leaves the bus empty by letting its locals go out of
 * scope.
 */
#include "core/bus/Notifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace notifier_test {
namespace {

// Apply has the number 0, as does NotifyType::UpdateToggle below. The overlap lets a test show
// that keys of different enumerations stay apart.
enum class StepModify { Apply = 0, Update = 1 };
// Supplies the name that error texts use for a key, as in "Apply has added".
std::string_view NotifyKeyName(StepModify key) { return key == StepModify::Apply ? "Apply" : "Update"; }

enum class NotifyType { UpdateToggle = 0 };
std::string_view NotifyKeyName(NotifyType) { return "UpdateToggle"; }

// Has no NotifyKeyName overload, so error texts fall back to the number: a second handler for
// Second gives "1 has added".
enum class Unnamed { First = 0, Second = 1 };

std::vector<std::string> journal;

std::string paramsText(const Notify::Notification& n) {
    std::string text;
    for (const std::any& value : n.Params) text += " " + std::to_string(std::any_cast<int>(value));
    return text;
}

// Binds its marked methods through a notifier made over itself, as the team target list does.
class TargetList {
public:
    // The notifier gets this while the object is still being built. name_ is declared first and is
    // therefore already set when the binding takes place.
    explicit TargetList(std::string name) : name_(std::move(name)), notifier_(this) {}

    static void DeclareSubscriptions(Notify::Subscriptions<TargetList> s) {
        s.Subscribe(NotifyType::UpdateToggle, &TargetList::OnUpdateToggle);
    }

    void OnUpdateToggle(const Notify::Notification& n) {
        journal.push_back(name_ + " toggle" + paramsText(n));
    }
    Notify::Notifier& notifier() { return notifier_; }

private:
    std::string name_;
    // Declared last so that it is destroyed first: the handlers leave the bus while name_, which
    // they read, still exists.
    Notify::Notifier notifier_;
};

// A notifier that is its own target, with a base's marked method inherited and one of its own.
class StepBase : public Notify::Notifier {
public:
    // Self carries the most derived type down to Notifier, which needs it to find that class's
    // DeclareSubscriptions. Passing a StepBase* from a derived class would bind only the base's
    // list.
    template <class Self>
    explicit StepBase(Self* self) : Notify::Notifier(self) {}

    static void DeclareSubscriptions(Notify::Subscriptions<StepBase> s) {
        s.Subscribe(StepModify::Update, &StepBase::OnUpdate);
    }
    // Subscribed through a pointer to the base method, but the call is virtual, so a derived
    // override runs without being declared again.
    virtual void OnUpdate(const Notify::Notification&) { journal.push_back("base update"); }
};

class ModificationStep : public StepBase {
public:
    ModificationStep() : StepBase(this) {}

    static void DeclareSubscriptions(Notify::Subscriptions<ModificationStep> s) {
        // This static function hides the one in the base, so the base's subscriptions must be
        // pulled in by hand. Without this call OnUpdate would not be bound for this class.
        StepBase::DeclareSubscriptions(s);
        s.Subscribe(StepModify::Apply, &ModificationStep::OnApply);
    }
    void OnApply(const Notify::Notification& n) {
        // Target tells who sent: it equals this when the step sent through itself, and differs
        // when the shared instance did.
        journal.push_back(std::string("step apply from ") + (n.Target == this ? "self" : "other"));
    }
    void OnUpdate(const Notify::Notification&) override { journal.push_back("derived update"); }
};

// Declares nothing of its own: the base's subscriptions are bound as they are.
class QuietStep : public StepBase {
public:
    QuietStep() : StepBase(this) {}
};

// Declares one key twice, so building a notifier over it fails at the second Subscribe, after the
// first has been accepted.
class DuplicateKeys {
public:
    static void DeclareSubscriptions(Notify::Subscriptions<DuplicateKeys> s) {
        s.Subscribe(StepModify::Apply, &DuplicateKeys::One);
        s.Subscribe(StepModify::Apply, &DuplicateKeys::Two);
    }
    void One(const Notify::Notification&) {}
    void Two(const Notify::Notification&) {}
};

class NotifierTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(NotifierTest, BindsTheTargetsMarkedMethodsAtConstruction) {
    TargetList list("list");
    Notify::Notifier::Instance().Send(NotifyType::UpdateToggle, {3, 4});
    EXPECT_EQ(journal, std::vector<std::string>{"list toggle 3 4"});
    EXPECT_EQ(list.notifier().Target(), &list);
}

TEST_F(NotifierTest, CoversInheritedAndOverriddenMarkedMethods) {
    ModificationStep step;
    QuietStep quiet;
    step.Send(StepModify::Apply);
    Notify::Notifier::Instance().Send(StepModify::Apply);
    // Both steps are bound to Update and quiet was bound last, so its "base update" comes before
    // step's "derived update". Neither Apply send reached quiet, which has only the base's
    // subscription.
    step.Send(StepModify::Update);
    EXPECT_EQ(journal, (std::vector<std::string>{"step apply from self", "step apply from other",
                                                 "base update", "derived update"}));
}

TEST_F(NotifierTest, LastBoundIsCalledFirst) {
    TargetList first("first");
    TargetList second("second");
    Notify::Notifier::Instance().Send(NotifyType::UpdateToggle);
    EXPECT_EQ(journal, (std::vector<std::string>{"second toggle", "first toggle"}));
}

TEST_F(NotifierTest, EqualNumbersOfDifferentEnumerationsAreDifferentKeys) {
    ModificationStep step;
    TargetList list("list");
    Notify::Notifier::Instance().Send(StepModify::Apply);
    Notify::Notifier::Instance().Send(NotifyType::UpdateToggle);
    EXPECT_EQ(journal, (std::vector<std::string>{"step apply from other", "list toggle"}));
    // A key is its enumeration type together with its number, so two zeros of different types do
    // not match.
    EXPECT_FALSE(Notify::Key(StepModify::Apply) == Notify::Key(NotifyType::UpdateToggle));
}

TEST_F(NotifierTest, ASleepingNotifierIsSkippedUntilWoken) {
    TargetList list("list");
    list.notifier().Sleep();
    Notify::Notifier::Instance().Send(NotifyType::UpdateToggle);
    EXPECT_TRUE(journal.empty());
    list.notifier().Awake();
    Notify::Notifier::Instance().Send(NotifyType::UpdateToggle);
    EXPECT_EQ(journal.size(), 1u);
}

// Remove drops one key and leaves the others bound, while Destory drops all bindings and the
// target. Sending afterwards is still allowed and simply calls nothing, which is why calls stays
// at 1.
TEST_F(NotifierTest, AddRemoveAndDestory) {
    Notify::Notifier plain;
    int calls = 0;
    plain.Add(Unnamed::First, [&](const Notify::Notification&) { ++calls; });
    plain.Add(Unnamed::Second, [&](const Notify::Notification&) { ++calls; });
    plain.Send(Unnamed::First);
    plain.Remove(Unnamed::First);
    plain.Send(Unnamed::First);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Notify::Notifier::NotifiersOf(Unnamed::First).empty());

    plain.Destory();
    plain.Send(Unnamed::Second);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(plain.Target(), nullptr);
    // After Destory the notifier can bind again.
    plain.Add(Unnamed::Second, [&](const Notify::Notification&) { ++calls; });
    plain.Send(Unnamed::Second);
    EXPECT_EQ(calls, 2);
}

TEST_F(NotifierTest, ErrorsCarryTheirTexts) {
    struct Case {
        std::function<void()> act;
        std::string text;
    };
    Notify::Notifier plain;
    // Occupies Apply on plain, so that the later Add of the same key in the table is refused. It
    // is also the one binding that the final count expects.
    plain.Add(StepModify::Apply, [](const Notify::Notification&) {});
    const std::vector<Case> cases = {
        {[] { Notify::Notifier n(static_cast<TargetList*>(nullptr)); },
         "Target is null,please use New Notifier() instead"},
        {[&] { plain.Add(Unnamed::First, Notify::Handler()); }, "Receiver is null"},
        {[&] { plain.Add(StepModify::Apply, [](const Notify::Notification&) {}); }, "Apply has added"},
        {[] {
             DuplicateKeys target;
             Notify::Notifier n(&target);
         },
         "Apply has added"},
        {[] {
             Notify::Notifier n;
             n.Add(Unnamed::Second, [](const Notify::Notification&) {});
             n.Add(Unnamed::Second, [](const Notify::Notification&) {});
         },
         "1 has added"},
    };
    for (const Case& c : cases) {
        try {
            c.act();
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), c.text);
        }
    }
    // The half-bound duplicate notifier left nothing behind.
    EXPECT_EQ(Notify::Notifier::NotifiersOf(StepModify::Apply).size(), 1u);
}

TEST_F(NotifierTest, ADestroyedNotifierLeavesTheBus) {
    auto list = std::make_unique<TargetList>("gone");
    list.reset();
    Notify::Notifier::Instance().Send(NotifyType::UpdateToggle);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Notify::Notifier::NotifiersOf(NotifyType::UpdateToggle).empty());
}

// Destroyed during exit, after every function-local static.
std::unique_ptr<TargetList> leftForExit;

TEST_F(NotifierTest, ANotifierDestroyedDuringExitStillLeavesTheBus) {
    // This list stays bound until the process ends. Tests that compare UpdateToggle deliveries
    // stand before this one, because a later one would also record "exit toggle".
    leftForExit = std::make_unique<TargetList>("exit");
    Notify::Notifier::Instance().Send(NotifyType::UpdateToggle);
    EXPECT_EQ(journal, std::vector<std::string>{"exit toggle"});
}

TEST_F(NotifierTest, AHandlerMayUnbindNotifiersDuringTheWalk) {
    Notify::Notifier a, b, c;
    c.Add(Unnamed::First, [&](const Notify::Notification&) { journal.push_back("c"); });
    b.Add(Unnamed::First, [&](const Notify::Notification&) { journal.push_back("b"); });
    // Bound last, so it runs first. It clears the key for all three notifiers while b and c are
    // still ahead in the walk, and neither may be called after that.
    a.Add(Unnamed::First, [&](const Notify::Notification&) {
        journal.push_back("a");
        a.Remove(Unnamed::First);
        b.Remove(Unnamed::First);
        c.Remove(Unnamed::First);
    });
    Notify::Notifier::Instance().Send(Unnamed::First);
    EXPECT_EQ(journal, std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace notifier_test
