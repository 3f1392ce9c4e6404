// tessaly-calc's library in a program of its own, without the program's
// main: a request read, computed on its page and its points worked out, as
// another tool would use it.
#include "cli.h"
#include "memory_page.h"
#include "number.h"

#include <gtest/gtest.h>
#include <math.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Gives the request that the words make after the command. A parse failure is recorded with its
// error text but doesn't stop the test, so the request comes back either way. The command must be
// a known name, as FindCommand's result is dereferenced at once.
Request Parsed(const char *command, const std::vector<std::string_view> &words)
{
    Request request;
    std::string error;
    EXPECT_TRUE(ParseOptions(*FindCommand(command), words, request, error)) << error;
    return request;
}

TEST(Library, ComputesAndTellsWhatWasReadAndWritten)
{
    // The frequency is what gets computed, so "junk" in its place must neither fail the parse nor
    // lead to a message.
    Request request = Parsed("resonance", {"--inductance", "10", "--capacitance", "100", "--frequency", "junk"});
    Outcome outcome = ComputePoint(request, 0);
    EXPECT_TRUE(outcome.computed);
    EXPECT_EQ(outcome.message, nullptr);
    EXPECT_EQ(outcome.Text(0), "5033.069824");
    EXPECT_EQ(outcome.UnitText(0), "kHz");
    EXPECT_TRUE(outcome.Written(0));
    // Quantity 0 is the result, so it is written and not read; the inductance and capacitance, 1
    // and 2, are the other way round.
    EXPECT_FALSE(outcome.Read(0));
    EXPECT_TRUE(outcome.Read(1) && outcome.Read(2));
    EXPECT_FALSE(outcome.Written(1) || outcome.Written(2));
}

TEST(Library, EachComputationStartsFromTheFreshPage)
{
    // This one ends with a message, so that the next computation would show anything left over
    // from it.
    Request bad = Parsed("toroid", {"--compute", "al", "--al", "5"});
    EXPECT_EQ(*ComputePoint(bad, 0).message, "Turns value missing");
    Request good = Parsed("toroid", {"--inductance", "110", "--al", "1.1"});
    Outcome outcome = ComputePoint(good, 0);
    EXPECT_EQ(outcome.message, nullptr);
    // 110 / 1.1 is 100, whose root times 100 is 1000 turns; the text pins the last digits of the
    // page's own arithmetic.
    EXPECT_EQ(outcome.Text(0), "999.999989");
}

TEST(Library, TheTargetIsThePublishedDefaultOrTheButtonChosen)
{
    for (int c = 0; c < CommandCount(); c++) {
        const Command &command = CommandList()[c];
        SCOPED_TRACE(command.name);
        EXPECT_EQ(TargetOf(command, 0), command.description->defaultTarget);
        for (int q = 0; q < command.count; q++)
            if (command.quantities[q].button) {
                EXPECT_EQ(TargetOf(command, command.quantities[q].button), q);
                // and the page agrees when the button is clicked
                Request request = Parsed(command.name, {"--compute", command.quantities[q].name});
                EXPECT_TRUE(ComputePoint(request, 0).page->Checked(command.quantities[q].button));
            }
    }
}

TEST(Library, SweepPointsAreWorkedOutBeforeAnyComputation)
{
    Request request =
        Parsed("toroid", {"--compute", "inductance", "--sweep", "al=-0.2:0.2:0.1", "--sweep", "turns=1,2"});
    // Five al values times two turns values. Fatal, because the lines below index into the sweeps
    // and points.
    ASSERT_EQ(PointCount(request), 10);
    std::vector<std::string> texts;
    for (size_t i = 0; i < request.sweeps[0].points.Count(); i++)
        texts.push_back(std::string(request.sweeps[0].points[i]));
    // The middle point must read "0", not a tiny remainder from adding 0.1 repeatedly.
    EXPECT_EQ(texts, (std::vector<std::string>{"-0.2", "-0.1", "0", "0.1", "0.2"}));
    // The last sweep runs fastest: 5 / 2 = 2 picks al "0", and 5 % 2 = 1 picks turns "2".
    Outcome outcome = ComputePoint(request, 5);  // the third al, the second turns
    EXPECT_EQ(outcome.Text(2), "0");
    EXPECT_EQ(outcome.Text(0), "2");
    EXPECT_EQ(outcome.Text(1), "0.000000");
}

