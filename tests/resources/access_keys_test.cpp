// No two access keys of one window share a letter. Alt and a letter reaches
// the main window's tabs and End Program from inside every page, so each
// page's own letters (its buttons' and group boxes', as the page shows them
// after it relabels its controls) must differ from those and from each other.
// Read from the compiled templates and the page table, so that a new page's
// tab label or button that takes a letter already used fails here.
#include "page_table.h"
#include "resource_file.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using resources::AccessKey;

// "A: &About Tessaly, &Alpha" for each letter that more than one text takes.
std::vector<std::string> Clashes(const std::vector<std::string> &texts)
{
    std::map<char, std::vector<std::string>> owners;
    for (const std::string &text : texts)
        if (char key = AccessKey(text))
            owners[key].push_back(text);
    std::vector<std::string> clashes;
    for (const auto &owner : owners) {
        if (owner.second.size() < 2)
            continue;
        std::string clash = std::string(1, owner.first) + ":";
        for (size_t i = 0; i < owner.second.size(); i++)
            clash += (i ? ", " : " ") + owner.second[i];
        clashes.push_back(clash);
    }
    return clashes;
}

struct ClashCase {
    std::vector<std::string> texts;
    std::vector<std::string> clashes;
};

// clang-format off
const ClashCase ClashCases[] = {
//   texts                                           clashes
    {{"&Resonance", "&OK", "&Ohm's Law"},             {"O: &OK, &Ohm's Law"}},
    {{"&resonance", "&Reactance"},                    {"R: &resonance, &Reactance"}},
    {{"In&ductors (Air)", "&Toroids", "T&hermistors"}, {}},
    {{"Fish && &Chips", "&Capacitance"},              {"C: Fish && &Chips, &Capacitance"}},
    {{"Tom && Jerry", "&&Co", "Trailing&", "OK"},     {}},
};
// clang-format on

TEST(AccessKeys, TextsTakingOneLetterAreNamedWithIt)
{
    for (const ClashCase &c : ClashCases)
        EXPECT_EQ(Clashes(c.texts), c.clashes) << testing::PrintToString(c.texts);
}

const std::map<std::string, resources::DialogTemplate> &Templates()
{
    static const auto templates = resources::ReadDialogTemplates(TESSALY_TEMPLATES_RES);
    return templates;
}

// The main window's letters: the tabs' and its template's controls'.
std::vector<std::string> MainWindowTexts()
{
    std::vector<std::string> texts;
    for (const PageTableRow &row : PageTable)
        texts.push_back(row.label);
    for (const resources::DialogControl &control : Templates().at("MAINDIALOG").controls)
        texts.push_back(control.text);
    return texts;
}

TEST(AccessKeys, NoTwoOfTheMainWindowShareALetter)
{
    ASSERT_EQ(Templates().count("MAINDIALOG"), 1u);
    EXPECT_EQ(Clashes(MainWindowTexts()), std::vector<std::string>{});
}

class PageAccessKeys : public testing::TestWithParam<int> {};

TEST_P(PageAccessKeys, NoTwoOfThePageNorOneWithTheMainWindowShareALetter)
{
    const PageTableRow &row = PageTable[GetParam()];
    ASSERT_EQ(Templates().count("MAINDIALOG"), 1u);
    ASSERT_EQ(Templates().count(row.templateName), 1u) << row.templateName;
    const PageDescription *description = PageDescriptions[GetParam()];
    std::vector<std::string> texts = MainWindowTexts();
    for (const resources::DialogControl &control : Templates().at(row.templateName).controls) {
        std::string shown = control.text;
        for (int i = 0; description && i < description->labelCount; i++)
            if (description->labels[i].id == control.id)
                shown = description->labels[i].text;
        texts.push_back(shown);
    }
    EXPECT_EQ(Clashes(texts), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Pages, PageAccessKeys, testing::Range(0, static_cast<int>(PageCount)),
                         [](const testing::TestParamInfo<int> &info) {
                             std::string name = PageTable[info.param].templateName;
                             return name + "_" + std::to_string(info.param);
                         });

}  // namespace
