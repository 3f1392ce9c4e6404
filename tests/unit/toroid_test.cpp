// The toroid page on an in-memory page: defaults, worked examples in both
// units, which results keep double precision, the order of the reads, and
// results that are not ordinary numbers.
#include "calculators.h"
#include "memory_page.h"

#include <gtest/gtest.h>

namespace {

enum {
    TurnsButton = 1025, InductanceButton = 1026, AlButton = 1027,
    TurnsField = 1029, InductanceField = 1032, InductanceUnit = 1033, AlField = 1034,
};

// Inductance units by index.
enum { Mh = 0, Uh = 1 };

struct Entries {
    int button;
    const char *turns, *inductance, *al;
    int unit;
};

struct ToroidMemoryPage {
    MemoryPage memory;
    Page page = memory.page();

    explicit ToroidMemoryPage(const Entries &entries)
    {
        ToroidPage.Create(page);
        memory.Click(entries.button);
        memory.Type(TurnsField, entries.turns);
        memory.Type(InductanceField, entries.inductance);
        memory.Type(AlField, entries.al);
        memory.Choose(InductanceUnit, entries.unit);
        memory.focus = 0;
    }
};

TEST(Toroid, CreationChecksTurnsFillsTheUnitAndFocusesTurns)
{
    MemoryPage memory;
    ToroidPage.Create(memory.page());
    EXPECT_TRUE(memory.Checked(TurnsButton));
    EXPECT_FALSE(memory.Checked(InductanceButton));
    EXPECT_FALSE(memory.Checked(AlButton));
    EXPECT_EQ(memory.controls[InductanceUnit].items, (std::vector<std::string>{"mh", "uh"}));
    EXPECT_EQ(memory.controls[InductanceUnit].selection, Uh);
    EXPECT_EQ(memory.Text(InductanceUnit), "uh");
    EXPECT_EQ(memory.focus, TurnsField);
    for (int field : {TurnsField, InductanceField, AlField})
        EXPECT_EQ(memory.Text(field), "");
    EXPECT_EQ(memory.pageText, "");
}

struct Example {
    Entries entries;
    int field;
    const char *written;
};

static const Example Examples[] = {
//    computing          turns    inductance  AL       unit  field            written
    // rounded to single precision: the double would print 110.000002
    {{InductanceButton, "1000",  "",         "1.1",   Uh},  InductanceField, "110.000000"},
    {{InductanceButton, "1000",  "abc",      "1.1",   Mh},  InductanceField, "0.110000"},
    {{InductanceButton, "-10",   "",         "49",    Uh},  InductanceField, "0.490000"},
    {{InductanceButton, "10",    "",         "1e39",  Uh},  InductanceField, "inf"},
    // not rounded to single precision; the entered 1.1 is
    {{TurnsButton,      "",      "110",      "1.1",   Uh},  TurnsField,      "999.999989"},
    {{TurnsButton,      "x",     "0.11",     "1.1",   Mh},  TurnsField,      "999.999986"},
    {{TurnsButton,      "",      "1",        "0",     Uh},  TurnsField,      "inf"},
    {{TurnsButton,      "",      "1",        "-1",    Uh},  TurnsField,      "nan"},
    {{TurnsButton,      "",      "0",        "0",     Uh},  TurnsField,      "nan"},
    {{AlButton,         "20",    "1.96",     "",      Uh},  AlField,         "49.000001"},
    {{AlButton,         "-20",   "1.96",     "?",     Uh},  AlField,         "49.000001"},
    {{AlButton,         "20",    "0.00196",  "",      Mh},  AlField,         "49.000001"},
    {{AlButton,         "3",     "1",        "",      Uh},  AlField,         "1111.111111"},
    {{AlButton,         "0",     "1",        "",      Uh},  AlField,         "inf"},
    {{AlButton,         "0",     "0",        "",      Uh},  AlField,         "nan"},
    // 2^-100 turns: AL = 10^4 * 2^200, too wide for 63 characters in fixed point
    {{AlButton,         "7.888609052210118e-31", "1", "", Uh},  AlField,     "1.606938e+64"},
};

TEST(Toroid, WorkedExamples)
{
    for (const Example &example : Examples) {
        const Entries &in = example.entries;
        SCOPED_TRACE(std::string(in.turns) + " turns, " + in.inductance + " L, " + in.al + " AL -> " + example.written);
        ToroidMemoryPage p(in);
        EXPECT_EQ(ComputeToroid(p.page), 1);
        EXPECT_TRUE(p.memory.errorBoxes.empty());
        EXPECT_EQ(p.memory.Text(example.field), example.written);
        EXPECT_EQ(p.memory.focus, AlField);
        const int fields[] = {TurnsField, InductanceField, AlField};
        const char *typed[] = {in.turns, in.inductance, in.al};
        for (int i = 0; i < 3; i++)
            if (fields[i] != example.field) {
                EXPECT_EQ(p.memory.Text(fields[i]), typed[i]);
            }
    }
}

TEST(Toroid, WithNoButtonCheckedTheInductanceIsComputed)
{
    ToroidMemoryPage p({TurnsButton, "1000", "", "1.1", Uh});
    p.memory.controls[TurnsButton].checked = false;
    EXPECT_EQ(ComputeToroid(p.page), 1);
    EXPECT_EQ(p.memory.Text(InductanceField), "110.000000");
}

struct ErrorCase {
    Entries entries;
    const char *message;
    int focus;
};

static const ErrorCase Errors[] = {
//    computing          turns  inductance AL     unit  message                             focus
    {{TurnsButton,      "",    "",        "",    Uh},  "Inductance value missing",          InductanceField},
    {{TurnsButton,      "",    "abc",     "",    Uh},  "Invalid inductance value entered",  InductanceField},
    {{TurnsButton,      "",    "1",       "",    Uh},  "AL value missing",                  AlField},
    {{TurnsButton,      "",    "1",       "x",   Uh},  "Invalid AL value entered",          AlField},
    {{InductanceButton, "",    "",        "",    Uh},  "Turns value missing",               TurnsField},
    {{InductanceButton, "   ", "",        "",    Uh},  "Invalid turns value entered",       TurnsField},
    {{InductanceButton, "10",  "",        "",    Uh},  "AL value missing",                  AlField},
    {{AlButton,         "",    "",        "",    Uh},  "Turns value missing",               TurnsField},
    {{AlButton,         "10",  "",        "",    Mh},  "Inductance value missing",          InductanceField},
    // the unit comes first in every mode
    {{TurnsButton,      "",    "",        "",    2},   "Invalid inductance units entered",  InductanceUnit},
    {{InductanceButton, "",    "",        "",    2},   "Invalid inductance units entered",  InductanceUnit},
    {{AlButton,         "",    "",        "",    -3},  "Invalid inductance units entered",  InductanceUnit},
};

TEST(Toroid, ErrorsComeInOrderAndWriteNothing)
{
    for (const ErrorCase &error : Errors) {
        const Entries &in = error.entries;
        SCOPED_TRACE(error.message);
        ToroidMemoryPage p(in);
        p.memory.controls[InductanceUnit].selection = in.unit;
        EXPECT_EQ(ComputeToroid(p.page), 0);
        ASSERT_EQ(p.memory.errorBoxes.size(), 1u);
        EXPECT_EQ(p.memory.errorBoxes[0].title, "Toroid");
        EXPECT_EQ(p.memory.errorBoxes[0].text, error.message);
        EXPECT_EQ(p.memory.focus, error.focus);
        EXPECT_EQ(p.memory.Text(TurnsField), in.turns);
        EXPECT_EQ(p.memory.Text(InductanceField), in.inductance);
        EXPECT_EQ(p.memory.Text(AlField), in.al);
    }
}

TEST(Toroid, AUnitWithoutSelectionEndsSilently)
{
    for (int button : {TurnsButton, InductanceButton, AlButton}) {
        ToroidMemoryPage p({button, "", "", "", Uh});
        p.memory.Type(InductanceUnit, "uh");
        EXPECT_EQ(ComputeToroid(p.page), 0);
        EXPECT_TRUE(p.memory.errorBoxes.empty());
        EXPECT_EQ(p.memory.focus, 0);
        for (int field : {TurnsField, InductanceField, AlField})
            EXPECT_EQ(p.memory.Text(field), "");
    }
}

}  // namespace
