// The readers and the writer every calculator page shares.
#include "memory_page.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Pins down the helpers that calculator pages share for reading a number, filling and reading a
// unit drop-down, and writing a result. The tests use two control ids on an empty in-memory page;
// neither is 0, so a focus of 0 means that nothing moved it.
enum { Field = 1, Unit = 2 };

struct PageFixture : ::testing::Test {
    // Must stay declared before page, whose initializer calls memory.page().
    MemoryPage memory;
    Page page = memory.page();
};

TEST_F(PageFixture, ReadNumberFieldKinds)
{
    struct Case {
        const char *text;
        FieldKind kind;
        float value;
    };
    // Leading blanks are skipped and scanning stops at the first character that does not fit, so
    // "1,5" gives 1 and "0x1A" gives 0. Blanks alone are invalid, not empty.
    static const Case cases[] = {
        //   text        kind                 value
        {"", FieldKind::Empty, 0.0f},        {"   ", FieldKind::Invalid, 0.0f},    {"abc", FieldKind::Invalid, 0.0f},
        {"-", FieldKind::Invalid, 0.0f},     {"  12abc", FieldKind::Value, 12.0f}, {"1,5", FieldKind::Value, 1.0f},
        {"+.5e-1", FieldKind::Value, 0.05f}, {"0x1A", FieldKind::Value, 0.0f},
    };
    for (const Case &c : cases) {
        memory.Type(Field, c.text);
        FieldReadResult read = ReadNumberField(page, Field);
        EXPECT_EQ(read.kind, c.kind) << c.text;
        EXPECT_EQ(read.value, c.value) << c.text;
    }
}

TEST_F(PageFixture, OnlyTheFirst63CharactersOfAFieldAreScanned)
{
    // 63 digits then a 64th: the 64th is cut off, so the value is 10^62, not 10^63.
    std::string digits = "1" + std::string(62, '0');
    // Uncut, this text would be 1e33, which a float can hold. Cut to 63 characters it loses the
    // exponent and becomes 1e62, beyond the float limit of about 3.4e38, hence infinite.
    memory.Type(Field, digits + "0e-30");
    FieldReadResult read = ReadNumberField(page, Field);
    ASSERT_EQ(read.kind, FieldKind::Value);
    EXPECT_TRUE(std::isinf(read.value));

    memory.Type(Field, std::string(63, ' ') + "5");
    EXPECT_EQ(ReadNumberField(page, Field).kind, FieldKind::Invalid);

    memory.Type(Field, std::string(62, ' ') + "5");
    EXPECT_EQ(ReadNumberField(page, Field).value, 5.0f);
}

TEST_F(PageFixture, FillUnitSelectorAddsInOrderAndSelectsTheDefault)
{
    FillUnitSelector(page, Unit, WavelengthUnits, 0);
    EXPECT_EQ(memory.controls[Unit].items, (std::vector<std::string>{"meters", "cm", "feet/in", "inches"}));
    EXPECT_EQ(memory.controls[Unit].selection, 0);
    EXPECT_EQ(memory.Text(Unit), "meters");

    // The lookup starts after entry 0 and wraps round: "cm" of DimensionUnits is entry 0.
    FillUnitSelector(page, Field, DimensionUnits, 0);
    EXPECT_EQ(memory.controls[Field].selection, 0);
}

TEST_F(PageFixture, ReadUnitEndsSilentlyWithoutSelectionAndReportsOutsideTheList)
{
    FillUnitSelector(page, Unit, FrequencyUnits, 1);
    // A value that is no index, so the 1 below must come from ReadUnit.
    int unit = -5;
    EXPECT_TRUE(ReadUnit(page, Unit, FrequencyUnits, "Title", "Invalid units", unit));
    EXPECT_EQ(unit, 1);

    memory.Type(Unit, "kHz");
    EXPECT_FALSE(ReadUnit(page, Unit, FrequencyUnits, "Title", "Invalid units", unit));
    EXPECT_TRUE(memory.errorBoxes.empty());
    EXPECT_EQ(memory.focus, 0);

    for (int outside : {FrequencyUnits.count, -2}) {
        memory.errorBoxes.clear();
        memory.controls[Unit].selection = outside;
        EXPECT_FALSE(ReadUnit(page, Unit, FrequencyUnits, "Title", "Invalid units", unit));
        ASSERT_EQ(memory.errorBoxes.size(), 1u);
        EXPECT_EQ(memory.errorBoxes[0].title, "Title");
        EXPECT_EQ(memory.errorBoxes[0].text, "Invalid units");
        EXPECT_EQ(memory.focus, Unit);
    }
}

TEST_F(PageFixture, WriteResultFieldFormatsIntoTheField)
{
    // 0.0078125 and 0.125 are exact in binary, so both are true ties at the last digit. The
    // expected texts round them away from zero; rounding half to even would give 0.007812 and
    // 0.12.
    WriteResultField(page, Field, 0.0078125, "%f");
    EXPECT_EQ(memory.Text(Field), "0.007813");
    WriteResultField(page, Field, 0.125, "%.2f");
    EXPECT_EQ(memory.Text(Field), "0.13");
    // Plain %lf would need 308 characters here, so the writer turns to exponent form to stay
    // within 63.
    WriteResultField(page, Field, 1e300, "%lf");
    EXPECT_LE(memory.Text(Field).size(), 63u);
    EXPECT_EQ(memory.Text(Field), "1.000000e+300");
}

}  // namespace
