// The compiled page templates against the page descriptions: every field,
// unit drop-down and "Computing" button a description names is a control of
// that kind on its page's template, and every field and radio button of a
// template belongs to a quantity of its description. Read natively from the
// templates as windres compiled them, so that a renumbered control fails here
// in seconds and not only in the tests of the window.
#include "page_table.h"
#include "resource_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using resources::AutoRadioButton;
using resources::ButtonClass;
using resources::ButtonTypeMask;
using resources::ComboBoxClass;
using resources::DialogControl;
using resources::EditClass;

// The controls of each template by id, by template name.
std::map<std::string, std::map<int, DialogControl>> ReadTemplates()
{
    std::map<std::string, std::map<int, DialogControl>> templates;
    for (const auto &dialog : resources::ReadDialogTemplates(TESSALY_TEMPLATES_RES))
        for (const DialogControl &control : dialog.second.controls)
            if (control.id != -1)
                templates[dialog.first][control.id] = control;
    return templates;
}

const std::map<std::string, std::map<int, DialogControl>> &Templates()
{
    static const auto templates = ReadTemplates();
    return templates;
}

class PageIdsTest : public ::testing::TestWithParam<int> {
protected:
    const PageDescription &description = *PageDescriptions[GetParam()];
    const std::map<int, DialogControl> &controls = Templates().at(PageTable[GetParam()].templateName);

    void ExpectControl(int id, uint16_t windowClass, const char *what)
    {
        auto control = controls.find(id);
        ASSERT_NE(control, controls.end()) << what << " " << id << " is not on the template";
        EXPECT_EQ(control->second.classAtom, windowClass) << what << " " << id;
    }
};

TEST_P(PageIdsTest, EachDescribedControlIsOfItsKindOnTheTemplate)
{
    for (int i = 0; i < description.quantityCount; i++) {
        const QuantityDescription &quantity = description.quantities[i];
        SCOPED_TRACE(quantity.name);
        ExpectControl(quantity.field, EditClass, "field");
        if (quantity.unitControl)
            ExpectControl(quantity.unitControl, ComboBoxClass, "unit drop-down");
        if (quantity.button) {
            ExpectControl(quantity.button, ButtonClass, "button");
            if (controls.count(quantity.button)) {
                EXPECT_EQ(controls.at(quantity.button).style & ButtonTypeMask, AutoRadioButton) << quantity.button;
            }
        }
    }
    for (int i = 0; i < description.labelCount; i++)
        EXPECT_EQ(controls.count(description.labels[i].id), 1u) << description.labels[i].id;
}

TEST_P(PageIdsTest, EveryFieldDropDownAndRadioButtonOfTheTemplateIsDescribed)
{
    std::set<int> described;
    for (int i = 0; i < description.quantityCount; i++) {
        const QuantityDescription &quantity = description.quantities[i];
        described.insert({quantity.field, quantity.unitControl, quantity.button});
    }
    for (const auto &control : controls) {
        bool radio =
            control.second.classAtom == ButtonClass && (control.second.style & ButtonTypeMask) == AutoRadioButton;
        if (control.second.classAtom == EditClass || control.second.classAtom == ComboBoxClass || radio) {
            EXPECT_EQ(described.count(control.first), 1u) << "control " << control.first << " has no quantity";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageIdsTest, ::testing::Range(1, static_cast<int>(PageCount)),
                         [](const ::testing::TestParamInfo<int> &info) {
                             std::string name = PageDescriptions[info.param]->name;
                             for (char &c : name)
                                 c = c == '-' ? '_' : c;
                             return name;
                         });

TEST(PageTemplates, EveryPageTemplateIsCompiled)
{
    for (int number = 0; number < PageCount; number++)
        EXPECT_EQ(Templates().count(PageTable[number].templateName), 1u) << PageTable[number].templateName;
}

}  // namespace
