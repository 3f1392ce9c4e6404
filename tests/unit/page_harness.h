// One harness for the calculator pages on an in-memory page: a page created
// as the host creates it, and each page's worked examples and errors, from
// the tables of its header (page_tables.h), run by one parameterised test
// (page_cases_test.cpp). A page's test file gives its own tests:
//
//     #include "resonance_cases.h"
//     INSTANTIATE_TEST_SUITE_P(Resonance, PageCases, ::testing::Values(Given(&Tables)));
#pragma once

#include "memory_page.h"
#include "page_tables.h"

#include <gtest/gtest.h>

#include <string>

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

class PageCases : public ::testing::TestWithParam<const PageTables *> {};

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