// Whatever a page leaves in a field, the output shows no control a
// terminal would obey or a text view would reorder the line by.
TEST(Library, OutputShowsNoControlOfAnyPage)
{
    Request request = Parsed("toroid", {"--inductance", "110", "--al", "1.1"});
    struct {
        Format format;
        const char *shown;
    } cases[] = {
        {Format::Text,
         "turns 1\xef\xbf\xbd"
         "2\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"
         "3\xc2\xa0"},
        {Format::Csv,
         "1\xef\xbf\xbd"
         "2\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"
         "3\xc2\xa0,110,1.1,"},
        {Format::Json, "\"outputs\":{\"turns\":\"1\\u202e2\\u2066\\u2069\\u009b\\u200f3\xc2\xa0\"}}"},
    };
    for (const auto &test : cases) {
        request.format = test.format;
        Outcome outcome = ComputePoint(request, 0);
        // U+202E, U+2066, U+2069, U+009B, U+200F, and a no-break space, which shows
        outcome.page->controls.At(outcome.fields[0]).text =
            "1\xe2\x80\xae"
            "2\xe2\x81\xa6\xe2\x81\xa9\xc2\x9b\xe2\x80\x8f"
            "3\xc2\xa0";
        TableState state;
        testing::internal::CaptureStdout();
        EmitOutcome(request, outcome, 0, state);
        FlushOutput();
        std::string shown = testing::internal::GetCapturedStdout();
        EXPECT_NE(shown.find(test.shown), std::string::npos) << shown;
    }
}

// A chart's axes write units as engineers do; the tables keep the lists'
// texts. Every quantity of every command, with each unit it can have.
TEST(Library, ChartsNameUnitsInSymbols)
{
    const std::map<std::string, std::string> symbols = {
        {"Hz", "Hz"},
        {"kHz", "kHz"},
        {"mHz", "MHz"},
        {"mh", "mH"},
        {"uh", "\xc2\xb5H"},
        {"uf",
         "\xc2\xb5"
         "F"},
        {"pf", "pF"},
        {"Ohms", "\xce\xa9"},
        {"kOhms", "k\xce\xa9"},
        {"mOhms", "M\xce\xa9"},
        {"meters", "m"},
        {"cm", "cm"},
        {"mm", "mm"},
        {"inches", "in"},
        {"feet/in", "ft"},
    };
    // the quantities without a unit list that have a unit all the same
    const std::map<std::string, std::string> unitless = {
        {"al", "\xc2\xb5H per 100 turns"},
        {"r25", "\xce\xa9"},
        {"resistance", "\xce\xa9"},
        {"temperature",
         "\xc2\xb0"
         "C"},
        {"beta", "K"},
        {"turns", ""},
        {"velocity-factor", ""},
    };
    for (int c = 0; c < CommandCount(); c++) {
        const Command &command = CommandList()[c];
        for (int q = 0; q < command.count; q++) {
            const char *name = command.quantities[q].name;
            SCOPED_TRACE(std::string(command.name) + " " + name);
            Request request = Parsed(command.name, {});
            std::string unit = ComputePoint(request, 0).UnitText(q);
            if (unit.empty()) {
                // one not listed, as a new page's, is named by itself
                EXPECT_EQ(UnitSymbol(name, ""), unitless.count(name) ? unitless.at(name) : "");
            } else {
                ASSERT_EQ(symbols.count(unit), 1u) << unit;
                EXPECT_EQ(UnitSymbol(name, unit), symbols.at(unit));
            }
        }
    }
    for (const auto &entry : symbols)
        EXPECT_EQ(UnitSymbol("inductance", entry.first), entry.second);
}

