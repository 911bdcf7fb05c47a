// The data and window registries: first-match lookups in registration
// order, the one walk, command-line values, and entries that leave with
// their elements. Also the window-less string element.
#include "runcard/elements/data_handler.h"
#include "runcard/elements/element_index.h"
#include "runcard/elements/graphic_element_handler.h"
#include "runcard/elements/simple_string.h"
#include "runcard_test_support.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

// Collects the IDs in walk order through the handler's own cursor: First starts it, and each Next
// moves on until it returns null, which ends the loop.
std::vector<std::string> Walk(DataHandler& handler)
{
    std::vector<std::string> ids;
    for (DataInterface* element = handler.First(); element; element = handler.Next())
        ids.push_back(element->GetID().utf8_string());
    return ids;
}

} // namespace

// Three elements, two of them with the ID "Name", so the lookup must prefer the one registered
// earlier; "NAME" and the prefix "Nam" show that the match is exact and case-sensitive.
TEST(DataHandler, FindsTheFirstRegisteredElementWithExactlyThatID)
{
    DataHandler handler;
    SimpleString first(wxS("Name")), lower(wxS("name")), second(wxS("Name"));
    handler.AddElement(&first);
    handler.AddElement(&lower);
    handler.AddElement(&second);

    EXPECT_EQ(&first, handler.FindByID(wxS("Name")));
    EXPECT_EQ(&lower, handler.FindByID(wxS("name")));
    EXPECT_EQ(nullptr, handler.FindByID(wxS("NAME")));
    EXPECT_EQ(nullptr, handler.FindByID(wxS("Nam")));
}

TEST(DataHandler, WalkVisitsElementsInRegistrationOrderAndStopsAtTheEnd)
{
    DataHandler handler;
    // An empty handler has nothing to start a walk from.
    EXPECT_EQ(nullptr, handler.First());

    SimpleString a(wxS("a")), b(wxS("b")), c(wxS("c"));
    // Registered as b, a, c, so the walk must keep that order rather than sort by ID.
    for (SimpleString* element : {&b, &a, &c})
        handler.AddElement(element);
    EXPECT_EQ((std::vector<std::string>{"b", "a", "c"}), Walk(handler));
    // Past the end, Next keeps returning null; a later First restarts the walk at the first
    // element.
    EXPECT_EQ(nullptr, handler.Next());
    EXPECT_EQ(nullptr, handler.Next());
    EXPECT_EQ(&b, handler.First());
    EXPECT_EQ(&a, handler.Next());
}

// Destroying a registered element takes it out of the registry, so lookups and walks never reach
// it afterwards.
TEST(DataHandler, DestroyedElementsLeaveTheRegistry)
{
    DataHandler handler;
    SimpleString before(wxS("before"));
    auto gone = std::make_unique<SimpleString>(wxS("twin"));
    SimpleString twin(wxS("twin"));
    SimpleString after(wxS("after"));
    handler.AddElement(&before);
    handler.AddElement(gone.get());
    handler.AddElement(&twin);
    handler.AddElement(&after);
    ASSERT_EQ(gone.get(), handler.FindByID(wxS("twin")));

    // The first "twin" leaves while a second one with the same ID is still registered.
    gone.reset();
    // The later element with the same ID is found now; walks skip the hole.
    EXPECT_EQ(&twin, handler.FindByID(wxS("twin")));
    EXPECT_EQ((std::vector<std::string>{"before", "twin", "after"}), Walk(handler));

    // The walk also skips an element destroyed while it is under way.
    auto middle = std::make_unique<TestValue>(wxS("middle"));
    DataHandler second;
    SimpleString one(wxS("one")), three(wxS("three"));
    second.AddElement(&one);
    second.AddElement(middle.get());
    second.AddElement(&three);
    // The cursor now stands on "one"; "middle" goes before Next is called, so Next must step over
    // it to "three".
    EXPECT_EQ(&one, second.First());
    middle.reset();
    EXPECT_EQ(&three, second.Next());
}

// The handler goes first; the element's registration ends with it, so a new handler may take the
// element.
TEST(DataHandler, ElementsMayOutliveTheirRegistry)
{
    SimpleString survivor(wxS("s"));
    {
        DataHandler handler;
        handler.AddElement(&survivor);
    }
    DataHandler next;
    EXPECT_TRUE(next.AddElement(&survivor));
    EXPECT_EQ(&survivor, next.FindByID(wxS("s")));
}

TEST(DataHandler, AnElementIsListedOnce)
{
    DataHandler handler, other;
    SimpleString element(wxS("x"));
    // AddElement returns false for a second add to the same handler, for an element already held
    // by another handler, and for null.
    EXPECT_TRUE(handler.AddElement(&element));
    EXPECT_FALSE(handler.AddElement(&element));
    EXPECT_FALSE(other.AddElement(&element));
    EXPECT_FALSE(handler.AddElement(nullptr));
    EXPECT_EQ((std::vector<std::string>{"x"}), Walk(handler));
}

