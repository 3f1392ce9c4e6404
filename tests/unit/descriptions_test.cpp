// Each page does at creation what its description says, and the page table
// and the descriptions agree.
#include "page_harness.h"
#include "page_table.h"

#include <set>
#include <string>

namespace {

// Checks the page descriptions in two ways: a page created in memory must show the defaults its
// description states, and the descriptions must be consistent among themselves and with the page
// table. The parameter is a page number that indexes PageDescriptions and PageTable alike, so both
// arrays must keep the same order.
class DescriptionTest : public ::testing::TestWithParam<int> {
protected:
    const PageDescription &description = *PageDescriptions[GetParam()];
};

TEST_P(DescriptionTest, CreationSetsTheDescribedDefaults)
{
    CreatedPage created(description);
    MemoryPage &memory = created.memory;
    EXPECT_EQ(description.calculator, PageTable[GetParam()].calculator);

    for (int i = 0; i < description.quantityCount; i++) {
        const QuantityDescription &quantity = description.quantities[i];
        SCOPED_TRACE(quantity.name);
        // A null initialText stands for an empty field.
        EXPECT_EQ(memory.Text(quantity.field), quantity.initialText ? quantity.initialText : "");
        if (quantity.button) {
            // defaultTarget is an index into quantities, so among the quantities with a button
            // just that one may be checked.
            EXPECT_EQ(memory.Checked(quantity.button), i == description.defaultTarget);
        }
        if (quantity.units) {
            const MemoryControl &unit = memory.controls[quantity.unitControl];
            // Fatal, since the loop below indexes items up to the described count.
            ASSERT_EQ(unit.items.size(), static_cast<size_t>(quantity.units->count));
            for (int u = 0; u < quantity.units->count; u++)
                EXPECT_EQ(unit.items[u], quantity.units->texts[u]);
            EXPECT_EQ(unit.selection, quantity.defaultUnit);
            EXPECT_NE(quantity.invalidUnits, nullptr);
        }
        EXPECT_NE(quantity.invalid, nullptr);
    }
    EXPECT_EQ(memory.focus, description.quantities[description.firstField].field);
    EXPECT_EQ(memory.pageText, description.pageText ? description.pageText : "");
    for (int i = 0; i < description.labelCount; i++)
        EXPECT_EQ(memory.Text(description.labels[i].id), description.labels[i].text);
}

// A name is an option of tessaly-calc, a field holds one quantity, and a
// button computes one.
TEST_P(DescriptionTest, NamesFieldsAndButtonsAreDistinct)
{
    std::set<std::string> names;
    // Fields and buttons share one set, so a button with the id of some field fails too.
    std::set<int> controls;
    for (int i = 0; i < description.quantityCount; i++) {
        const QuantityDescription &quantity = description.quantities[i];
        EXPECT_TRUE(names.insert(quantity.name).second) << quantity.name;
        EXPECT_TRUE(controls.insert(quantity.field).second) << quantity.name;
        // Quantities without a button hold 0 here; inserting it twice would count as a duplicate.
        if (quantity.button) {
            EXPECT_TRUE(controls.insert(quantity.button).second) << quantity.name;
        }
    }
}

// The range is half open, from 1 to PageCount - 1. Page 0 is left out, and the fixture
// dereferences the entry of every page in the range, so none of them may be null.
INSTANTIATE_TEST_SUITE_P(Pages, DescriptionTest, ::testing::Range(1, static_cast<int>(PageCount)),
                         [](const ::testing::TestParamInfo<int> &info) {
                             std::string name = PageDescriptions[info.param]->name;
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter's name, so "a-b" becomes "a_b".
                             for (char &c : name)
                                 c = c == '-' ? '_' : c;
                             return name;
                         });

TEST(PageTableTest, OnlyTheAboutPageHasNoCalculator)
{
    for (int number = 0; number < PageCount; number++) {
        // Comparing two truth values checks both directions: the About page must have none, and
        // the others must have one.
        EXPECT_EQ(PageTable[number].calculator == nullptr, number == AboutPageNumber) << number;
        EXPECT_EQ(PageDescriptions[number] == nullptr, number == AboutPageNumber) << number;
    }
}

}  // namespace
