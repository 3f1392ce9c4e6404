// The resources built into tessaly.exe, read back as the system reads them:
// the eight dialog templates control by control, the icon's image bytes, the
// version record; the DLLs the program imports; and a copy edited as a
// resource editor edits it.
#include "driver.h"
#include "page_ids.h"
#include "resource.h"
#include "resource_file.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The edit test writes with this language too, so its version record replaces the one read here
// and does not stand beside it under another language.
const WORD English = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);  // 0x0409

// Finds the program in the folder of the running test: a test at C:\out\tests.exe gives
// C:\out\tessaly.exe. Without a separator, find_last_of returns npos, adding 1 wraps it to 0, and
// the bare file name is left.
std::string ProgramPath()
{
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string text(path, length);
    return text.substr(0, text.find_last_of("\\/") + 1) + "tessaly.exe";
}

// The program's module, loaded once as data: none of its code runs.
HMODULE Program()
{
    // A failed load is kept as well, as null. The dialog, icon and version record tests therefore
    // assert on Program() first: with a null module, FindResourceExA would search the test program
    // itself. The module is not freed, so it stays loaded until the process ends.
    static HMODULE module = LoadLibraryExA(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    return module;
}

// The bytes of one resource in U.S. English; empty when there is none.
std::vector<BYTE> ResourceBytes(LPCSTR type, LPCSTR name)
{
    HRSRC found = FindResourceExA(Program(), type, name, English);
    if (!found)
        return {};
    // LockResource gives a pointer into the loaded module. The bytes are copied out, so a caller
    // may change its own copy, as the edit test does with the version record.
    const BYTE *data = static_cast<const BYTE *>(LockResource(LoadResource(Program(), found)));
    return std::vector<BYTE>(data, data + SizeofResource(Program(), found));
}

using resources::Reader;

// ---- Dialog templates ----

// A control's class as the tables below write it: "#128" for the
// predefined button class's atom, or the class name.
std::string ClassOf(const resources::DialogControl &control)
{
    return control.classAtom ? "#" + std::to_string(control.classAtom) : control.className;
}

// Predefined control classes, as their atoms read.
const char *const Button = "#128";
const char *const Edit = "#129";
const char *const Static = "#130";
const char *const ComboBox = "#133";
const char *const TabControl = "SysTabControl32";  // a class name: compared ignoring case

// Control styles, each the visible child's bits plus the kind's own.
const DWORD Child = WS_CHILD | WS_VISIBLE;
const DWORD GroupBox = Child | BS_GROUPBOX;
const DWORD Radio = Child | BS_AUTORADIOBUTTON;  // neither WS_TABSTOP nor WS_GROUP
const DWORD EditField = Child | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
const DWORD DropDown = Child | CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP;
const DWORD Label = Child | WS_GROUP | SS_LEFT;
const DWORD Icon = Child | SS_ICON;
const DWORD PushButton = Child | WS_TABSTOP | BS_PUSHBUTTON;
const DWORD DefaultButton = Child | WS_TABSTOP | BS_DEFPUSHBUTTON;
const DWORD Tabs = Child | TCS_MULTILINE;
// For an edit field, WS_CHILD and WS_VISIBLE make 0x50000000, WS_BORDER adds 0x00800000,
// WS_TABSTOP 0x00010000 and ES_AUTOHSCROLL 0x80, together 0x50810080. A wrong flag in a name above
// stops the build here, before it can be taken for a fault in a template.
static_assert(GroupBox == 0x50000007 && Radio == 0x50000009 && EditField == 0x50810080 && DropDown == 0x50210002 &&
                  Label == 0x50020000 && Icon == 0x50000003 && PushButton == 0x50010000 &&
                  DefaultButton == 0x50010001 && Tabs == 0x50000200,
              "the style words as the templates store them");

// A page is a popup, not a child window, so it has a place of its own on the screen and in the
// window order. That is why the main window tests compare it with the tabs in screen coordinates
// and check that it follows a move.
const DWORD PageStyle = WS_POPUP | DS_SETFONT;                                            // 0x80000040
const DWORD MainStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;  // 0x80C800C0
static_assert(PageStyle == 0x80000040 && MainStyle == 0x80C800C0, "the dialog style words");

// The test compares this with control.id directly, so the template reader has to deliver the
// stored word as a signed number: unsigned, 0xFFFF would be 65535 and no row with NoId would
// match.
const int NoId = -1;  // stored as 0xFFFF

// One expected control. The rows of a table stand in the order of the template and are compared by
// position, because that order is also the order in which Tab visits the controls. Positions and
// sizes are in dialog units, not pixels.
struct ControlRow {
    int id;
    const char *windowClass;
    const char *text;
    short x, y, cx, cy;
    DWORD style;
};

// clang-format off
const ControlRow MainControls[] = {
    // id      class       text            x    y    cx   cy   style
    {IDC_TABS, TabControl, "Tab1",         7,   7,   291, 234, Tabs},
    {IDCANCEL, Button,     "&End Program", 103, 251, 100, 14,  PushButton},
};
// clang-format on

const char *const AboutTitle = "Tessaly by the Tessaly authors";
const char *const AboutVersion = "Version 1.1.0, October 2008";
// The two literals join into one string, so the space that ends the first is part of the expected
// text.
const char *const AboutDisclaimer =
    "This program is the authors' best effort at implementing these common electronic formulas. "
    "There is NO WARRANTY as to the correctness of its results.";
const char *const AboutCredit =
    "The theory of these formulas comes mainly from the radio amateur's handbook; "
    "thanks to its publisher for publishing it for so many years.";

// clang-format off
const ControlRow AboutControls[] = {
    // id   class   text             x   y    cx   cy  style
    {NoId,  Static, AboutTitle,      59, 20,  133, 10, Label},
    {NoId,  Static, AboutVersion,    59, 32,  133, 10, Label},
    {NoId,  Static, "",              13, 54,  192, 29, Label},
    {IDC_ABOUT_ICON,  Static, "",              26, 18,  20,  20, Icon},
    {NoId,  Static, AboutDisclaimer, 13, 86,  196, 27, Label},
    {NoId,  Static, AboutCredit,     13, 116, 196, 27, Label},
};
// clang-format on

// clang-format off
const ControlRow ResonanceControls[] = {
    // id   class     text           x    y    cx   cy  style
    {NoId,  Button,   "Computing",   7,   7,   106, 69, GroupBox},
    {IDC_RESONANCE_FREQUENCY_BUTTON,  Button,   "Frequency",   21,  21,  69,  12, Radio},
    {IDC_RESONANCE_INDUCTANCE_BUTTON,  Button,   "Inductance",  21,  39,  72,  12, Radio},
    {IDC_RESONANCE_CAPACITANCE_BUTTON,  Button,   "Capacitance", 21,  57,  78,  12, Radio},
    {NoId,  Button,   "Frequency",   121, 7,   99,  69, GroupBox},
    {IDC_RESONANCE_FREQUENCY,  Edit,     "",            129, 17,  78,  14, EditField},
    {IDC_RESONANCE_FREQUENCY_UNIT,  ComboBox, "",            129, 42,  66,  48, DropDown},
    {NoId,  Button,   "Inductance",  7,   80,  106, 71, GroupBox},
    {IDC_RESONANCE_INDUCTANCE,  Edit,     "",            14,  92,  81,  14, EditField},
    {IDC_RESONANCE_INDUCTANCE_UNIT,  ComboBox, "",            14,  118, 75,  48, DropDown},
    {NoId,  Button,   "Capacitance", 122, 80,  98,  71, GroupBox},
    {IDC_RESONANCE_CAPACITANCE,  Edit,     "",            131, 92,  78,  14, EditField},
    {IDC_RESONANCE_CAPACITANCE_UNIT,  ComboBox, "",            130, 118, 70,  48, DropDown},
    {IDOK,  Button,   "&OK",         96,  162, 50,  14, DefaultButton},
};
// clang-format on

// clang-format off
const ControlRow ReactanceControls[] = {
    // id   class     text           x    y    cx   cy  style
    {NoId,  Button,   "Computing",   7,   7,   97,  69, GroupBox},
    {IDC_REACTANCE_REACTANCE_BUTTON,  Button,   "Reactance",   21,  21,  69,  12, Radio},
    {IDC_REACTANCE_FREQUENCY_BUTTON,  Button,   "Frequency",   21,  39,  72,  12, Radio},
    {IDC_REACTANCE_COMPONENT_BUTTON,  Button,   "Capacitance", 21,  57,  78,  12, Radio},
    {NoId,  Button,   "Frequency",   112, 7,   99,  69, GroupBox},
    {IDC_REACTANCE_FREQUENCY,  Edit,     "",            120, 17,  78,  14, EditField},
    {IDC_REACTANCE_FREQUENCY_UNIT,  ComboBox, "",            120, 42,  66,  48, DropDown},
    {IDC_REACTANCE_COMPONENT_GROUP,  Button,   "Capacitance", 7,   82,  98,  68, GroupBox},
    {IDC_REACTANCE_COMPONENT,  Edit,     "",            17,  94,  78,  14, EditField},
    {IDC_REACTANCE_COMPONENT_UNIT,  ComboBox, "",            17,  120, 68,  39, DropDown},
    {NoId,  Button,   "Reactance",   112, 81,  99,  69, GroupBox},
    {IDC_REACTANCE_REACTANCE,  Edit,     "",            119, 94,  81,  14, EditField},
    {IDC_REACTANCE_REACTANCE_UNIT,  ComboBox, "",            120, 119, 75,  48, DropDown},
    {IDOK,  Button,   "&OK",         85,  157, 50,  14, DefaultButton},
};
// clang-format on

// clang-format off
const ControlRow WavelengthControls[] = {
    // id   class     text                    x    y    cx  cy   style
    {NoId,  Button,   "Frequency",            6,   7,   97, 69,  GroupBox},
    {IDC_WAVELENGTH_FREQUENCY,  Edit,     "",                     16,  20,  78, 14,  EditField},
    {IDC_WAVELENGTH_FREQUENCY_UNIT,  ComboBox, "",                     16,  45,  52, 48,  DropDown},
    {NoId,  Button,   "Velocity or K factor", 6,   81,  98, 45,  GroupBox},
    {IDC_WAVELENGTH_VELOCITY,  Edit,     "",                     17,  94,  67, 14,  EditField},
    {NoId,  Button,   "Wavelength",           112, 7,   99, 120, GroupBox},
    {NoId,  Static,   "1/4",                  119, 20,  15, 8,   Label},
    {IDC_WAVELENGTH_QUARTER,  Edit,     "",                     140, 18,  65, 14,  EditField},
    {NoId,  Static,   "1/2",                  119, 39,  15, 8,   Label},
    {IDC_WAVELENGTH_HALF,  Edit,     "",                     140, 37,  65, 14,  EditField},
    {NoId,  Static,   "Full",                 119, 58,  17, 8,   Label},
    {IDC_WAVELENGTH_FULL,  Edit,     "",                     140, 55,  65, 14,  EditField},
    {IDC_WAVELENGTH_LENGTH_UNIT,  ComboBox, "",                     134, 81,  61, 48,  DropDown},
    {IDOK,  Button,   "OK",                   85,  133, 50, 14,  DefaultButton},
};
// clang-format on

// clang-format off
const ControlRow InductorControls[] = {
    // id   class     text          x    y    cx  cy  style
    {NoId,  Button,   "Computing",  7,   7,   79, 91, GroupBox},
    {IDC_INDUCTOR_LENGTH_BUTTON,  Button,   "Length",     16,  23,  60, 12, Radio},
    {IDC_INDUCTOR_TURNS_BUTTON,  Button,   "Turns",      16,  45,  60, 12, Radio},
    {IDC_INDUCTOR_INDUCTANCE_BUTTON,  Button,   "Inductance", 15,  67,  60, 12, Radio},
    {NoId,  Button,   "Turns",      95,  7,   79, 33, GroupBox},
    {IDC_INDUCTOR_TURNS,  Edit,     "",           101, 18,  62, 14, EditField},
    {NoId,  Button,   "Length",     95,  41,  80, 57, GroupBox},
    {IDC_INDUCTOR_LENGTH,  Edit,     "",           103, 52,  62, 14, EditField},
    {IDC_INDUCTOR_LENGTH_UNIT,  ComboBox, "",           104, 74,  57, 48, DropDown},
    {NoId,  Button,   "Diameter",   7,   99,  80, 60, GroupBox},
    {IDC_INDUCTOR_DIAMETER,  Edit,     "",           15,  110, 62, 14, EditField},
    {IDC_INDUCTOR_DIAMETER_UNIT,  ComboBox, "",           16,  132, 57, 48, DropDown},
    {NoId,  Button,   "Inductance", 95,  99,  80, 60, GroupBox},
    {IDC_INDUCTOR_INDUCTANCE,  Edit,     "",           103, 110, 62, 14, EditField},
    {IDC_INDUCTOR_INDUCTANCE_UNIT,  ComboBox, "",           105, 132, 57, 48, DropDown},
    {IDOK,  Button,   "OK",         68,  169, 50, 14, DefaultButton},
};
// clang-format on

// clang-format off
const ControlRow ToroidControls[] = {
    // id   class     text                     x    y    cx  cy  style
    {NoId,  Button,   "Computing",             7,   7,   79, 61, GroupBox},
    {IDC_TOROID_TURNS_BUTTON,  Button,   "Turns",                 15,  18,  60, 12, Radio},
    {IDC_TOROID_INDUCTANCE_BUTTON,  Button,   "Inductance",            15,  34,  60, 12, Radio},
    {IDC_TOROID_AL_BUTTON,  Button,   "AL",                    15,  50,  60, 12, Radio},
    {NoId,  Button,   "AL (uH per 100 turns)", 7,   72,  79, 32, GroupBox},
    {IDC_TOROID_AL,  Edit,     "",                      17,  84,  54, 12, EditField},
    {NoId,  Button,   "Turns",                 95,  7,   79, 33, GroupBox},
    {IDC_TOROID_TURNS,  Edit,     "",                      101, 18,  62, 14, EditField},
    {NoId,  Button,   "Inductance",            94,  44,  80, 60, GroupBox},
    {IDC_TOROID_INDUCTANCE,  Edit,     "",                      102, 55,  62, 14, EditField},
    {IDC_TOROID_INDUCTANCE_UNIT,  ComboBox, "",                      104, 77,  57, 48, DropDown},
    {IDOK,  Button,   "OK",                    67,  117, 50, 14, DefaultButton},
};
// clang-format on

// clang-format off
const ControlRow ThermistorControls[] = {
    // id   class   text                x    y    cx  cy  style
    {NoId,  Button, "Computing",        7,   7,   79, 65, GroupBox},
    {IDC_THERMISTOR_TEMPERATURE_BUTTON,  Button, "Temperature",      15,  18,  60, 12, Radio},
    {IDC_THERMISTOR_RESISTANCE_BUTTON,  Button, "Resistance",       15,  34,  60, 12, Radio},
    {IDC_THERMISTOR_BETA_BUTTON,  Button, "B (Beta)",         15,  50,  60, 12, Radio},
    {NoId,  Button, "Resistance @ 25C", 96,  7,   79, 32, GroupBox},
    {IDC_THERMISTOR_R25,  Edit,   "",                 110, 20,  54, 12, EditField},
    {NoId,  Button, "B (Beta)",         96,  40,  79, 32, GroupBox},
    {IDC_THERMISTOR_BETA,  Edit,   "",                 112, 52,  54, 12, EditField},
    {NoId,  Button, "Temperature (C)",  7,   79,  79, 34, GroupBox},
    {IDC_THERMISTOR_TEMPERATURE,  Edit,   "",                 13,  90,  62, 14, EditField},
    {NoId,  Button, "Resistance",       95,  79,  80, 34, GroupBox},
    {IDC_THERMISTOR_RESISTANCE,  Edit,   "",                 103, 90,  62, 14, EditField},
    {IDOK,  Button, "OK",               63,  122, 50, 14, DefaultButton},
};
// clang-format on

struct DialogRow {
    const char *name;
    DWORD style;
    short cx, cy;  // at 0, 0
    const char *caption;
    const ControlRow *controls;
    // Kept beside the pointer because the array's length is lost once the table is passed as a
    // pointer.
    size_t controlCount;
};

// Fills two members of DialogRow at once, the pointer and the count: CONTROLS(MainControls) gives
// MainControls and 2. It needs the array itself; with a pointer, sizeof would measure the pointer
// and the count would be wrong.
#define CONTROLS(table) table, sizeof table / sizeof table[0]

// clang-format off
const DialogRow Dialogs[] = {
    // name         style      cx   cy   caption    controls
    {"MAINDIALOG",  MainStyle, 305, 272, "Tessaly", CONTROLS(MainControls)},
    {"ABOUT",       PageStyle, 222, 159, "",        CONTROLS(AboutControls)},
    {"RESONANCE",   PageStyle, 230, 183, "",        CONTROLS(ResonanceControls)},
    {"REACTANCE",   PageStyle, 218, 178, "",        CONTROLS(ReactanceControls)},
    {"WAVELENGTH",  PageStyle, 218, 154, "",        CONTROLS(WavelengthControls)},
    {"INDUCTOR",    PageStyle, 186, 190, "",        CONTROLS(InductorControls)},
    {"TOROID",      PageStyle, 187, 151, "",        CONTROLS(ToroidControls)},
    {"THERMISTOR",  PageStyle, 182, 143, "",        CONTROLS(ThermistorControls)},
};
// clang-format on

void PrintTo(const DialogRow &row, std::ostream *out)
{
    *out << row.name;
}

// The fixture has the same name as resources::DialogTemplate, so the test body must write the
// parsed type with its namespace.
class DialogTemplate : public testing::TestWithParam<DialogRow> {};

// Reads one dialog from the program and compares it with its row, first the frame and then control
// by control. EXPECT is used for single values, so one run lists every difference; ASSERT stops
// only where later lines could not work.
TEST_P(DialogTemplate, MatchesItsTable)
{
    const DialogRow &row = GetParam();
    ASSERT_NE(Program(), nullptr) << ProgramPath();
    std::vector<BYTE> bytes = ResourceBytes(RT_DIALOG, row.name);
    ASSERT_FALSE(bytes.empty()) << "no U.S. English dialog " << row.name;
    resources::DialogTemplate dialog;
    ASSERT_TRUE(resources::ReadDialogTemplate(bytes, dialog)) << "not a DIALOG template, or cut short";

    EXPECT_EQ(dialog.style, row.style);
    EXPECT_EQ(dialog.exStyle, 0u);
    EXPECT_EQ(dialog.x, 0);
    EXPECT_EQ(dialog.y, 0);
    EXPECT_EQ(dialog.cx, row.cx);
    EXPECT_EQ(dialog.cy, row.cy);
    EXPECT_EQ(dialog.menu, "");
    EXPECT_EQ(dialog.className, "");
    EXPECT_EQ(dialog.caption, row.caption);
    // The template stores a point size and a face name only when DS_SETFONT is set, as it is in
    // both style words above.
    EXPECT_EQ(dialog.pointSize, 8);
    EXPECT_EQ(dialog.font, "MS Sans Serif");

    // The loop indexes the parsed controls up to the table's count, so the counts must agree
    // before it starts; a shorter dialog would be read past its end.
    ASSERT_EQ(dialog.controls.size(), row.controlCount);
    for (size_t i = 0; i < row.controlCount; i++) {
        const ControlRow &expected = row.controls[i];
        const resources::DialogControl &control = dialog.controls[i];
        // Counted from 1, so that the number in a failure message matches the row's place in the
        // table.
        SCOPED_TRACE(testing::Message() << "control " << i + 1 << ", id " << expected.id);
        EXPECT_EQ(control.id, expected.id);
        // Windows compares class names without regard to case, so a template may spell the tab
        // control's class either way. Atoms, written as #128 and the like, compare the same in
        // both cases.
        EXPECT_EQ(_stricmp(ClassOf(control).c_str(), expected.windowClass), 0)
            << ClassOf(control) << " is not " << expected.windowClass;
        EXPECT_EQ(control.text, expected.text);
        EXPECT_EQ(control.x, expected.x);
        EXPECT_EQ(control.y, expected.y);
        EXPECT_EQ(control.cx, expected.cx);
        EXPECT_EQ(control.cy, expected.cy);
        EXPECT_EQ(control.style, expected.style) << std::hex << control.style;
        EXPECT_EQ(control.exStyle, 0u);
        EXPECT_EQ(control.extraBytes, 0);
    }
}

// The generator ends each test's name with its dialog, such as MatchesItsTable/RESONANCE, in place
// of an index. GoogleTest needs these names to be unique and made of letters, digits and
// underscores, which a new dialog's name must respect.
INSTANTIATE_TEST_SUITE_P(Resources, DialogTemplate, testing::ValuesIn(Dialogs),
                         [](const testing::TestParamInfo<DialogRow> &info) { return std::string(info.param.name); });

// ---- The icon ----

const int IconSize = 32;
const DWORD IconImageBytes = 744;  // header 40 + palette 64 + colour bitmap 512 + mask 128
// Each part starts where the one before it ends: 40 + 64 = 104 and 104 + 512 = 616. A colour row
// is 32 pixels of 4 bits, 16 bytes, and a mask row 32 bits, 4 bytes. Both are whole DWORDs, so no
// row has padding.
const size_t PaletteOffset = 40, ColourOffset = 104, MaskOffset = 616;

// The standard 16-colour palette as the image stores it.
// clang-format off
const RGBQUAD StandardPalette[16] = {
    // blue  green red
    {0x00, 0x00, 0x00, 0},  // black
    {0x00, 0x00, 0x80, 0},  // dark red
    {0x00, 0x80, 0x00, 0},  // dark green
    {0x00, 0x80, 0x80, 0},  // dark yellow
    {0x80, 0x00, 0x00, 0},  // dark blue
    {0x80, 0x00, 0x80, 0},  // dark magenta
    {0x80, 0x80, 0x00, 0},  // dark cyan
    {0xC0, 0xC0, 0xC0, 0},  // light grey
    {0x80, 0x80, 0x80, 0},  // dark grey
    {0x00, 0x00, 0xFF, 0},  // red
    {0x00, 0xFF, 0x00, 0},  // green
    {0x00, 0xFF, 0xFF, 0},  // yellow
    {0xFF, 0x00, 0x00, 0},  // blue
    {0xFF, 0x00, 0xFF, 0},  // magenta
    {0xFF, 0xFF, 0x00, 0},  // cyan
    {0xFF, 0xFF, 0xFF, 0},  // white
};
// clang-format on
enum { Black = 0, LightGrey = 7, Red = 9, Magenta = 13 };
// Both rows belong to the band, which is therefore 10 rows high.
const int BandTop = 13, BandBottom = 22;  // rows from the top

// The palette index of a pixel, row counted from the top.
int Pixel(const std::vector<BYTE> &image, int row, int column)
{
    // The bitmap stores its bottom row first, and two pixels to a byte with the left one in the
    // high half. Row 0, column 5 is in byte 104 + 31 * 16 + 2 = 602 and, 5 being odd, in its low
    // half; row 31, column 0 is the high half of byte 104.
    BYTE pair = image[ColourOffset + (IconSize - 1 - row) * IconSize / 2 + column / 2];
    return column % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

#pragma pack(push, 2)
// The members already fall on the stored offsets, with bytesInRes at 8 and id at 12. The packing
// removes the two bytes of padding at the end, which would make the size 16 and fail the size
// check on the group.
struct GroupIconEntry {  // an entry of RT_GROUP_ICON, which packs to 14 bytes
    BYTE width, height, colourCount, reserved;
    WORD planes, bitCount;
    DWORD bytesInRes;
    WORD id;
};
#pragma pack(pop)
static_assert(sizeof(GroupIconEntry) == 14, "packed as the resource stores it");

TEST(Resources, IconGroup108HoldsOne32By32SixteenColourImage)
{
    ASSERT_NE(Program(), nullptr) << ProgramPath();
    std::vector<BYTE> group = ResourceBytes(RT_GROUP_ICON, MAKEINTRESOURCEA(108));
    // A header of three words, 6 bytes, and one entry of 14 make 20. This check also covers the
    // copy from byte 6 below.
    ASSERT_EQ(group.size(), 6u + sizeof(GroupIconEntry));
    Reader reader(group);
    EXPECT_EQ(reader.Word(), 0);  // reserved
    EXPECT_EQ(reader.Word(), 1);  // an icon, not a cursor
    ASSERT_EQ(reader.Word(), 1);  // one image
    GroupIconEntry entry;
    std::memcpy(&entry, &group[6], sizeof entry);
    EXPECT_EQ(entry.width, IconSize);
    EXPECT_EQ(entry.height, IconSize);
    EXPECT_EQ(entry.colourCount, 16);
    EXPECT_EQ(entry.reserved, 0);
    EXPECT_EQ(entry.planes, 1);
    EXPECT_EQ(entry.bitCount, 4);
    EXPECT_EQ(entry.bytesInRes, IconImageBytes);

    // The group names its image by a number that the resource compiler gives out, so the number is
    // taken from the entry and not written into the test.
    std::vector<BYTE> image = ResourceBytes(RT_ICON, MAKEINTRESOURCEA(entry.id));
    // All the offsets used from here on, and every call of Pixel, rely on the image having exactly
    // this size.
    ASSERT_EQ(image.size(), IconImageBytes) << "icon " << entry.id;
    BITMAPINFOHEADER header;
    std::memcpy(&header, image.data(), sizeof header);
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, IconSize);
    EXPECT_EQ(header.biHeight, 2 * IconSize);  // the colour bitmap and the mask
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, 4);
    EXPECT_EQ(header.biCompression, DWORD(BI_RGB));
    // With 4 bits to a pixel, 0 stands for the full palette of 16 colours, so both values describe
    // the same image.
    EXPECT_TRUE(header.biClrUsed == 0 || header.biClrUsed == 16) << header.biClrUsed;

    for (int i = 0; i < 16; i++) {
        RGBQUAD colour;
        // An entry takes 4 bytes: red, index 9, is at 40 + 36 = 76. The comparison takes in the
        // fourth, reserved byte, which must be zero as well.
        std::memcpy(&colour, &image[PaletteOffset + 4 * i], sizeof colour);
        EXPECT_EQ(std::memcmp(&colour, &StandardPalette[i], sizeof colour), 0) << "palette entry " << i;
    }
    for (size_t i = MaskOffset; i < IconImageBytes; i++)
        ASSERT_EQ(image[i], 0) << "mask byte " << i - MaskOffset << ": every pixel is opaque";

    // Red and magenta alternate outside the band; the band is black at its
    // edges and holds black and light grey only: the grey box, with black
    // letters inside it.
    int boxLeft = IconSize, boxTop = IconSize, boxRight = -1, boxBottom = -1;
    // The box starts inside out, with left and top at 32 and right and bottom at -1, so the first
    // light grey pixel sets all four edges. If there is none, right stays below left and the check
    // after the loops fails.
    for (int row = 0; row < IconSize; row++) {
        for (int column = 0; column < IconSize; column++) {
            int pixel = Pixel(image, row, column);
            if (row < BandTop || row > BandBottom) {
                ASSERT_TRUE(pixel == Red || pixel == Magenta) << "row " << row << ", column " << column;
                // Only two colours are allowed here, so differing from the pixel to the left is
                // enough to prove that they alternate. Column 0 has no such neighbour. How one row
                // stands to the next is not checked.
                if (column > 0) {
                    ASSERT_NE(pixel, Pixel(image, row, column - 1)) << "row " << row << ", column " << column;
                }
            } else if (row == BandTop || row == BandBottom || column == 0 || column == IconSize - 1) {
                ASSERT_EQ(pixel, Black) << "row " << row << ", column " << column;
            } else {
                ASSERT_TRUE(pixel == Black || pixel == LightGrey) << "row " << row << ", column " << column;
                if (pixel == LightGrey) {
                    boxLeft = (std::min)(boxLeft, column);
                    boxTop = (std::min)(boxTop, row);
                    boxRight = (std::max)(boxRight, column);
                    boxBottom = (std::max)(boxBottom, row);
                }
            }
        }
    }
    ASSERT_GE(boxRight, boxLeft) << "no light grey box";
    // Counts black only within the bounds of the light grey. Those lie at most in rows 14 to 21
    // and columns 1 to 30, so the band's black edges cannot be counted as letters.
    int letterPixels = 0;
    for (int row = boxTop; row <= boxBottom; row++)
        for (int column = boxLeft; column <= boxRight; column++)
            letterPixels += Pixel(image, row, column) == Black;
    EXPECT_GT(letterPixels, 0) << "the box holds no letters";

    // The checks above compare bytes with this test's own idea of the format; here the system has
    // to build an icon from the same bytes. The handle is the test's own and is destroyed below.
    HICON icon = CreateIconFromResourceEx(image.data(), IconImageBytes, TRUE, 0x00030000, IconSize, IconSize, 0);
    EXPECT_NE(icon, nullptr) << "the system does not take the image as an icon";
    if (icon)
        DestroyIcon(icon);
}

