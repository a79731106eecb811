// The loader: from a notation text to components, in stored order, with state before
// events, references resolved at the end, and faults that name their line.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plat/core/ClassBuilder.h"
#include "plat/core/Loader.h"
#include "plat/core/Notation.h"
#include "plat/core/PropertyPath.h"
#include "plat/core/TElement.h"
#include "plat/core/TPosition.h"

namespace {

using namespace plat;

std::vector<std::string> journal;  // what the probes did, in order

enum class TMood : unsigned char { mdCalm, mdBusy };
}  // namespace
namespace plat {
// Names stand in the order of the enumerators. Texts are read against this table: mdBusy is found,
// while mdAngry is not and gets skipped.
PLAT_ENUM_NAMES(TMood, "mdCalm", "mdBusy");
}
namespace {

// A component that writes to the journal when On is set, when loading is complete and when it is
// destroyed, so that tests can compare the order of these steps.
class TProbe : public TElement {
    PLAT_CLASS(TProbe)
public:
    explicit TProbe(TComponent* owner) : TElement(owner) {}
    ~TProbe() override {
        // Owned components go first, so their entries come before this one's, and they go while
        // this object is still a whole TProbe.
        DestroyComponents();
        journal.push_back("destroy " + Name());
    }

    bool On() const { return on_; }
    void SetOn(bool on) {
        on_ = on;
        // Silent while loading. Afterwards the handler runs on each call, even when the value is
        // the same as before.
        if (!IsLoading() && OnChange) OnChange(this);
        // The suffix tells whether the event was already bound when the state was set, which makes
        // the loader's order visible in the journal.
        journal.push_back("On " + Name() + (OnChange ? " (bound)" : ""));
    }
    float Weight() const { return weight_; }
    void SetWeight(float w) { weight_ = w; }
    TMood Mood() const { return mood_; }
    void SetMood(TMood m) { mood_ = m; }
    std::uint32_t Tint() const { return tint_; }
    void SetTint(std::uint32_t t) { tint_ = t; }
    TPosition* Position() const { return position_.get(); }
    TComponent* Buddy() const { return buddy_; }
    void SetBuddy(TComponent* b) { buddy_ = b; }

    TNotifyEvent OnChange;

protected:
    void Loaded() override { journal.push_back("loaded " + Name()); }

private:
    bool on_ = false;
    float weight_ = 0;
    TMood mood_ = TMood::mdCalm;
    std::uint32_t tint_ = 0;
    // Exists from construction, so that a path such as Position.X has an object to lead to.
    std::unique_ptr<TPosition> position_ = std::make_unique<TPosition>();
    // Refers to another component without owning it.
    TComponent* buddy_ = nullptr;
};

// The kind of entry decides how a stored value is read: a colour may be a name or a number with an
// x in front, a reference is the name of a component, and an event is the name of a method the
// root publishes.
const ClassInfo& TProbe::StaticClass() {
    static const ClassInfo info = ClassBuilder<TProbe>("TProbe", &TElement::StaticClass())
                                      .creatable()
                                      .property<&TProbe::On, &TProbe::SetOn>("On")
                                      .property<&TProbe::Weight, &TProbe::SetWeight>("Weight")
                                      .property<&TProbe::Mood, &TProbe::SetMood>("Mood")
                                      .color<&TProbe::Tint, &TProbe::SetTint>("Tint")
                                      .object<&TProbe::Position>("Position")
                                      .reference<TComponent, &TProbe::Buddy, &TProbe::SetBuddy>("Buddy")
                                      .event<&TProbe::OnChange>("OnChange")
                                      .build();
    return info;
}

// The root that texts are loaded into. Its published fields receive the components of the same
// name, and its published methods are the handlers that events can be bound to.
class TProbeRoot : public TProbe {
    PLAT_CLASS(TProbeRoot)
public:
    explicit TProbeRoot(TComponent* owner) : TProbe(owner) {}
    TProbe* First = nullptr;
    TProbe* Second = nullptr;
    int changes = 0;
    void Changed(TObject*) { ++changes; }
    // Published for its signature alone: it is a real method of the root, but it does not fit a
    // TNotifyEvent such as OnChange.
    void Wheel(TObject*, TShiftState, int, bool&) {}
};

// Not marked creatable, as the fixture constructs the root itself.
const ClassInfo& TProbeRoot::StaticClass() {
    static const ClassInfo info = ClassBuilder<TProbeRoot>("TProbeRoot", &TProbe::StaticClass())
                                      .field<&TProbeRoot::First>("First")
                                      .field<&TProbeRoot::Second>("Second")
                                      .method<TNotifyEvent, &TProbeRoot::Changed>("Changed")
                                      .method<TMouseWheelEvent, &TProbeRoot::Wheel>("Wheel")
                                      .build();
    return info;
}

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Object lines give their class by name, so TProbe has to be registered before a load.
        // Adding it again for each test is accepted.
        classes::add(TProbe::StaticClass());
        // The journal is shared by all tests in this program and would otherwise still hold
        // entries of the one before.
        journal.clear();
    }

    // Loads the text into a fresh root. A text that cannot be read comes back as a failed report
    // with its line, so tests look at one kind of result for both stages.
    LoadReport load(std::string_view text) {
        auto read = notation::read(text);
        if (!read) return LoadReport{false, {read.error().line, read.error().message}, {}};
        // Kept in the fixture so that the nodes outlive this call. They point into the text, which
        // the callers pass as string literals.
        document = std::move(read.document());
        root = std::make_unique<TProbeRoot>(nullptr);
        LoadOptions options;
        options.root = root.get();
        return loadInto(*root, document.root, options);
    }

    notation::Document document;
    std::unique_ptr<TProbeRoot> root;
};

