// Each calculator page's worked examples and errors as tables, which the
// unit tests run on the in-memory page and the end-to-end tests in the real
// window: a page's header (resonance_cases.h) gives its control ids, its
// unit indexes and its Tables.
#pragma once

#include "calculators.h"

#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

// The tables each page's test file gave, by page, so that a page without
// them fails a test: a test file instantiates its suite with Given(&Tables).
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

// A field typed empty that the page fills again with its initial text.
inline bool MayBeRefilled(const PageDescription &description, int field, const char *typed)
{
    for (int i = 0; i < description.quantityCount; i++)
        if (description.quantities[i].field == field && description.quantities[i].initialText)
            return *typed == '\0';
    return false;
}

// A case's typed texts, for the trace of a failure.
inline std::string Trace(const Entries &entries)
{
    std::string text;
    for (const char *typed : entries.texts)
        text += std::string(text.empty() ? "" : " | ") + typed;
    return text;
}