// ---- The version record ----

// One node of a VS_VERSIONINFO tree.
struct VersionNode {
    std::string key;
    WORD valueLength = 0;  // in bytes for binary values, in characters for text
    WORD type = 0;         // 1 text, 0 binary
    // The raw bytes, with no padding. For text they are UTF-16 units, which TextValue turns into
    // characters.
    std::vector<BYTE> value;
    // Held by value, so the root owns the whole tree, and the references the test takes into it
    // last as long as the root does.
    std::vector<VersionNode> children;
};

// Reads the node at start and, by calling itself, everything below it. A node is three words
// (length, value length, type), a key, the value and the children, with padding to a DWORD before
// the value and before each child. The offsets count from the start of the whole record, so that
// is passed down and not a slice of it. Any node that does not fit makes the whole parse fail.
bool ParseVersionNode(const std::vector<BYTE> &bytes, size_t start, VersionNode &node)
{
    Reader reader(bytes);
    reader.Seek(start);
    WORD length = reader.Word();
    size_t end = start + length;
    // The length counts the node's three leading words, so less than 6 is impossible. Refusing it
    // also keeps the loop over the children moving: a child of length 0 would be read again for
    // ever.
    if (length < 6 || end > bytes.size())
        return false;
    node.valueLength = reader.Word();
    node.type = reader.Word();
    node.key = reader.WideString();
    reader.AlignToDword();
    // Text lengths count characters of two bytes: "Tessaly" with its terminating zero is 8
    // characters, so 16 bytes. A binary value's length is in bytes already.
    size_t valueBytes = node.type == 1 ? 2 * size_t(node.valueLength) : node.valueLength;
    if (reader.overrun() || reader.offset() + valueBytes > end)
        return false;
    node.value.assign(bytes.begin() + reader.offset(), bytes.begin() + reader.offset() + valueBytes);
    reader.Seek(reader.offset() + valueBytes);
    reader.AlignToDword();
    // Alignment may carry the reader past the end, as the padding after the last part need not be
    // in the length: a node from 0 with length 50 leaves the reader at 52. The test is therefore
    // for less than the end, not for equality.
    while (reader.offset() < end) {
        VersionNode child;
        if (!ParseVersionNode(bytes, reader.offset(), child))
            return false;
        // The child was read through a Reader of its own, so this one still stands at the child's
        // start. The child's length is read again from its first two bytes, low byte first, to
        // step over it. Both bytes exist, because the child was parsed with success.
        size_t childEnd = reader.offset() + (bytes[reader.offset()] | bytes[reader.offset() + 1] << 8);
        node.children.push_back(child);
        reader.Seek(childEnd);
        reader.AlignToDword();
    }
    return true;
}

