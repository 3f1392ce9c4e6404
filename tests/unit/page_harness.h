// One harness for the calculator pages on an in-memory page: a page created
// as the host creates it, and each page's worked examples and errors as
// tables that one parameterised test runs (page_cases_test.cpp). A page's
// test file gives its tables, their columns and its own tests:
//
//     const PageTables Tables = {&ResonanceDescription, {FrequencyField, ...}, {FrequencyUnit, ...},
//                                Examples, Errors};
//     INSTANTIATE_TEST_SUITE_P(Resonance, PageCases, ::testing::Values(Given(&Tables)));
#pragma once

#include "calculators.h"
#include "memory_page.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A page as its tab shows it, before the user does anything.
struct CreatedPage {
    const PageDescription &description;
    MemoryPage memory;
    Page page = memory.page();

    explicit CreatedPage(const PageDescription &created) : description(created)
    {
        description.calculator->Create(page);
    }
    CreatedPage(const CreatedPage &) = delete;  // the page refers to its own memory
    CreatedPage &operator=(const CreatedPage &) = delete;
    int Compute() { return description.calculator->Compute(page); }
};

// A unit column's entry that leaves the drop-down as created.
enum { KeepUnit = INT_MIN };

// What a case does on the page: it clicks the button (none for 0), types
// the texts into the table's fields and chooses the unit indexes, in the
// order of the table's columns; an index outside the list is chosen as well.
struct Entries {
    int button;
    std::vector<const char *> texts;
    std::vector<int> units;
};

struct WorkedExample {
    Entries entries;
    std::vector<std::pair<int, const char *>> written;  // field and the text written into it
    int focus;
};

struct ErrorCase {
    Entries entries;
    const char *message;
    int focus;
};

struct PageTables {
    const PageDescription *description;
    std::vector<int> fields;  // the columns of Entries::texts
    std::vector<int> units;   // the columns of Entries::units
    std::vector<WorkedExample> examples;
    std::vector<ErrorCase> errors;
};

class PageCases : public ::testing::TestWithParam<const PageTables *> {};

// The tables each page's test file gave, by page, so that a page without
// them fails a test: a test file instantiates PageCases with Given(&Tables).
inline std::map<const PageDescription *, const PageTables *> &GivenTables()
{
    static std::map<const PageDescription *, const PageTables *> given;
    return given;
}
inline const PageTables *Given(const PageTables *tables)
{
    GivenTables()[tables->description] = tables;
    return tables;
}

// Fills a created page with a case's entries.
inline void Enter(const PageTables &tables, CreatedPage &created, const Entries &entries)
{
    if (entries.button)
        created.memory.Click(entries.button);
    for (size_t i = 0; i < entries.texts.size(); i++)
        created.memory.Type(tables.fields.at(i), entries.texts[i]);
    for (size_t i = 0; i < entries.units.size(); i++)
        if (entries.units[i] != KeepUnit)
            created.memory.Choose(tables.units.at(i), entries.units[i]);
}