// The calculators' single-precision reader and the sweeps' exact decimals
// read a number by one scan: they agree on where it begins and ends and on
// what it is; the decimal takes a text only when the number is all of it.
TEST(Library, FieldAndSweepReadTheSameNumberFromEachText)
{
    const std::string zeros(60, '0');
    struct {
        std::string text;
        int begin, end;  // the number within the text; -1 where none begins it
        float value;     // as a field reads it
        bool negative;
        const char *digits;  // of the exact decimal
        int64_t exponent;
    } cases[] = {
        {"12.5e1", 0, 6, 125.0f, false, "125", 0},
        {" \t12.5e1x", 2, 8, 125.0f, false, "125", 0},
        {"+7", 0, 2, 7.0f, false, "7", 0},
        {"-0.0", 0, 4, -0.0f, false, "", 0},
        {"-2.50E-3", 0, 8, -0.0025f, true, "25", -4},
        {"1e", 0, 2, 1.0f, false, "1", 0},
        {"1e-", 0, 3, 1.0f, false, "1", 0},
        {"1e+x", 0, 3, 1.0f, false, "1", 0},
        {".5", 0, 2, 0.5f, false, "5", -1},
        {"5.", 0, 2, 5.0f, false, "5", 0},
        {zeros + "49", 0, 62, 49.0f, false, "49", 0},
        {"0." + zeros + "49", 0, 64, 0.0f, false, "49", -62},
        {"1e-400", 0, 6, 0.0f, false, "1", -400},
        {"-1e400", 0, 6, -HUGE_VALF, true, "1", 400},
        {"0x1A", 0, 1, 0.0f, false, "", 0},
        {"1,5", 0, 1, 1.0f, false, "1", 0},
        // the invisible characters end a number: the hosts take them out first
        {"4\xc2\xad"
         "9",
         0, 1, 4.0f, false, "4", 0},
        {"4\xe2\x80\x8b"
         "9",
         0, 1, 4.0f, false, "4", 0},
        {"\xc2\xa0"
         "5",
         -1, -1, 0, false, "", 0},
        {"", -1, -1, 0, false, "", 0},
        {".", -1, -1, 0, false, "", 0},
        {"-.e5", -1, -1, 0, false, "", 0},
        {"e5", -1, -1, 0, false, "", 0},
        {"inf", -1, -1, 0, false, "", 0},
        {"+-1", -1, -1, 0, false, "", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        float value = 12345.0f;
        NumberParts parts;
        Decimal decimal;
        bool scanned = ScanNumberParts(c.text.c_str(), &parts);
        EXPECT_EQ(ScanNumber(c.text.c_str(), &value), c.begin >= 0);
        EXPECT_EQ(scanned, c.begin >= 0);
        bool whole = c.begin == 0 && c.end == static_cast<int>(c.text.size());
        EXPECT_EQ(ReadDecimal(c.text, decimal), whole);
        if (!scanned)
            continue;
        EXPECT_EQ(parts.begin - c.text.c_str(), c.begin);
        EXPECT_EQ(parts.end - c.text.c_str(), c.end);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(signbit(value), c.negative || (c.value == 0 && c.text.find('-') == 0)) << value;
        ASSERT_TRUE(ReadDecimal(std::string_view(c.text).substr(c.begin, c.end - c.begin), decimal));
        EXPECT_EQ(decimal.digits, c.digits);
        EXPECT_EQ(decimal.negative, c.negative);
        EXPECT_EQ(decimal.exponent, c.exponent);
        EXPECT_EQ(static_cast<float>(DecimalValue(decimal)), c.value);
    }
}

}  // namespace