// A text value: its characters up to the terminating zero, which must be there.
std::string TextValue(const VersionNode &node, bool &terminated)
{
    // An empty string must still store its zero: a value without any bytes gives the same empty
    // text but leaves terminated false, and the test then fails.
    std::string text;
    terminated = false;
    for (size_t i = 0; i + 1 < node.value.size(); i += 2) {
        WORD c = WORD(node.value[i] | node.value[i + 1] << 8);
        if (c == 0) {
            terminated = true;
            break;
        }
        // Keeps the low byte alone, which is enough for the plain ASCII values in the table below;
        // a character beyond that would not survive.
        text += char(c);
    }
    return text;
}

// One table for two tests. VersionRecord compares it by position, so its order and count must be
// those of the stored record, while VersionRecordAsTheSystemReadsIt looks each value up by its
// key.
struct VersionString {
    const char *key, *value;
};

// clang-format off
const VersionString VersionStrings[] = {
    // key                 value
    {"Comments",           ""},
    {"CompanyName",        "The Tessaly authors"},
    {"FileDescription",    "Tessaly"},
    {"FileVersion",        "1, 1, 0, 0"},
    {"InternalName",       "Tessaly"},
    {"LegalCopyright",     "Copyright (C) the Tessaly authors"},
    {"LegalTrademarks",    ""},
    {"OriginalFilename",   "tessaly.exe"},
    {"PrivateBuild",       ""},
    {"ProductName",        "Tessaly"},
    {"ProductVersion",     "1, 1, 0, 0"},
    {"SpecialBuild",       ""},
};
// clang-format on

