// The compiled page templates against the page descriptions: every field,
// unit drop-down and "Computing" button a description names is a control of
// that kind on its page's template, and every field and radio button of a
// template belongs to a quantity of its description. Read natively from the
// templates as windres compiled them, so that a renumbered control fails here
// in seconds and not only in the tests of the window.
#include "calculators.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The predefined window classes of a dialog item, by atom.
enum : uint16_t { ButtonClass = 0x80, EditClass = 0x81, StaticClass = 0x82, ComboBoxClass = 0x85 };
enum : uint32_t { ButtonTypeMask = 0xF, AutoRadioButton = 0x9 };

struct Control {
    uint16_t windowClass;
    uint32_t style;
};

// Little-endian fields of a compiled resource file.
class Reader {
public:
    Reader(const std::vector<uint8_t> &bytes, size_t offset, size_t end) : bytes_(bytes), offset_(offset), end_(end) {}
    bool overrun() const { return overrun_; }
    size_t offset() const { return offset_; }
    void AlignToDword() { offset_ = (offset_ + 3) & ~size_t(3); }
    uint16_t Word()
    {
        if (offset_ + 2 > end_) {
            overrun_ = true;
            offset_ = end_;
            return 0;
        }
        uint16_t value = uint16_t(bytes_[offset_] | bytes_[offset_ + 1] << 8);
        offset_ += 2;
        return value;
    }
    uint32_t Dword()
    {
        uint32_t low = Word();
        return low | uint32_t(Word()) << 16;
    }
    // A name or an ordinal: 0xFFFF and a number, or a zero-terminated
    // UTF-16 string (ASCII here).
    std::string NameOrOrdinal(uint16_t &ordinal)
    {
        ordinal = 0;
        std::string text;
        uint16_t first = Word();
        if (first == 0xFFFF) {
            ordinal = Word();
            return text;
        }
        for (uint16_t c = first; c != 0 && !overrun_; c = Word())
            text += char(c);
        return text;
    }

private:
    const std::vector<uint8_t> &bytes_;
    size_t offset_, end_;
    bool overrun_ = false;
};

// The controls of one DIALOG template, by id.
std::map<int, Control> ReadTemplate(const std::vector<uint8_t> &bytes, size_t offset, size_t end)
{
    Reader read(bytes, offset, end);
    uint32_t style = read.Dword();
    read.Dword();  // extended style
    int count = read.Word();
    for (int i = 0; i < 4; i++)
        read.Word();  // position and size
    uint16_t ordinal;
    read.NameOrOrdinal(ordinal);  // menu
    read.NameOrOrdinal(ordinal);  // class
    read.NameOrOrdinal(ordinal);  // caption
    if (style & 0x40) {           // DS_SETFONT: point size and face
        read.Word();
        read.NameOrOrdinal(ordinal);
    }
    std::map<int, Control> controls;
    for (int i = 0; i < count; i++) {
        read.AlignToDword();
        Control control;
        control.style = read.Dword();
        read.Dword();  // extended style
        for (int j = 0; j < 4; j++)
            read.Word();
        int id = static_cast<int16_t>(read.Word());
        read.NameOrOrdinal(control.windowClass);
        read.NameOrOrdinal(ordinal);  // text
        uint16_t extra = read.Word();
        for (uint16_t j = 0; j < extra; j += 2)
            read.Word();
        if (id != -1)
            controls[id] = control;
    }
    EXPECT_FALSE(read.overrun());
    return controls;
}

// The dialog templates of a compiled resource file, by name.
std::map<std::string, std::map<int, Control>> ReadTemplates(const char *path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::map<std::string, std::map<int, Control>> templates;
    size_t offset = 0;
    while (offset + 8 <= bytes.size()) {
        Reader header(bytes, offset, bytes.size());
        uint32_t dataSize = header.Dword();
        uint32_t headerSize = header.Dword();
        uint16_t type;
        header.NameOrOrdinal(type);
        uint16_t unused;
        std::string name = header.NameOrOrdinal(unused);
        size_t data = offset + headerSize;
        if (type == 5 /* RT_DIALOG */ && data + dataSize <= bytes.size())
            templates[name] = ReadTemplate(bytes, data, data + dataSize);
        offset = (data + dataSize + 3) & ~size_t(3);
        if (headerSize == 0)
            break;
    }
    return templates;
}

const std::map<std::string, std::map<int, Control>> &Templates()
{
    static const auto templates = ReadTemplates(TESSALY_PAGES_RES);
    return templates;
}

class PageIdsTest : public ::testing::TestWithParam<int> {
protected:
    const PageDescription &description = *PageDescriptions[GetParam()];
    const std::map<int, Control> &controls = Templates().at(PageTable[GetParam()].templateName);

    void ExpectControl(int id, uint16_t windowClass, const char *what)
    {
        auto control = controls.find(id);
        ASSERT_NE(control, controls.end()) << what << " " << id << " is not on the template";
        EXPECT_EQ(control->second.windowClass, windowClass) << what << " " << id;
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
            control.second.windowClass == ButtonClass && (control.second.style & ButtonTypeMask) == AutoRadioButton;
        if (control.second.windowClass == EditClass || control.second.windowClass == ComboBoxClass || radio) {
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

TEST(PageTemplates, EveryCalculatorTemplateIsCompiled)
{
    for (int number = 1; number < PageCount; number++)
        EXPECT_EQ(Templates().count(PageTable[number].templateName), 1u) << PageTable[number].templateName;
}

}  // namespace
