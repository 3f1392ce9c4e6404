// Every page's worked examples and errors in the real window, each case on
// its page afresh: the button clicked, the fields set and the units chosen,
// then OK (page_tables.h). An example shows no box, writes its fields, leaves the others as
// typed and moves the focus; an error shows one box with the page's title
// and its message, and once it is dismissed the focus is where the case
// says and nothing is written.
#include "page_table.h"
#include "window_cases.h"

namespace {

const char *TabLabel(const PageDescription *description)
{
    for (int i = 0; i < PageCount; i++)
        if (PageDescriptions[i] == description)
            return PageTable[i].label;
    return "";
}

// Each selection of a tab creates its page anew, as it was created first.
void ShowAfresh(Tessaly &app, const PageTables &tables)
{
    app.SelectTab(PageTable[AboutPageNumber].label);
    app.SelectTab(TabLabel(tables.description));
}

// A drop-down of the window holds no index outside its list: the unit tests
// run the cases that choose one, and here they are left out.
bool CanChoose(Tessaly &app, const PageTables &tables, const Entries &entries)
{
    for (size_t i = 0; i < entries.units.size(); i++) {
        int count = static_cast<int>(app.UnitTexts(tables.units.at(i)).size());
        if (entries.units[i] != KeepUnit && (entries.units[i] < 0 || entries.units[i] >= count))
            return false;
    }
    return true;
}

void Enter(Tessaly &app, const PageTables &tables, const Entries &entries)
{
    if (entries.button)
        app.ClickRadio(entries.button);
    for (size_t i = 0; i < entries.texts.size(); i++)
        app.SetText(tables.fields.at(i), entries.texts[i]);
    for (size_t i = 0; i < entries.units.size(); i++)
        if (entries.units[i] != KeepUnit)
            app.ChooseUnit(tables.units.at(i), entries.units[i]);
}

// The fields a case typed into and the page does not write, as typed.
void ExpectTyped(Tessaly &app, const PageTables &tables, const Entries &entries,
                 const std::vector<std::pair<int, const char *>> &written)
{
    for (size_t i = 0; i < entries.texts.size(); i++) {
        int field = tables.fields[i];
        bool isWritten = false;
        for (const auto &entry : written)
            isWritten = isWritten || entry.first == field;
        if (!isWritten && !MayBeRefilled(*tables.description, field, entries.texts[i])) {
            EXPECT_EQ(app.Text(field), entries.texts[i]) << "field " << field;
        }
    }
}

TEST_P(WindowCases, WorkedExamples)
{
    const PageTables &tables = *GetParam();
    Tessaly app;
    ASSERT_TRUE(app.Started());
    for (const WorkedExample &example : tables.examples) {
        SCOPED_TRACE(Trace(example.entries) + " -> " + example.written.at(0).second);
        ShowAfresh(app, tables);
        if (!CanChoose(app, tables, example.entries))
            continue;
        Enter(app, tables, example.entries);
        app.PressOK();
        ErrorBox box;
        if (app.FindErrorBox(box)) {
            ADD_FAILURE() << "a box: " << box.text;
            app.Dismiss(box);
        }
        for (const auto &written : example.written)
            EXPECT_EQ(app.Text(written.first), written.second);
        EXPECT_EQ(app.FocusId(), example.focus);
        ExpectTyped(app, tables, example.entries, example.written);
    }
}

TEST_P(WindowCases, ErrorsShowTheirBoxAndMoveTheFocus)
{
    const PageTables &tables = *GetParam();
    Tessaly app;
    ASSERT_TRUE(app.Started());
    for (const ErrorCase &error : tables.errors) {
        SCOPED_TRACE(Trace(error.entries) + ": " + error.message);
        ShowAfresh(app, tables);
        if (!CanChoose(app, tables, error.entries))
            continue;
        Enter(app, tables, error.entries);
        app.PressOK();
        ErrorBox box;
        ASSERT_TRUE(app.FindErrorBox(box));
        EXPECT_EQ(box.caption, tables.description->title);
        EXPECT_EQ(box.text, error.message);
        app.Dismiss(box);
        EXPECT_EQ(app.FocusId(), error.focus);
        ExpectTyped(app, tables, error.entries, {});
    }
}

// Every calculator page runs its cases here, from its own test file.
TEST(WindowCases, EveryCalculatorPageHasItsCases)
{
    for (const PageDescription *page : PageDescriptions) {
        if (!page)
            continue;
        EXPECT_NE(GivenTables().find(page), GivenTables().end())
            << page->name << ": no tests/e2e/ file instantiates WindowCases with its tables";
    }
}

}  // namespace