TEST(Resources, VersionRecord)
{
    ASSERT_NE(Program(), nullptr) << ProgramPath();
    std::vector<BYTE> bytes = ResourceBytes(RT_VERSION, MAKEINTRESOURCEA(1));
    ASSERT_FALSE(bytes.empty()) << "no U.S. English version record 1";
    VersionNode root;
    ASSERT_TRUE(ParseVersionNode(bytes, 0, root));
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    // The copy below takes exactly this many bytes from the value, so the size is asserted first.
    ASSERT_EQ(root.value.size(), sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO fixed;
    std::memcpy(&fixed, root.value.data(), sizeof fixed);
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed.dwFileVersionMS, 0x00010000u);  // 1.0
    EXPECT_EQ(fixed.dwFileVersionLS, 0x00020001u);  // .2.1
    EXPECT_EQ(fixed.dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed.dwProductVersionLS, 0x00020001u);
    // The mask declares all six VS_FF_ bits as meaningful, so the zero in dwFileFlags says that
    // none of them applies, such as debug or prerelease.
    EXPECT_EQ(fixed.dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed.dwFileFlags, 0u);
    EXPECT_EQ(fixed.dwFileOS, 0x40004u);  // VOS_NT_WINDOWS32
    EXPECT_EQ(fixed.dwFileType, DWORD(VFT_APP));
    EXPECT_EQ(fixed.dwFileSubtype, 0u);
    EXPECT_EQ(fixed.dwFileDateMS, 0u);
    EXPECT_EQ(fixed.dwFileDateLS, 0u);

    ASSERT_EQ(root.children.size(), 2u);
    const VersionNode &stringInfo = root.children[0];
    EXPECT_EQ(stringInfo.key, "StringFileInfo");
    ASSERT_EQ(stringInfo.children.size(), 1u);
    const VersionNode &block = stringInfo.children[0];
    // The key is the language and the code page in hexadecimal: 0409 for U.S. English and 04b0,
    // which is 1200, for Unicode.
    EXPECT_EQ(block.key, "040904b0");
    // The loop indexes VersionStrings by the number of children, so the two counts must match
    // first.
    ASSERT_EQ(block.children.size(), sizeof VersionStrings / sizeof VersionStrings[0]);
    for (size_t i = 0; i < block.children.size(); i++) {
        const VersionNode &entry = block.children[i];
        SCOPED_TRACE(VersionStrings[i].key);
        EXPECT_EQ(entry.key, VersionStrings[i].key);
        EXPECT_EQ(entry.type, 1);
        bool terminated;
        EXPECT_EQ(TextValue(entry, terminated), VersionStrings[i].value);
        EXPECT_TRUE(terminated);
    }

    const VersionNode &varInfo = root.children[1];
    EXPECT_EQ(varInfo.key, "VarFileInfo");
    ASSERT_EQ(varInfo.children.size(), 1u);
    EXPECT_EQ(varInfo.children[0].key, "Translation");
    // The same pair as in the block's key, as two words stored low byte first: 0x0409 is 09 04 and
    // 0x04B0 is B0 04. Readers build the path to the strings from this pair, so the two have to
    // agree.
    EXPECT_EQ(varInfo.children[0].value, (std::vector<BYTE>{0x09, 0x04, 0xB0, 0x04}));
}