// Second is nested in First, yet both must end up in fields of the root, and Buddy names Second
// before it has been created.
TEST_F(LoaderTest, CreatesInStoredOrderAndTellsEveryoneWhenLoadingIsComplete) {
    const LoadReport r = load(
        "object Root: TProbeRoot\n"
        "  object First: TProbe\n"
        "    OnChange = Changed\n"
        "    On = True\n"
        "    Weight = 14.000000953674320000\n"
        "    Mood = mdBusy\n"
        "    Tint = x700AA1F5\n"
        "    Position.X = -2.000000000000000000\n"
        "    Buddy = Second\n"
        "    object Second: TProbe\n"
        "      Tint = claWhite\n"
        "    end\n"
        "  end\n"
        "end\n");
    ASSERT_TRUE(r.ok) << r.error.describe();
    EXPECT_EQ(r.skippedCount(), 0);
    ASSERT_NE(root->First, nullptr);
    ASSERT_NE(root->Second, nullptr);
    EXPECT_EQ(root->Second->Parent(), root->First);
    EXPECT_EQ(root->First->Parent(), root.get());
    EXPECT_TRUE(root->First->On());
    // The stored decimal stands for the float next above 14, which is 14 + 2^-20. A loader that
    // kept only six digits would give 14 and fail here.
    EXPECT_EQ(root->First->Weight(), 14.000000953674320000f);
    EXPECT_EQ(root->First->Mood(), TMood::mdBusy);
    EXPECT_EQ(root->First->Tint(), 0x700AA1F5u);
    EXPECT_EQ(root->Second->Tint(), 0xFFFFFFFFu);
    EXPECT_EQ(root->First->Position()->X(), -2.0f);
    // The reference named a component stored after it.
    EXPECT_EQ(root->First->Buddy(), root->Second);
    // State came before the binding although the text binds first, and no handler ran.
    EXPECT_EQ(root->changes, 0);
    // Loaded comes once the whole tree is built, to a parent before its children. With the binding
    // made first, the first entry would read "On First (bound)".
    EXPECT_EQ(journal, (std::vector<std::string>{"On First", "loaded Root", "loaded First", "loaded Second"}));
    ASSERT_TRUE(root->First->OnChange);
    // With loading over, the same setter now reaches the root's handler and changes goes from 0 to
    // 1.
    root->First->SetOn(false);
    EXPECT_EQ(root->changes, 1);
}

