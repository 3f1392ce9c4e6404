// The pages by page number: the tab labels and templates the host shows, and
// the descriptions everything else reads. Apart from calculators.h, so that
// a build with the tests' page compiles again only what reads the table.
#pragma once

#include "calculators.h"

// A build for the tests may add a page of their own after these.
#if __has_include("fixture_page.h")
#include "fixture_page.h"
#else
enum { FixturePageCount = 0 };
#define TESSALY_FIXTURE_PAGE_ROW
#define TESSALY_FIXTURE_PAGE_DESCRIPTION
#endif

// The pages by page number, in the order their tabs go in. Each goes
// in at position 0, so on screen the tabs read in reverse order.
enum { PageCount = 8 + FixturePageCount, AboutPageNumber = 0 };

struct PageTableRow {
    const char *label;                 // the tab's label
    const char *templateName;          // the page's dialog template
    const CalculatorPage *calculator;  // nullptr for the About page
};

extern const PageTableRow PageTable[PageCount];
// By page number; nullptr for the About page.
extern const PageDescription *const PageDescriptions[PageCount];