// The system's own reader sees the same record in the file.
TEST(Resources, VersionRecordAsTheSystemReadsIt)
{
    std::string path = ProgramPath();
    DWORD handle = 0;
    // A size of 0 means that the system finds no version record in the file.
    DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> data(size);
    ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, data.data()));

    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    // The pointer returned leads into data and is not freed; it is good only as long as that
    // vector lives unchanged.
    ASSERT_TRUE(VerQueryValueA(data.data(), "\\", reinterpret_cast<void **>(&fixed), &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00020001u);

    WORD *translation = nullptr;
    ASSERT_TRUE(
        VerQueryValueA(data.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translation), &length));
    // Four bytes are one pair of language and code page, so the record offers a single
    // translation.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 0x04B0);

    for (const VersionString &expected : VersionStrings) {
        char *text = nullptr;
        // The path names the block by language and code page, then the string. The ANSI function
        // converts the text from UTF-16, so it can be compared with the table directly.
        std::string query = std::string("\\StringFileInfo\\040904b0\\") + expected.key;
        ASSERT_TRUE(VerQueryValueA(data.data(), query.c_str(), reinterpret_cast<void **>(&text), &length))
            << expected.key;
        EXPECT_STREQ(text, expected.value) << expected.key;
    }
}

// ---- The image: its flags and its imports ----

