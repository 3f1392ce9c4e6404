// Every page's worked examples and errors, from the tables of its test file:
// an example writes its fields, moves the focus and leaves the other fields
// as typed; an error shows one box with the page's title and its message,
// moves the focus and writes nothing.
#include "page_harness.h"
#include "page_table.h"

namespace {

TEST_P(PageCases, WorkedExamples)
{
    const PageTables &tables = *GetParam();
    for (const WorkedExample &example : tables.examples) {
        CreatedPage created(*tables.description);
        Enter(tables, created, example.entries);
        created.memory.focus = 0;
        SCOPED_TRACE(Trace(example.entries) + " -> " + example.written.at(0).second);
        EXPECT_EQ(created.Compute(), 1);
        EXPECT_TRUE(created.memory.errorBoxes.empty());
        for (const auto &written : example.written)
            EXPECT_EQ(created.memory.Text(written.first), written.second);
        EXPECT_EQ(created.memory.focus, example.focus);
        for (size_t i = 0; i < example.entries.texts.size(); i++) {
            int field = tables.fields[i];
            bool written = false;
            for (const auto &entry : example.written)
                written = written || entry.first == field;
            if (!written && !MayBeRefilled(*tables.description, field, example.entries.texts[i])) {
                EXPECT_EQ(created.memory.Text(field), example.entries.texts[i]) << "field " << field;
            }
        }
    }
}

TEST_P(PageCases, ErrorsComeInOrderAndWriteNothing)
{
    const PageTables &tables = *GetParam();
    for (const ErrorCase &error : tables.errors) {
        CreatedPage created(*tables.description);
        Enter(tables, created, error.entries);
        created.memory.focus = 0;
        SCOPED_TRACE(Trace(error.entries) + ": " + error.message);
        EXPECT_EQ(created.Compute(), 0);
        ASSERT_EQ(created.memory.errorBoxes.size(), 1u);
        EXPECT_EQ(created.memory.errorBoxes[0].title, tables.description->title);
        EXPECT_EQ(created.memory.errorBoxes[0].text, error.message);
        EXPECT_EQ(created.memory.focus, error.focus);
        for (size_t i = 0; i < error.entries.texts.size(); i++) {
            int field = tables.fields[i];
            if (!MayBeRefilled(*tables.description, field, error.entries.texts[i])) {
                EXPECT_EQ(created.memory.Text(field), error.entries.texts[i]) << "field " << field;
            }
        }
    }
}

// Every calculator page has its worked examples in a test file of its own.
TEST(GivenTables, EveryCalculatorPageHasWorkedExamples)
{
    for (const PageDescription *page : PageDescriptions) {
        if (!page)
            continue;
        auto given = GivenTables().find(page);
        ASSERT_NE(given, GivenTables().end()) << page->name << ": no tests/unit/ file gives its PageTables";
        EXPECT_FALSE(given->second->examples.empty()) << page->name;
    }
}

}  // namespace
