// The reader of compiled resources on the templates windres compiled: the
// file's entries, a template read whole, and every shorter or foreign one
// refused rather than read past its end.
#include "resource_file.h"

#include <gtest/gtest.h>

#include <stdio.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Runs the resource reader over the compiled templates file and over damaged copies of it. Entries
// reads the file anew at each call, and TemplateBytes picks one dialog's raw bytes out of that
// list for ReadDialogTemplate, so the tests of single templates depend on the file reader as well.
// The refusal tests cut or alter copies in memory or in a temporary file, and leave the compiled
// file untouched.
std::vector<resources::Resource> Entries()
{
    std::vector<resources::Resource> entries;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
    // a vector can't do. After a failure the callers still get whatever was read.
    EXPECT_TRUE(resources::ReadResourceFile(TESSALY_TEMPLATES_RES, entries));
    return entries;
}

std::vector<uint8_t> TemplateBytes(const std::string &name)
{
    for (const resources::Resource &entry : Entries())
        if (entry.type == resources::DialogType && entry.name == name)
            return entry.bytes;
    // An unknown name gives no bytes, which ReadDialogTemplate has to refuse (the cut to 0 bytes
    // below), so a missing template fails the caller's ASSERT_TRUE.
    return {};
}

TEST(ResourceFile, ReadsEachEntryWithItsTypeNameAndLanguage)
{
    std::vector<resources::Resource> entries = Entries();
    ASSERT_FALSE(entries.empty());
    bool main = false;
    for (const resources::Resource &entry : entries) {
        EXPECT_EQ(entry.language, 0x0409) << entry.name;  // U.S. English, as the script says
        main = main || (entry.type == resources::DialogType && entry.name == "MAINDIALOG");
    }
    EXPECT_TRUE(main);
}

TEST(ResourceFile, ReadsATemplateControlByControl)
{
    resources::DialogTemplate dialog;
    ASSERT_TRUE(resources::ReadDialogTemplate(TemplateBytes("MAINDIALOG"), dialog));
    EXPECT_EQ(dialog.caption, "Tessaly");
    EXPECT_EQ(dialog.font, "MS Sans Serif");
    EXPECT_EQ(dialog.pointSize, 8);
    EXPECT_EQ(dialog.cx, 305);
    // Fatal, because the lines below index controls 0 and 1.
    ASSERT_EQ(dialog.controls.size(), 2u);
    // Atom 0 marks a class given by name, so className is what identifies this control.
    EXPECT_EQ(dialog.controls[0].classAtom, 0);
    EXPECT_EQ(dialog.controls[0].className, "SYSTABCONTROL32");  // as windres writes a class name
    EXPECT_EQ(dialog.controls[1].classAtom, resources::ButtonClass);
    EXPECT_EQ(dialog.controls[1].text, "&End Program");
    EXPECT_EQ(dialog.controls[1].id, 2);  // IDCANCEL
    EXPECT_EQ(dialog.controls[1].x, 103);
    EXPECT_EQ(dialog.controls[1].cy, 14);
}

// The style constants against what windres stores for each statement.
TEST(ResourceFile, TellsEachKindOfControlByItsStyle)
{
    using namespace resources;
    // clang-format off
    const struct {
        const char *dialog;
        size_t index;
        uint16_t classAtom;
        // The kind is a number in the masked bits, not a set of flags, so it is compared whole
        // after masking. The edit row has mask 0 and type 0, which checks no kind: style & 0 is 0
        // for any style.
        uint32_t typeMask, type;
        bool tabStop;
    } cases[] = {
        {"RESONANCE",  0,  ButtonClass,   ButtonTypeMask,   GroupBox,          false},
        {"RESONANCE",  1,  ButtonClass,   ButtonTypeMask,   AutoRadioButton,   false},  // NOT WS_TABSTOP
        {"RESONANCE",  5,  EditClass,     0,                0,                 true},
        {"RESONANCE",  6,  ComboBoxClass, ComboBoxTypeMask, DropDown,          true},
        {"RESONANCE",  13, ButtonClass,   ButtonTypeMask,   DefaultPushButton, true},
        {"MAINDIALOG", 1,  ButtonClass,   ButtonTypeMask,   PushButton,        true},
        {"ABOUT",      0,  StaticClass,   StaticTypeMask,   LeftText,          false},
        {"ABOUT",      3,  StaticClass,   StaticTypeMask,   StaticIcon,        false},
    };
    // clang-format on
    for (const auto &c : cases) {
        DialogTemplate dialog;
        ASSERT_TRUE(ReadDialogTemplate(TemplateBytes(c.dialog), dialog)) << c.dialog;
        ASSERT_LT(c.index, dialog.controls.size()) << c.dialog;
        const DialogControl &control = dialog.controls[c.index];
        EXPECT_EQ(control.classAtom, c.classAtom) << c.dialog << " " << c.index;
        EXPECT_EQ(control.style & c.typeMask, c.type) << c.dialog << " " << c.index;
        EXPECT_EQ((control.style & TabStop) != 0, c.tabStop) << c.dialog << " " << c.index;
    }
}

TEST(ResourceFile, RefusesATemplateCutShortOrExtended)
{
    std::vector<uint8_t> bytes = TemplateBytes("RESONANCE");
    // With no bytes the loop would run zero times and the writes to extended[0] to [3] would be
    // out of bounds.
    ASSERT_FALSE(bytes.empty());
    resources::DialogTemplate dialog;
    for (size_t size = 0; size < bytes.size(); size++) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(size));
        EXPECT_FALSE(resources::ReadDialogTemplate(cut, dialog)) << "cut to " << size << " bytes";
    }
    std::vector<uint8_t> extended = bytes;
    // Little-endian: the bytes 01 00 FF FF read as 0xFFFF0001. The length stays as it was, so only
    // the signature can cause the refusal.
    extended[0] = 0x01;  // DLGTEMPLATEEX's signature, 0xFFFF0001
    extended[1] = 0x00;
    extended[2] = extended[3] = 0xFF;
    EXPECT_FALSE(resources::ReadDialogTemplate(extended, dialog));
}

TEST(ResourceFile, RefusesAFileCutShortOrMissing)
{
    std::ifstream file(TESSALY_TEMPLATES_RES, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Keeps both cuts below shorter than the file: 40 bytes is the 32-byte entry and 8 bytes of
    // the next header.
    ASSERT_GT(bytes.size(), 100u);
    std::string path = testing::TempDir() + "cut.res";
    // Inside the header after the file's empty 32-byte entry, and inside the last entry.
    for (size_t size : {size_t(40), bytes.size() - 1}) {
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the readers open the path.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(size));
        std::vector<resources::Resource> entries;
        EXPECT_FALSE(resources::ReadResourceFile(path, entries)) << "cut to " << size << " bytes";
        EXPECT_TRUE(resources::ReadDialogTemplates(path).empty()) << "cut to " << size << " bytes";
    }
    // From here the same path names no file, which is the missing case.
    remove(path.c_str());
    std::vector<resources::Resource> entries;
    EXPECT_FALSE(resources::ReadResourceFile(path, entries));
}

}  // namespace