// tessaly.exe as the loader reads it: the file's bytes and its headers.
struct Image {
    // The pointers below lead into this buffer. After Read it must not change, and a copy of an
    // Image would still point into the first one's bytes.
    std::vector<char> bytes;
    const IMAGE_NT_HEADERS32 *nt = nullptr;
    const IMAGE_SECTION_HEADER *sections = nullptr;
    WORD sectionCount = 0;

    // Must succeed before nt, sections or OffsetOf is used. A file that cannot be opened gives no
    // bytes and so fails the first size check. Only a 32-bit image passes, as the structures used
    // are the 32-bit ones.
    bool Read(const std::string &path)
    {
        std::ifstream file(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        if (bytes.size() < sizeof(IMAGE_DOS_HEADER))
            return false;
        const IMAGE_DOS_HEADER *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(bytes.data());
        // e_lfanew is signed, so a negative value is refused before the cast, which would turn it
        // into a huge size.
        if (dos->e_magic != IMAGE_DOS_SIGNATURE || dos->e_lfanew < 0 ||
            size_t(dos->e_lfanew) + sizeof(IMAGE_NT_HEADERS32) > bytes.size())
            return false;
        nt = reinterpret_cast<const IMAGE_NT_HEADERS32 *>(bytes.data() + dos->e_lfanew);
        if (nt->Signature != IMAGE_NT_SIGNATURE || nt->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR32_MAGIC)
            return false;
        sections = IMAGE_FIRST_SECTION(nt);
        sectionCount = nt->FileHeader.NumberOfSections;
        // The section table must end within the file, since OffsetOf goes through all its entries
        // without checking again.
        return reinterpret_cast<const char *>(sections + sectionCount) <= bytes.data() + bytes.size();
    }

    // File offset of a relative virtual address; 0 when no section holds it.
    size_t OffsetOf(DWORD rva) const
    {
        for (WORD i = 0; i < sectionCount; i++) {
            const IMAGE_SECTION_HEADER &section = sections[i];
            // For a section at address 0x3000 with 0x400 bytes stored at 0x1200 in the file,
            // address 0x3010 gives 0x1210. The limit is the stored size: memory that the loader
            // only fills with zeros has no place in the file. As the file begins with its DOS
            // header, 0 can stand for no answer.
            if (rva >= section.VirtualAddress && rva < section.VirtualAddress + section.SizeOfRawData)
                return rva - section.VirtualAddress + section.PointerToRawData;
        }
        return 0;
    }
};

// The names of the DLLs the image imports, read from the file itself.
bool ImportedDlls(const Image &image, std::vector<std::string> &names)
{
    const std::vector<char> &bytes = image.bytes;
    const IMAGE_DATA_DIRECTORY *directories = image.nt->OptionalHeader.DataDirectory;
    // Delay-loaded DLLs are listed in a directory of their own, which the walk below does not
    // visit. This entry matches no DLL name, so the test that compares the names fails and shows
    // it.
    if (directories[IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT].Size != 0)
        names.push_back("(delay-loaded imports)");
    size_t offset = image.OffsetOf(directories[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);
    if (offset == 0)
        return false;
    for (;; offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        // The table stores no count and ends with a descriptor whose Name is 0, so each descriptor
        // is checked against the file's end before it is read.
        if (offset + sizeof(IMAGE_IMPORT_DESCRIPTOR) > bytes.size())
            return false;
        const IMAGE_IMPORT_DESCRIPTOR *entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(bytes.data() + offset);
        if (entry->Name == 0)
            return true;
        size_t name = image.OffsetOf(entry->Name);
        if (name == 0 || std::memchr(bytes.data() + name, 0, bytes.size() - name) == nullptr)
            return false;
        names.push_back(bytes.data() + name);
    }
}

// No C runtime either: msvcrt.dll would come with mingw-w64's error handling.
TEST(Resources, TheProgramImportsOnlyTheThreeSystemDlls)
{
    static const char *const SystemDlls[] = {"COMCTL32.dll", "KERNEL32.dll", "USER32.dll"};
    Image image;
    ASSERT_TRUE(image.Read(ProgramPath()));
    std::vector<std::string> names;
    ASSERT_TRUE(ImportedDlls(image, names));
    // The first loop finds an import that is not among the three, the second one of the three that
    // is missing; only both together fix the set. Case is ignored, as Windows does with DLL names.
    for (const std::string &name : names) {
        bool known = false;
        for (const char *system : SystemDlls)
            known = known || _stricmp(name.c_str(), system) == 0;
        EXPECT_TRUE(known) << "tessaly.exe imports " << name;
    }
    for (const char *system : SystemDlls) {
        bool imported = false;
        for (const std::string &name : names)
            imported = imported || _stricmp(name.c_str(), system) == 0;
        EXPECT_TRUE(imported) << "tessaly.exe does not import " << system;
    }
}

// What a Windows user relies on survives the size work: the image can be
// placed anywhere (ASLR, with its relocations kept), its data does not run
// (DEP), it declares that it has no SEH handlers, so the SafeSEH policy has
// nothing to refuse, and its layout is the standard one.
TEST(Resources, TheImageKeepsItsSecurityFlagsAndStandardLayout)
{
    Image image;
    ASSERT_TRUE(image.Read(ProgramPath()));
    const IMAGE_OPTIONAL_HEADER32 &header = image.nt->OptionalHeader;
    EXPECT_TRUE(header.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE) << "no DYNAMICBASE";
    EXPECT_TRUE(header.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT) << "no NXCOMPAT";
    EXPECT_TRUE(header.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NO_SEH) << "no NO_SEH";
    // With this flag the image could load only at its preferred address, whatever DYNAMIC_BASE
    // says, so the flag, the relocation directory and the .reloc section are all checked.
    EXPECT_FALSE(image.nt->FileHeader.Characteristics & IMAGE_FILE_RELOCS_STRIPPED);
    EXPECT_GT(header.DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC].Size, 0u) << "no relocations to move it by";
    // Sections start on 4096-byte boundaries in memory and on 512-byte boundaries in the file.
    EXPECT_EQ(header.SectionAlignment, 0x1000u);
    EXPECT_EQ(header.FileAlignment, 0x200u);
    bool relocations = false;
    for (WORD i = 0; i < image.sectionCount; i++) {
        const IMAGE_SECTION_HEADER &section = image.sections[i];
        // A section name fills 8 bytes and has no terminating zero when it uses them all, so its
        // length is measured with that limit.
        std::string name(reinterpret_cast<const char *>(section.Name),
                         strnlen(reinterpret_cast<const char *>(section.Name), IMAGE_SIZEOF_SHORT_NAME));
        SCOPED_TRACE(name);
        relocations = relocations || name == ".reloc";
        // Code is never writable, data never runnable.
        if (section.Characteristics & IMAGE_SCN_MEM_EXECUTE) {
            EXPECT_FALSE(section.Characteristics & IMAGE_SCN_MEM_WRITE);
        }
        EXPECT_EQ(section.VirtualAddress % header.SectionAlignment, 0u);
        // An offset of 0 passes too, as a section without any bytes in the file may have.
        EXPECT_EQ(section.PointerToRawData % header.FileAlignment, 0u);
    }
    EXPECT_TRUE(relocations) << "no .reloc section";
}

// ---- A copy edited with a resource editor ----

// How far the resource tree reaches from the directory's start: to the end
// of the last of its tables, names, data entries and data. False when a part
// of it lies outside the file.
bool ResourceExtent(const Image &image, DWORD &extent)
{
    // Walks the tree with a list of tables still to visit, and raises extent to the furthest end
    // seen. The tree's levels are type, name and language, and a leaf describes one resource's
    // data. Offsets count from the directory's start, where the root table lies at 0.
    const std::vector<char> &bytes = image.bytes;
    const IMAGE_DATA_DIRECTORY &directory = image.nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE];
    size_t base = image.OffsetOf(directory.VirtualAddress);
    if (base == 0)
        return false;
    // Measures against the end of the file and not against the directory's stated size, because
    // that size is what the caller compares with the result.
    auto fits = [&](DWORD offset, size_t size) { return base + offset + size <= bytes.size(); };
    extent = 0;
    std::vector<DWORD> tables = {0};
    for (int visited = 0; !tables.empty(); visited++) {
        DWORD table = tables.back();
        tables.pop_back();
        // The limit on visits ends the walk in a damaged tree whose entry leads back to an earlier
        // table; without it the list would never run empty.
        if (visited > 1000 || !fits(table, sizeof(IMAGE_RESOURCE_DIRECTORY)))
            return false;
        IMAGE_RESOURCE_DIRECTORY header;
        std::memcpy(&header, bytes.data() + base + table, sizeof header);
        // Named entries come first and numbered ones follow in the same array, right after the
        // 16-byte header. One named and two numbered entries make 3 * 8 = 24 bytes, so such a
        // table ends 40 bytes after its start.
        DWORD count = DWORD(header.NumberOfNamedEntries) + header.NumberOfIdEntries;
        DWORD first = table + sizeof header;
        extent = std::max(extent, DWORD(first + count * sizeof(IMAGE_RESOURCE_DIRECTORY_ENTRY)));
        if (!fits(first, count * sizeof(IMAGE_RESOURCE_DIRECTORY_ENTRY)))
            return false;
        for (DWORD i = 0; i < count; i++) {
            DWORD name, target;
            // An entry is two DWORDs, the name or number and then the target; the high bit of each
            // tells which kind it is.
            std::memcpy(&name, bytes.data() + base + first + i * 8, 4);
            std::memcpy(&target, bytes.data() + base + first + i * 8 + 4, 4);
            if (name & IMAGE_RESOURCE_NAME_IS_STRING) {
                name &= ~IMAGE_RESOURCE_NAME_IS_STRING;
                WORD length;
                if (!fits(name, sizeof length))
                    return false;
                std::memcpy(&length, bytes.data() + base + name, sizeof length);
                // The name is a word with the number of characters, then the UTF-16 characters
                // without a terminating zero. MAINDIALOG at 0x120 takes 2 + 20 bytes and ends at
                // 0x136.
                extent = std::max(extent, DWORD(name + sizeof length + length * sizeof(WCHAR)));
            }
            // With the high bit set the target is another table, which is queued for a later pass;
            // otherwise it is the entry that describes the data itself.
            if (target & IMAGE_RESOURCE_DATA_IS_DIRECTORY) {
                tables.push_back(target & ~IMAGE_RESOURCE_DATA_IS_DIRECTORY);
                continue;
            }
            IMAGE_RESOURCE_DATA_ENTRY data;
            if (!fits(target, sizeof data))
                return false;
            std::memcpy(&data, bytes.data() + base + target, sizeof data);
            // OffsetToData is an address relative to the image, unlike the other offsets, so the
            // directory's own address is subtracted. With the directory at 0x5000, data at 0x5200
            // of size 0x30 reaches to 0x230.
            extent = std::max(
                {extent, DWORD(target + sizeof data), DWORD(data.OffsetToData - directory.VirtualAddress + data.Size)});
        }
    }
    return true;
}