// Five ways for a value not to fit: an unknown property, text for a number, an unknown enumeration
// name, an unknown colour and an unknown part of a sub-object. On comes last to show that reading
// went on past them.
TEST_F(LoaderTest, UnknownPropertiesAndUnfitValuesAreSkippedAndTheRestIsRead) {
    const LoadReport r = load(
        "object Root: TProbeRoot\n"
        "  Colour = claRed\n"
        "  Weight = 'heavy'\n"
        "  Mood = mdAngry\n"
        "  Tint = claNoSuchColour\n"
        "  Position.Z = 1\n"
        "  On = True\n"
        "end\n");
    ASSERT_TRUE(r.ok) << r.error.describe();
    ASSERT_EQ(r.skippedCount(), 5);
    EXPECT_EQ(r.skipped[0].line, 2);
    EXPECT_EQ(r.skipped[4].line, 6);
    EXPECT_TRUE(root->On());
    EXPECT_EQ(root->Weight(), 0);
}

// A property that does not fit is skipped, but these faults end the load: a class, field, method
// or component that cannot be found, a handler of the wrong signature, and a root of another
// class.
TEST_F(LoaderTest, RefusedTextsNameTheLineAndTheFault) {
    struct Case {
        const char* text;
        int line;
        const char* fault;
    };
    const Case cases[] = {
        {"object Root: TProbeRoot\n  object First: TNoSuchClass\n  end\nend\n", 2, "unknown class TNoSuchClass"},
        {"object Root: TProbeRoot\n  object Third: TProbe\n  end\nend\n", 2, "publishes no field Third"},
        {"object Root: TProbeRoot\n  object First: TProbe\n    OnChange = Missing\n  end\nend\n", 3,
         "publishes no method Missing"},
        {"object Root: TProbeRoot\n  object First: TProbe\n    OnChange = Wheel\n  end\nend\n", 3,
         "handler Wheel does not fit event OnChange"},
        {"object Root: TProbeRoot\n  Buddy = Nobody\nend\n", 2, "no component named Nobody"},
        {"object Root: TProbe\nend\n", 1, "describes a TProbe, not a TProbeRoot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LoadReport r = load(c.text);
        ASSERT_FALSE(r.ok);
        EXPECT_EQ(r.error.line, c.line);
        // Looks for a part of the message, so the words around it may change without breaking the
        // test.
        EXPECT_NE(r.error.message.find(c.fault), std::string::npos) << r.error.message;
    }
}

TEST_F(LoaderTest, AStyleTreeDropsNamesAndAnOwnerDestroysLastCreatedFirst) {
    auto read = notation::read(
        "object TProbe\n"
        "  object Kept: TProbe\n"
        "    Weight = 3\n"
        "  end\n"
        "  object TProbe\n"
        "  end\n"
        "end\n");
    ASSERT_TRUE(read) << read.error().describe();
    LoadReport report;
    // No root is given, so there is no field for Kept to fill and its name is dropped instead of
    // being refused. The caller owns the returned tree.
    TElement* tree = loadNew(read.document().root, {}, report);
    ASSERT_NE(tree, nullptr) << report.error.describe();
    ASSERT_EQ(tree->ChildrenCount(), 2);
    auto* first = dynamic_cast<TProbe*>(tree->Children()[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "");
    EXPECT_EQ(first->Weight(), 3);
    EXPECT_EQ(findProperty(*first, "Position.X").getFloat(), 0.0f);
    // Named only now, so that the two children can be told apart in the journal. The tree itself
    // stays nameless.
    first->SetName("a");
    dynamic_cast<TProbe*>(tree->Children()[1])->SetName("b");
    journal.clear();
    delete tree;
    // The tree's destructor destroys its components before it writes its own entry, which
    // therefore comes last and ends in an empty name.
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy b", "destroy a", "destroy "}));
}

}  // namespace