// "user" is the command-line name of both b and c, so only b, the earlier one, takes the value.
TEST(DataHandler, CommandLineValueGoesToTheFirstElementWithThatName)
{
    DataHandler handler;
    SimpleString a(wxS("a")), b(wxS("b")), c(wxS("c"));
    a.SetCmdLine(wxS("other"));
    b.SetCmdLine(wxS("user"));
    c.SetCmdLine(wxS("user"));
    for (SimpleString* element : {&a, &b, &c})
        handler.AddElement(element);

    EXPECT_TRUE(handler.SetValueByCmdLine(wxS("user"), wxS("alice")));
    EXPECT_EQ(wxS("alice"), b.GetValue());
    EXPECT_EQ(wxS(""), c.GetValue());
    // Command-line names match case-sensitively; with no match, false is returned and no value
    // changes.
    EXPECT_FALSE(handler.SetValueByCmdLine(wxS("User"), wxS("bob")));
    EXPECT_EQ(wxS("alice"), b.GetValue());
}

// The window registry keeps the same rules as the data one: first match, exact IDs, one listing
// per element, and no listing left once an element is destroyed.
TEST(GraphicElementHandler, FindsFirstMatchAndForgetsDestroyedElements)
{
    GraphicElementHandler handler;
    auto first = std::make_unique<TestWidget>(wxS("Panel"));
    TestWidget second(wxS("Panel"));
    handler.AddElement(first.get());
    handler.AddElement(&second);
    EXPECT_EQ(first.get(), handler.FindByID(wxS("Panel")));
    EXPECT_EQ(nullptr, handler.FindByID(wxS("panel")));
    EXPECT_FALSE(handler.AddElement(&second));

    first.reset();
    EXPECT_EQ(&second, handler.FindByID(wxS("Panel")));
}

// The index against the walk it stands for, through random registrations and
// removals: few IDs (long chains of twins), then many (the table grows, and
// removals close gaps in runs of colliding slots).
TEST(ElementIndex, AnswersWhatAWalkOfTheLiveEntriesWould)
{
    // The seed is the ID count, so each round repeats the same sequence. Three IDs give long
    // chains of same-ID entries; 5000 make the table grow.
    for (const int idCount : {3, 40, 5000}) {
        SCOPED_TRACE(idCount);
        std::mt19937 random(idCount);
        std::vector<int> elements(20000);
        std::vector<wxString> ids;
        std::vector<bool> live;
        runcard::ElementIndex<int> index;
        auto walk = [&](const wxString& id) -> int* {
            for (size_t entry = 0; entry < ids.size(); ++entry)
                if (live[entry] && ids[entry] == id)
                    return &elements[entry];
            return nullptr;
        };
        // At most one append per step, so 20000 steps never index past the 20000 elements, whose
        // addresses stay fixed because the vector is never resized.
        const size_t steps = idCount < 50 ? 3000 : elements.size();
        for (size_t step = 0; step < steps; ++step) {
            const wxString id = wxString::Format(wxS("id%d"), static_cast<int>(random() % idCount));
            // About one step in three clears a random entry, which may already be cleared; the
            // other steps append. Append must return the new entry's position.
            if (random() % 3 == 0 && !ids.empty()) {
                const size_t entry = random() % ids.size();
                index.Clear(entry);
                live[entry] = false;
            } else {
                ASSERT_EQ(ids.size(), index.Append(&elements[ids.size()], id));
                ids.push_back(id);
                live.push_back(true);
            }
            // Probing every fifth step for few IDs but only every 97th for many keeps the large
            // round short; each probe checks at most 60 IDs.
            if (step % (idCount < 50 ? 5 : 97) == 0) {
                for (int k = 0; k < std::min(idCount, 60); ++k) {
                    const wxString probe = wxString::Format(wxS("id%d"), static_cast<int>(random() % idCount));
                    ASSERT_EQ(walk(probe), index.Find(probe)) << "step " << step << " " << probe;
                }
            }
        }
        for (size_t entry = 0; entry < ids.size(); ++entry)
            ASSERT_EQ(live[entry] ? &elements[entry] : nullptr, index.At(entry));
        // Every appended ID has a number after "id", so the bare "id" matches nothing.
        EXPECT_EQ(nullptr, index.Find(wxS("id")));
    }
}

TEST(SimpleString, KeepsOneValue)
{
    SimpleString text;
    EXPECT_EQ(wxS(""), text.GetID());
    text.SetID(wxS("S"));
    // AddValue appends to the one value, so "a" then "b" gives "ab".
    text.AddValue(wxS("a"));
    text.AddValue(wxS("b"));
    EXPECT_EQ(wxS("ab"), text.GetValue());
    ASSERT_EQ(1u, text.GetValues().size());
    EXPECT_EQ(wxS("ab"), text.GetValues()[0]);

    // SelectValue leaves the value unchanged.
    text.SelectValue(wxS("ignored"));
    EXPECT_EQ(wxS("ab"), text.GetValue());
    text.SetValue(wxS("new"));
    EXPECT_EQ(wxS("new"), text.GetValue());
    text.ClearValues();
    EXPECT_EQ(wxS(""), text.GetValue());
    // ClearValues empties the value, but GetValues still holds a single entry.
    ASSERT_EQ(1u, text.GetValues().size());
    EXPECT_EQ(wxS(""), text.GetValues()[0]);
}