// The resource directory gives the resources' own size: an editor that
// rewrites the section keeps what the directory covers, and whatever else
// the section held would be lost.
void ExpectTheDirectoryCoversTheResourcesAlone(const std::string &path)
{
    Image image;
    // A failed ASSERT ends this helper only; the edit test then continues with its other checks on
    // the copy.
    ASSERT_TRUE(image.Read(path)) << path;
    DWORD extent = 0;
    ASSERT_TRUE(ResourceExtent(image, extent)) << path;
    EXPECT_EQ(image.nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE].Size, extent) << path;
}

TEST(Resources, TheResourceDirectoryCoversTheResourcesAlone)
{
    ExpectTheDirectoryCoversTheResourcesAlone(ProgramPath());
}

// A translator's edit, as UpdateResource makes it: a resource added (larger
// than the section's spare bytes, so that the section grows and what follows
// it moves) and the version record replaced. The copy starts and computes.
TEST(Resources, ACopyEditedWithUpdateResourceStartsAndComputes)
{
    char folder[MAX_PATH];
    ASSERT_GT(GetTempPathA(MAX_PATH, folder), 0u);
    // GetTempPathA returns a path that ends in a backslash, so the name can follow directly. The
    // name is fixed, and CopyFileA's FALSE lets it overwrite a copy left by a run that stopped
    // before its last line.
    std::string copy = std::string(folder) + "tessaly-edited.exe";
    ASSERT_TRUE(CopyFileA(ProgramPath().c_str(), copy.c_str(), FALSE));

    std::vector<BYTE> version = ResourceBytes(RT_VERSION, MAKEINTRESOURCEA(1));
    const DWORD signature = 0xFEEF04BD;
    // The signature is the first member of VS_FIXEDFILEINFO, so the place where its bytes are
    // found is the start of the structure. An empty record has no match and stops at the ASSERT.
    auto fixed = std::search(version.begin(), version.end(), reinterpret_cast<const BYTE *>(&signature),
                             reinterpret_cast<const BYTE *>(&signature) + sizeof signature);
    ASSERT_NE(fixed, version.end());
    VS_FIXEDFILEINFO info;
    std::memcpy(&info, &*fixed, sizeof info);
    // Turns 0x00020001 into 0x00020002. The size of the record stays the same, so the lengths
    // stored in the tree around the structure remain right.
    info.dwFileVersionLS += 1;  // a translator's own build
    std::memcpy(&*fixed, &info, sizeof info);
    // File alignment leaves a section fewer than 512 spare bytes and section alignment fewer than
    // 4096, so this much cannot fit into the padding of either.
    std::vector<BYTE> added(4096, 'T');

    // FALSE keeps the resources already in the file; TRUE would drop them all, the dialogs
    // included.
    HANDLE update = BeginUpdateResourceA(copy.c_str(), FALSE);
    ASSERT_NE(update, nullptr);
    EXPECT_TRUE(UpdateResourceA(update, RT_RCDATA, "TRANSLATION", English, added.data(), DWORD(added.size())));
    // The same type, name and language as the record read above, so this one takes its place. The
    // calls up to here only collect changes; the file is written by EndUpdateResourceA, whose
    // FALSE means that they are not discarded.
    EXPECT_TRUE(
        UpdateResourceA(update, RT_VERSION, MAKEINTRESOURCEA(1), English, version.data(), DWORD(version.size())));
    ASSERT_TRUE(EndUpdateResourceA(update, FALSE));

    ExpectTheDirectoryCoversTheResourcesAlone(copy);
    DWORD handle = 0;
    // When the system finds no record the size is 0, the vector stays empty and the next line
    // stops the test.
    std::vector<BYTE> record(GetFileVersionInfoSizeA(copy.c_str(), &handle));
    ASSERT_FALSE(record.empty());
    ASSERT_TRUE(GetFileVersionInfoA(copy.c_str(), 0, DWORD(record.size()), record.data()));
    VS_FIXEDFILEINFO *read = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(record.data(), "\\", reinterpret_cast<void **>(&read), &length));
    EXPECT_EQ(read->dwFileVersionLS, info.dwFileVersionLS) << "the version record was not replaced";

    {
        // The block ends app's life before the file is deleted, since Windows does not delete the
        // file of a running program.
        Tessaly app(copy);
        ASSERT_TRUE(app.Started()) << copy << " did not start";
        app.SelectTab("&Resonance");
        app.ClickRadio(IDC_RESONANCE_FREQUENCY_BUTTON);
        app.SetText(IDC_RESONANCE_INDUCTANCE, "10");
        app.SetText(IDC_RESONANCE_CAPACITANCE, "100");
        app.PressOK();
        // The units stay at the page's defaults, uh, pf and kHz. For 10 uH and 100 pF the product
        // is 1e-15 and its root about 3.1623e-8; 1 / (6.283 * 3.1623e-8) is about 5033070 Hz, or
        // 5033.07 kHz.
        EXPECT_EQ(app.Text(IDC_RESONANCE_FREQUENCY), "5033.069824");
        EXPECT_EQ(app.UnitTexts(IDC_RESONANCE_FREQUENCY_UNIT)[app.UnitSelection(IDC_RESONANCE_FREQUENCY_UNIT)], "kHz");
    }
    DeleteFileA(copy.c_str());
}

}  // namespace
