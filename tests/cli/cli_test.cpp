// tessaly-calc as a process: its standard output, standard error and exit
// status for worked examples, input errors and usage errors. The pages'
// messages are those the pages publish.
#include "page_table.h"
#include "exp_log_cases.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

// Runs the calculator as a child process and compares its exit status, standard output and
// standard error with expected texts. RunCalc spawns the program and gathers an Outcome;
// ExpectCases puts tables of Cases through it, while the help and batch tests call it directly.
// Says takes a page's own error message from the page table, whereas usage errors are spelled out
// in the tables. The cases expect status 0 for a result, 1 for input that a page turns down and 2
// for a command line that cannot be used.
extern char **environ;

namespace {

// The status is the exit code, or -1 when the pipes or the spawn failed or the child did not exit
// normally. No case expects -1, so these fail the comparison too.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs tessaly-calc with the arguments, standard input from a file if one is
// named, and collects both streams to the end.
Outcome RunCalc(const std::vector<std::string> &arguments, const char *input = nullptr)
{
    // The vector holds bare pointers into program and copies, so both strings and vector must stay
    // alive and unchanged until posix_spawn has returned.
    std::vector<char *> argv;
    std::string program = TESSALY_CALC;
    // By convention the first argument is the program itself; the caller's arguments follow it.
    argv.push_back(&program[0]);
    // posix_spawn wants pointers to non-const characters, which the const arguments cannot give.
    // The copies are complete before a pointer is taken: growing the vector later could move the
    // strings and leave the pointers dangling.
    std::vector<std::string> copies = arguments;
    for (std::string &argument : copies)
        argv.push_back(&argument[0]);
    // The argument list has no count; the null pointer marks its end.
    argv.push_back(nullptr);

    // One pipe for each stream, so that the two texts can be compared separately. Index 0 is the
    // end read here, index 1 the end the child writes.
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        return {-1, "", "pipe failed"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in the order they are added, before the program starts: the
    // write ends become descriptors 1 and 2, then the child's copies of the read ends are closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    // The file becomes descriptor 0. Without one the child inherits the standard input of the test
    // process.
    if (input)
        posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
    pid_t pid;
    // The program is taken as a path, without a search of PATH, and gets this process's
    // environment. The result is an error number, or 0 for success; errno is not the place to
    // look.
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A pipe reports its end once every write end is closed. If these copies stayed open, the loop
    // below would not see the end of either stream, even after the child had exited.
    close(out[1]);
    close(err[1]);
    // No child exists here, so there is nothing to read or wait for, just the read ends to close.
    if (spawned != 0) {
        close(out[0]);
        close(err[0]);
        return {-1, "", "spawn failed"};
    }

    Outcome outcome = {-1, "", ""};
    // Both pipes are watched together. Reading one to its end first could hang: a child that fills
    // the other pipe blocks in its write and never finishes the first.
    struct pollfd streams[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    // In the same order as the streams, so that one index picks a descriptor and the text it
    // feeds.
    std::string *texts[2] = {&outcome.out, &outcome.err};
    int open = 2;
    // The ten seconds limit each wait for something to arrive, not the whole run; a child that
    // keeps writing can take longer.
    while (open > 0 && poll(streams, 2, 10000) > 0) {
        for (int i = 0; i < 2; i++) {
            // A finished stream has descriptor -1, which poll passes over. Testing for any event,
            // not just POLLIN, matters because a closed pipe may report POLLHUP alone, and it
            // takes a read to find its end.
            if (streams[i].fd < 0 || !streams[i].revents)
                continue;
            char buffer[4096];
            // One read for a ready stream, which returns what is there without waiting for a full
            // buffer. Longer output is gathered over further turns of the loop.
            ssize_t got = read(streams[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                // Appended by length, since the buffer has no terminator and the output may
                // contain zero bytes.
                texts[i]->append(buffer, got);
            } else {
                // Zero is the end of the stream and a negative result an error; either way this
                // stream is done, and the loop ends when both are.
                close(streams[i].fd);
                streams[i].fd = -1;
                open--;
            }
        }
    }
    int status = 0;
    // Collects the exit status and releases the child's process entry. It comes after the reading,
    // because a child blocked on a full pipe could not exit.
    waitpid(pid, &status, 0);
    // WEXITSTATUS has a meaning only for a normal exit. A child killed by a signal gives -1, which
    // cannot be mistaken for an exit code.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// One run of the program: its arguments without the program name, and what it must produce. Both
// texts are compared whole, final newline included, so an empty string demands that the stream
// stays silent.
struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
};

// An array of characters, so it cannot be added to a string literal; that is why the tables wrap
// one side in std::string before joining.
const char TryResonance[] = "Try 'tessaly-calc resonance --help'.\n";

// A page's message for one of its quantities, as tessaly-calc shows it.
std::string Says(const char *command, const char *quantity, const char *QuantityDescription::*message)
{
    // The table may hold null pages; the inner condition tests for one before reading its count.
    // Names are compared as std::string because comparing the char pointers would compare
    // addresses. The member pointer lets one search serve both messages:
    // &QuantityDescription::missing picks the text for an absent value,
    // &QuantityDescription::invalid the one for an unreadable value.
    for (const PageDescription *page : PageDescriptions)
        for (int q = 0; page && q < page->quantityCount; q++)
            if (std::string(page->name) == command && std::string(page->quantities[q].name) == quantity)
                return std::string("tessaly-calc: ") + page->quantities[q].*message + "\n";
    // A misspelt command or quantity would otherwise go unnoticed as an empty expectation.
    // ADD_FAILURE records the failure and carries on, as a function that returns a value must.
    ADD_FAILURE() << command << " publishes no " << quantity;
    return "";
}

void ExpectCases(const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        // Brackets keep empty and blank arguments visible in a failure: an emptied velocity factor
        // shows as [wavelength] [--frequency] [7] [--velocity-factor] [].
        std::string line;
        for (const std::string &argument : c.arguments)
            line += " [" + argument + "]";
        SCOPED_TRACE(line);
        Outcome outcome = RunCalc(c.arguments);
        // None of the three checks stops the run, so a wrong status is reported together with the
        // texts that explain it, and the remaining cases still run.
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
    }
}

// The digits are those of 2 pi taken as 6.283: 10 uh and 100 pf give 1 / (6.283 * sqrt(1e-15)),
// about 5033070 Hz, where a fuller constant would give about 5032921. They also carry
// single-precision rounding, so a change of constant or of number type shows up here.
TEST(TessalyCalc, Resonance)
{
    // Two negative values multiply to a positive product and give the usual frequency; one alone
    // leaves the root of a negative number, printed as nan with status 0. Results have six
    // decimals whatever the unit, so about 51.7 pf shown in uf keeps two digits: 0.000052.
    ExpectCases({
        {{"resonance", "--inductance", "10", "--inductance-unit", "uh", "--capacitance", "100", "--capacitance-unit",
          "pf"},
         0,
         "frequency 5033.069824 kHz\n",
         ""},
        // the units not given keep the page's defaults: uh, pf, kHz
        {{"resonance", "--inductance", "10", "--capacitance", "100"}, 0, "frequency 5033.069824 kHz\n", ""},
        {{"resonance", "--inductance=10", "--capacitance=100", "--frequency-unit=Hz"},
         0,
         "frequency 5033069.500000 Hz\n",
         ""},
        {{"resonance", "--compute", "inductance", "--frequency", "7", "--frequency-unit", "mHz", "--capacitance",
          "100"},
         0,
         "inductance 5.169753 uh\n",
         ""},
        {{"resonance", "--compute", "inductance", "--frequency", "7000", "--capacitance", "100", "--inductance-unit",
          "mh"},
         0,
         "inductance 0.005170 mh\n",
         ""},
        {{"resonance", "--compute=capacitance", "--frequency", "7", "--frequency-unit", "mHz", "--inductance", "10",
          "--capacitance-unit", "uf"},
         0,
         "capacitance 0.000052 uf\n",
         ""},
        // read as the field reads it: the leading number, blanks first
        {{"resonance", "--inductance", "  10abc", "--capacitance", "1e2", "--frequency-unit", "mHz"},
         0,
         "frequency 5.033070 mHz\n",
         ""},
        // values that begin with a minus sign are values; the target field is not read
        {{"resonance", "--inductance", "-10", "--capacitance", "-100", "--frequency", "junk"},
         0,
         "frequency 5033.069824 kHz\n",
         ""},
        // a result equal to the target's text is still a field the page wrote
        {{"resonance", "--inductance", "10", "--capacitance", "100", "--frequency", "5033.069824"},
         0,
         "frequency 5033.069824 kHz\n",
         ""},
        {{"resonance", "--inductance", "-10", "--capacitance", "100"}, 0, "frequency nan kHz\n", ""},
        // "--" ends the options
        {{"resonance", "--inductance", "10", "--capacitance", "100", "--"}, 0, "frequency 5033.069824 kHz\n", ""},
        // the last of a repeated option counts
        {{"resonance", "--inductance", "1", "--inductance", "10", "--capacitance", "100"},
         0,
         "frequency 5033.069824 kHz\n",
         ""},
    });
}

// The reactance is 1 / (6.283 * f * C): 1 mHz and 0.001 uf give 1 / (6.283 * 1e6 * 1e-9), about
// 159.16 Ohms. In the last row the capacitance is absent as well, but the unreadable reactance is
// what gets reported.
TEST(TessalyCalc, CapacitiveReactance)
{
    ExpectCases({
        // the reactance by default, from mHz, uf and Ohms unless given
        {{"capacitive-reactance", "--frequency", "1", "--capacitance", "0.001"}, 0, "reactance 159.159622 Ohms\n", ""},
        {{"capacitive-reactance", "--frequency", "7000000", "--frequency-unit", "Hz", "--capacitance", "100",
          "--capacitance-unit", "pf"},
         0,
         "reactance 227.370911 Ohms\n",
         ""},
        {{"capacitive-reactance", "--frequency", "7", "--capacitance", "100", "--capacitance-unit", "pf",
          "--reactance-unit", "kOhms"},
         0,
         "reactance 0.227371 kOhms\n",
         ""},
        {{"capacitive-reactance", "--compute", "frequency", "--capacitance", "100", "--capacitance-unit", "pf",
          "--reactance", "50", "--frequency-unit", "Hz"},
         0,
         "frequency 31831928.000000 Hz\n",
         ""},
        {{"capacitive-reactance", "--compute", "capacitance", "--frequency", "7", "--reactance", "50",
          "--capacitance-unit", "pf"},
         0,
         "capacitance 454.741821 pf\n",
         ""},
        // the reactance page's own wording: "missing", not "is missing"
        {{"capacitive-reactance", "--frequency", "7"},
         1,
         "",
         Says("capacitive-reactance", "capacitance", &QuantityDescription::missing)},
        {{"capacitive-reactance", "--compute", "frequency", "--reactance", "abc"},
         1,
         "",
         Says("capacitive-reactance", "reactance", &QuantityDescription::invalid)},
    });
}

// The reactance is 6.283 * f * L: 7 mHz and 10 uh give 439.81 Ohms. The last row lacks its values
// too, yet ends with status 2, because the unit is refused before the page looks at the
// quantities. It also pins the spelling: mOhms is in the list and MOhms is not.
TEST(TessalyCalc, InductiveReactance)
{
    ExpectCases({
        {{"inductive-reactance", "--frequency", "1", "--inductance", "0.001"}, 0, "reactance 6.283000 Ohms\n", ""},
        {{"inductive-reactance", "--frequency", "7", "--inductance", "10", "--inductance-unit", "uh"},
         0,
         "reactance 439.809998 Ohms\n",
         ""},
        {{"inductive-reactance", "--compute", "frequency", "--inductance", "10", "--inductance-unit", "uh",
          "--reactance", "500", "--frequency-unit", "kHz"},
         0,
         "frequency 7957.981934 kHz\n",
         ""},
        // the default unit of the inductance is mh on this page
        {{"inductive-reactance", "--compute", "inductance", "--frequency", "7", "--reactance", "500"},
         0,
         "inductance 0.011369 mh\n",
         ""},
        {{"inductive-reactance", "--compute", "inductance", "--frequency", "7", "--reactance", "0.5",
          "--reactance-unit", "kOhms", "--inductance-unit", "uh"},
         0,
         "inductance 11.368546 uh\n",
         ""},
        {{"inductive-reactance", "--compute", "inductance", "--reactance", "500"},
         1,
         "",
         Says("inductive-reactance", "frequency", &QuantityDescription::missing)},
        {{"inductive-reactance", "--reactance-unit", "MOhms"},
         2,
         "",
         "tessaly-calc: unknown unit 'MOhms' for --reactance-unit; use Ohms, kOhms or mOhms\n"
         "Try 'tessaly-calc inductive-reactance --help'.\n"},
    });
}

// The full wave in meters is 300 / mHz times the velocity factor, so 7 mHz gives 42.857143 and a
// quarter of it 10.714286. This command has no target option; the direction follows from whether a
// frequency is given.
TEST(TessalyCalc, Wavelength)
{
    // A frequency of 0 counts as not given, so the waves are tried, quarter first: 10 meters means
    // a full wave of 40 and 300 / 40 = 7.50 mHz, and the other two are ignored. A quarter wave of
    // 0 yields no frequency, even with a half wave present. A written-back velocity factor is
    // printed with a result but not with an error. The 670.55 Hz over 30 GHz come from 1 cm held
    // as a single-precision 0.01 meters, slightly below the true value.
    ExpectCases({
        // a frequency gives the three wavelengths, quarter first; "feet/in" texts hold spaces and quotes
        {{"wavelength", "--frequency", "7"},
         0,
         "quarter-wave 10.714286 meters\nhalf-wave 21.428572 meters\nfull-wave 42.857143 meters\n",
         ""},
        {{"wavelength", "--frequency", "3500", "--frequency-unit", "kHz"},
         0,
         "quarter-wave 21.428572 meters\nhalf-wave 42.857143 meters\nfull-wave 85.714287 meters\n",
         ""},
        {{"wavelength", "--frequency", "7", "--length-unit", "cm"},
         0,
         "quarter-wave 1071.428589 cm\nhalf-wave 2142.857178 cm\nfull-wave 4285.714355 cm\n",
         ""},
        {{"wavelength", "--frequency", "7", "--length-unit", "feet/in"},
         0,
         "quarter-wave 35' 1.71\" feet/in\nhalf-wave 70' 3.43\" feet/in\nfull-wave 140' 6.86\" feet/in\n",
         ""},
        {{"wavelength", "--frequency", "7", "--length-unit", "inches"},
         0,
         "quarter-wave 421.71\" inches\nhalf-wave 843.43\" inches\nfull-wave 1686.86\" inches\n",
         ""},
        {{"wavelength", "--frequency", "7", "--velocity-factor", "0"},
         0,
         "quarter-wave 0.000000 meters\nhalf-wave 0.000000 meters\nfull-wave 0.000000 meters\n",
         ""},
        // an emptied velocity factor is one the page writes back
        {{"wavelength", "--frequency", "7", "--velocity-factor", ""},
         0,
         "velocity-factor 1.0\nquarter-wave 10.714286 meters\nhalf-wave 21.428572 meters\nfull-wave 42.857143 meters\n",
         ""},
        // no frequency: the first wave given gives it
        {{"wavelength", "--full-wave", "40"}, 0, "frequency 7.50 mHz\n", ""},
        {{"wavelength", "--frequency", "0", "--quarter-wave", "10", "--half-wave", "999", "--full-wave", "1"},
         0,
         "frequency 7.50 mHz\n",
         ""},
        {{"wavelength", "--length-unit", "feet/in", "--full-wave", "140' 6.86\""}, 0, "frequency 7.03 mHz\n", ""},
        {{"wavelength", "--frequency-unit", "Hz", "--length-unit", "cm", "--full-wave", "1"},
         0,
         "frequency 30000000670.55 Hz\n",
         ""},
        {{"wavelength"}, 1, "", Says("wavelength", "frequency", &QuantityDescription::missing)},
        {{"wavelength", "--velocity-factor", ""},
         1,
         "",
         Says("wavelength", "frequency", &QuantityDescription::missing)},
        {{"wavelength", "--quarter-wave", "0", "--half-wave", "20"},
         1,
         "",
         Says("wavelength", "frequency", &QuantityDescription::missing)},
        {{"wavelength", "--quarter-wave", "abc"},
         1,
         "",
         Says("wavelength", "quarter-wave", &QuantityDescription::invalid)},
        {{"wavelength", "--frequency", "abc", "--velocity-factor", ""},
         1,
         "",
         Says("wavelength", "frequency", &QuantityDescription::invalid)},
        {{"wavelength", "--length-unit", "feet"},
         2,
         "",
         "tessaly-calc: unknown unit 'feet' for --length-unit; use meters, cm, feet/in or inches\n"
         "Try 'tessaly-calc wavelength --help'.\n"},
    });
}

// In inches, the inductance in uh is d*d*n*n / (18*d + 40*l): 10 turns, 1 across and 1 long give
// 100 / 58 = 1.724138. The same coil in cm and mm must give the same result, which checks the
// conversion of both lengths.
TEST(TessalyCalc, AirInductor)
{
    // Solved for the length, the formula is (d*d*n*n / L - 18*d) / 40. One turn of 1 inch for 10
    // uh gives (0.1 - 18) / 40 = -0.4475: a coil that cannot exist is still printed as a result,
    // with status 0.
    ExpectCases({
        {{"air-inductor", "--turns", "10", "--diameter", "1", "--diameter-unit", "inches", "--length", "1",
          "--length-unit", "inches"},
         0,
         "inductance 1.724138 uh\n",
         ""},
        // the units not given keep the page's defaults: cm, cm, uh
        {{"air-inductor", "--turns", "10", "--diameter", "2.54", "--length", "2.54"},
         0,
         "inductance 1.724138 uh\n",
         ""},
        {{"air-inductor", "--turns", "10", "--diameter", "25.4", "--diameter-unit", "mm", "--length", "25.4",
          "--length-unit", "mm", "--inductance-unit", "mh"},
         0,
         "inductance 0.001724 mh\n",
         ""},
        // turns have no unit list: the line ends with the value
        {{"air-inductor", "--compute", "turns", "--inductance", "10", "--diameter", "1", "--diameter-unit", "inches",
          "--length", "2", "--length-unit", "inches"},
         0,
         "turns 31.304952\n",
         ""},
        {{"air-inductor", "--compute", "length", "--turns", "100", "--inductance", "526.315796", "--diameter", "2",
          "--diameter-unit", "inches", "--length-unit", "mm"},
         0,
         "length 25.400000 mm\n",
         ""},
        {{"air-inductor", "--compute", "length", "--turns", "1", "--inductance", "10", "--diameter", "1",
          "--diameter-unit", "inches", "--length-unit", "inches"},
         0,
         "length -0.447500 inches\n",
         ""},
        // errors in the page's order: the turns before the diameter
        {{"air-inductor"}, 1, "", Says("air-inductor", "turns", &QuantityDescription::missing)},
        {{"air-inductor", "--turns", "10", "--length", "1"},
         1,
         "",
         Says("air-inductor", "diameter", &QuantityDescription::missing)},
        {{"air-inductor", "--turns", "10", "--diameter", "1", "--length", "x"},
         1,
         "",
         Says("air-inductor", "length", &QuantityDescription::invalid)},
        {{"air-inductor", "--diameter-unit", "in"},
         2,
         "",
         "tessaly-calc: unknown unit 'in' for --diameter-unit; use cm, mm or inches\nTry 'tessaly-calc air-inductor "
         "--help'.\n"},
    });
}

// AL is the inductance of 100 turns, so turns are 100 * sqrt(L / AL): 110 and 1.1 give 1000, which
// floating-point rounding shows as 999.999989.
TEST(TessalyCalc, Toroid)
{
    // AL from turns is L / (n / 100) squared: 1.96 over 0.2 squared is 49. Zero turns divide by
    // zero, and the infinity is printed as a result with status 0, not treated as a missing value.
    ExpectCases({
        // turns by default; AL has no unit list
        {{"toroid", "--inductance", "110", "--al", "1.1"}, 0, "turns 999.999989\n", ""},
        {{"toroid", "--compute", "inductance", "--turns", "1000", "--al", "1.1"}, 0, "inductance 110.000000 uh\n", ""},
        {{"toroid", "--compute", "inductance", "--turns", "1000", "--al", "1.1", "--inductance-unit", "mh"},
         0,
         "inductance 0.110000 mh\n",
         ""},
        {{"toroid", "--compute", "al", "--turns", "20", "--inductance", "1.96"}, 0, "al 49.000001\n", ""},
        {{"toroid", "--compute", "al", "--turns", "0", "--inductance", "1"}, 0, "al inf\n", ""},
        {{"toroid"}, 1, "", Says("toroid", "inductance", &QuantityDescription::missing)},
        {{"toroid", "--compute", "inductance", "--turns", "10", "--al", "abc"},
         1,
         "",
         Says("toroid", "al", &QuantityDescription::invalid)},
    });
}

// The resistance is r25 * exp(beta * (1/T - 1/298.15)) with T in kelvin. At 0 degrees and beta
// 3950 the exponent is about 1.2126, a factor of 3.362 on the 10000.
TEST(TessalyCalc, Thermistor)
{
    // A temperature of 0 is an ordinary value here, unlike a frequency of 0 on the wavelength
    // page, so a missing temperature must be told from a zero one.
    ExpectCases({
        // the resistance by default, in the unit of r25
        {{"thermistor", "--r25", "10000", "--beta", "3950", "--temperature", "0"}, 0, "resistance 33620.603721\n", ""},
        {{"thermistor", "--r25", "10000", "--beta", "3950", "--temperature", "-40"},
         0,
         "resistance 401859.724625\n",
         ""},
        {{"thermistor", "--compute", "temperature", "--r25", "10000", "--resistance", "1000", "--beta", "3950"},
         0,
         "temperature 87.719674\n",
         ""},
        {{"thermistor", "--compute", "beta", "--r25", "10000", "--resistance", "1000", "--temperature", "100"},
         0,
         "beta 3415.644775\n",
         ""},
        {{"thermistor"}, 1, "", Says("thermistor", "r25", &QuantityDescription::missing)},
        {{"thermistor", "--compute", "beta", "--r25", "10000", "--resistance", "1000"},
         1,
         "",
         Says("thermistor", "temperature", &QuantityDescription::missing)},
    });
}

// These rows fix which message wins when several values are wrong. With nothing given the
// capacitance is named before the inductance, but an unreadable inductance is named ahead of an
// empty capacitance.
TEST(TessalyCalc, InputErrorsPrintThePagesMessage)
{
    // Blanks alone are unreadable, not missing. 1e-50 reads as a number but is too small for
    // single precision; it becomes 0, and the page then calls the capacitance missing.
    ExpectCases({
        {{"resonance"}, 1, "", Says("resonance", "capacitance", &QuantityDescription::missing)},
        {{"resonance", "--capacitance", "100"}, 1, "", Says("resonance", "inductance", &QuantityDescription::missing)},
        {{"resonance", "--inductance", "abc", "--capacitance", ""},
         1,
         "",
         Says("resonance", "inductance", &QuantityDescription::invalid)},
        {{"resonance", "--inductance", "10", "--capacitance", "   "},
         1,
         "",
         Says("resonance", "capacitance", &QuantityDescription::invalid)},
        {{"resonance", "--compute", "capacitance"},
         1,
         "",
         Says("resonance", "frequency", &QuantityDescription::missing)},
        {{"resonance", "--inductance", "10", "--capacitance", "1e-50"},
         1,
         "",
         Says("resonance", "capacitance", &QuantityDescription::missing)},
    });
}

// Status 2 goes with an empty standard output and a closing hint. The hint names the command once
// one has been recognised, and the plain --help before that.
TEST(TessalyCalc, UsageErrors)
{
    // An option-like word after an option is refused as its value, while the same word joined by
    // an equals sign is taken and left for the page to reject, with status 1. Escaping works byte
    // by byte, so a two-byte character shows as two escapes, and a backslash is doubled to keep it
    // distinct from them. A hundred x's are cut to 64 and three dots.
    ExpectCases({
        {{}, 2, "", "tessaly-calc: no command given\nTry 'tessaly-calc --help'.\n"},
        {{"resonate"}, 2, "", "tessaly-calc: unknown command 'resonate'\nTry 'tessaly-calc --help'.\n"},
        {{"--frequency", "7"}, 2, "", "tessaly-calc: unknown option '--frequency'\nTry 'tessaly-calc --help'.\n"},
        {{"resonance", "--freqency", "7"},
         2,
         "",
         std::string("tessaly-calc: unknown option '--freqency'\n") + TryResonance},
        {{"resonance", "-f", "7"}, 2, "", std::string("tessaly-calc: unknown option '-f'\n") + TryResonance},
        {{"resonance", "--inductance", "10", "--capacitance"},
         2,
         "",
         std::string("tessaly-calc: option '--capacitance' needs a value\n") + TryResonance},
        // an option where a value should be is not taken for the value
        {{"resonance", "--inductance", "--capacitance", "100"},
         2,
         "",
         std::string("tessaly-calc: option '--inductance' needs a value\n") + TryResonance},
        {{"resonance", "--inductance", "--", "100"},
         2,
         "",
         std::string("tessaly-calc: option '--inductance' needs a value\n") + TryResonance},
        {{"resonance", "--inductance=--capacitance", "--capacitance", "100"},
         1,
         "",
         Says("resonance", "inductance", &QuantityDescription::invalid)},
        // the user's bytes are shown escaped, and a long argument cut
        {{"resonance", "--\x1b]0;X\x07"},
         2,
         "",
         std::string("tessaly-calc: unknown option '--\\x1b]0;X\\x07'\n") + TryResonance},
        {{"resonance", "--inductance-unit", "u\xc2\x9bh\\"},
         2,
         "",
         std::string("tessaly-calc: unknown unit 'u\\xc2\\x9bh\\\\' for --inductance-unit; use mh or uh\n") +
             TryResonance},
        {{"resonance", std::string(100, 'x')},
         2,
         "",
         "tessaly-calc: unexpected argument '" + std::string(64, 'x') + "...'\n" + TryResonance},
        {{std::string("\x1b[2J")}, 2, "", "tessaly-calc: unknown command '\\x1b[2J'\nTry 'tessaly-calc --help'.\n"},
        // help and the version stand alone
        {{"--help", "junk"},
         2,
         "",
         "tessaly-calc: unexpected argument 'junk' after '--help'\nTry 'tessaly-calc --help'.\n"},
        {{"-h", "x"}, 2, "", "tessaly-calc: unexpected argument 'x' after '--help'\nTry 'tessaly-calc --help'.\n"},
        {{"--version", "--help"},
         2,
         "",
         "tessaly-calc: unexpected argument '--help' after '--version'\nTry 'tessaly-calc --help'.\n"},
        {{"resonance", "--help", "--bogus"},
         2,
         "",
         std::string("tessaly-calc: unexpected argument '--bogus' after '--help'\n") + TryResonance},
        {{"resonance", "-h", "10"},
         2,
         "",
         std::string("tessaly-calc: unexpected argument '10' after '--help'\n") + TryResonance},
        {{"resonance", "--compute"},
         2,
         "",
         std::string("tessaly-calc: option '--compute' needs a value\n") + TryResonance},
        // unit texts are the lists' own, case and all: "mHz" is megahertz
        {{"resonance", "--frequency-unit", "MHz"},
         2,
         "",
         std::string("tessaly-calc: unknown unit 'MHz' for --frequency-unit; use Hz, kHz or mHz\n") + TryResonance},
        {{"resonance", "--inductance-unit", "UH"},
         2,
         "",
         std::string("tessaly-calc: unknown unit 'UH' for --inductance-unit; use mh or uh\n") + TryResonance},
        {{"resonance", "--compute", "resonance"},
         2,
         "",
         std::string("tessaly-calc: cannot compute 'resonance'; use frequency, inductance or capacitance\n") +
             TryResonance},
        {{"resonance", "10"}, 2, "", std::string("tessaly-calc: unexpected argument '10'\n") + TryResonance},
        {{"resonance", "--", "--inductance", "10"},
         2,
         "",
         std::string("tessaly-calc: unexpected argument '--inductance'\n") + TryResonance},
        {{"resonance", "--help=yes"},
         2,
         "",
         std::string("tessaly-calc: option '--help' takes no value\n") + TryResonance},
        // usage errors come before the page computes
        {{"resonance", "--inductance", "abc", "--bogus"},
         2,
         "",
         std::string("tessaly-calc: unknown option '--bogus'\n") + TryResonance},
        {{"wavelength", "--compute", "frequency"},
         2,
         "",
         "tessaly-calc: unknown option '--compute'\nTry 'tessaly-calc wavelength --help'.\n"},
        {{"thermistor", "--compute", "r25"},
         2,
         "",
         "tessaly-calc: cannot compute 'r25'; use beta, temperature or resistance\nTry 'tessaly-calc thermistor "
         "--help'.\n"},
        {{"air-inductor", "--compute", "diameter"},
         2,
         "",
         "tessaly-calc: cannot compute 'diameter'; use turns, length or inductance\n"
         "Try 'tessaly-calc air-inductor --help'.\n"},
    });
}

TEST(TessalyCalc, Version)
{
    // The whole line is compared, so a change of the program's version number has to be made here
    // as well.
    ExpectCases({{{"--version"}, 0, "tessaly-calc 1.1.0\n", ""}});
}

// For the help texts, which are checked by pieces so that wording around them can change freely.
bool Contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

TEST(TessalyCalc, HelpListsTheCommands)
{
    // The long and the short spelling must both succeed and leave standard error empty.
    for (const char *option : {"--help", "-h"}) {
        Outcome outcome = RunCalc({option});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.err, "");
        for (const PageDescription *page : PageDescriptions) {
            // The page table may contain null entries, which have no command to list.
            if (page) {
                // The newline and two blanks in front and the blank behind tie the match to a
                // whole name at the start of a list line. A name that merely occurs in a
                // description, or begins a longer one, does not count.
                EXPECT_TRUE(Contains(outcome.out, std::string("\n  ") + page->name + " ")) << page->name;
            }
        }
    }
}

// Each command's help names every option, and its defaults are those the
// page's creation leaves.
struct Help {
    const char *command;
    // Pieces of the expected help, some several lines long. Their final newline matters: it shows
    // that nothing follows on the line, such as a further choice or a different default.
    std::vector<std::string> lines;
};

// The blanks are part of the expectation: explanations start after 29 characters, for options and
// for the indented units alike. A longer option name or a new column width therefore changes many
// of these texts.
TEST(TessalyCalc, HelpOfEachCommandListsQuantitiesUnitsAndDefaults)
{
    // A unit list written under its option in one piece also pins the order of the units and that
    // they follow it directly. Where just the option's line is given, its units are not checked
    // for that command. Quantities without a unit, such as turns, must not mention a unit option.
    const std::vector<Help> helps = {
        {"resonance",
         {"  --frequency VALUE          resonant frequency, in --frequency-unit\n",
          "  --inductance VALUE         inductance, in --inductance-unit\n",
          "  --capacitance VALUE        capacitance, in --capacitance-unit\n",
          "  --frequency-unit UNIT      default kHz\n"
          "      Hz                     hertz\n"
          "      kHz                    kilohertz\n"
          "      mHz                    megahertz\n",
          "  --inductance-unit UNIT     default uh\n", "  --capacitance-unit UNIT    default pf\n",
          "  --compute QUANTITY         frequency, inductance or capacitance; default frequency\n"}},
        {"capacitive-reactance",
         {"  --frequency VALUE          frequency, in --frequency-unit\n",
          "  --capacitance VALUE        capacitance, in --capacitance-unit\n",
          "  --reactance VALUE          capacitive reactance, in --reactance-unit\n",
          "  --frequency-unit UNIT      default mHz\n", "  --capacitance-unit UNIT    default uf\n",
          "  --reactance-unit UNIT      default Ohms\n"
          "      Ohms                   ohms\n"
          "      kOhms                  kilohms\n"
          "      mOhms                  megohms\n",
          "  --compute QUANTITY         frequency, capacitance or reactance; default reactance\n"}},
        {"inductive-reactance",
         {"  --inductance VALUE         inductance, in --inductance-unit\n",
          "  --reactance VALUE          inductive reactance, in --reactance-unit\n",
          "  --frequency-unit UNIT      default mHz\n", "  --inductance-unit UNIT     default mh\n",
          "  --reactance-unit UNIT      default Ohms\n",
          "  --compute QUANTITY         frequency, inductance or reactance; default reactance\n"}},
        {"wavelength",
         {"  --frequency VALUE          frequency, in --frequency-unit\n",
          "  --velocity-factor VALUE    velocity or K factor; default 1.0\n",
          "  --quarter-wave VALUE       quarter wavelength, in --length-unit\n",
          "  --half-wave VALUE          half wavelength, in --length-unit\n",
          "  --full-wave VALUE          full wavelength, in --length-unit\n",
          "  --frequency-unit UNIT      default mHz\n",
          "  --length-unit UNIT         default meters\n"
          "      meters                 metres\n"
          "      cm                     centimetres\n"
          "      feet/in                feet and inches\n"
          "      inches                 inches\n"}},
        {"air-inductor",
         {"  --turns VALUE              number of turns\n",
          "  --length VALUE             coil length, in --length-unit\n",
          "  --diameter VALUE           coil diameter, in --diameter-unit\n",
          "  --inductance VALUE         inductance, in --inductance-unit\n",
          "  --length-unit UNIT         default cm\n"
          "      cm                     centimetres\n"
          "      mm                     millimetres\n"
          "      inches                 inches\n",
          "  --diameter-unit UNIT       default cm\n", "  --inductance-unit UNIT     default uh\n",
          "  --compute QUANTITY         turns, length or inductance; default inductance\n"}},
        {"toroid",
         {"  --turns VALUE              number of turns\n",
          "  --inductance VALUE         inductance, in --inductance-unit\n",
          "  --al VALUE                 AL, microhenries per 100 turns\n", "  --inductance-unit UNIT     default uh\n",
          "  --compute QUANTITY         turns, inductance or al; default turns\n"}},
        {"thermistor",
         {"  --r25 VALUE                resistance at 25 degrees Celsius\n",
          "  --beta VALUE               B (beta) constant, kelvin\n",
          "  --temperature VALUE        temperature, degrees Celsius\n",
          "  --resistance VALUE         resistance at the temperature, in the unit of r25\n",
          "  --compute QUANTITY         beta, temperature or resistance; default resistance\n"}},
    };
    for (const Help &help : helps) {
        SCOPED_TRACE(help.command);
        for (const char *option : {"--help", "-h"}) {
            Outcome outcome = RunCalc({help.command, option});
            EXPECT_EQ(outcome.status, 0);
            EXPECT_EQ(outcome.err, "");
            // Each piece is searched for from the start of the output, so the order of the pieces
            // among themselves is not checked. The full help is added to a failure to show what
            // stands there instead.
            for (const std::string &line : help.lines)
                EXPECT_TRUE(Contains(outcome.out, line)) << line << "in\n" << outcome.out;
        }
    }
}

// The thermistor states whose texts the unit tests hold against MPFR's
// correctly rounded results, in one batch: the native program shows the same
// texts, large resistances among them.
TEST(Batch, ThermistorStatesShowTheCorrectlyRoundedTexts)
{
    using namespace exp_log_cases;
    // mkstemp writes the chosen name over the six X's, so this must be an array of its own and not
    // a pointer to a literal.
    char input[] = "/tmp/tessaly-states-XXXXXX";
    // Creates the file and opens it in one step, under a name not yet in use, so test runs side by
    // side do not share their input.
    int file = mkstemp(input);
    // An assertion, since nothing below can work without the file.
    ASSERT_GE(file, 0);
    // The fixed seed gives the same states in every run, which the recorded checksum depends on.
    // Another seed or another number of states needs another checksum.
    Random random = {ThermistorSeed};
    std::string lines;
    for (int i = 0; i < ThermistorStates; i++)
        lines += BatchLine(RandomThermistorState(random));
    // A short write would drop states and surface later as a puzzling checksum mismatch, so the
    // count is checked here. The cast matches the signed result of write, whose -1 would otherwise
    // be compared with an unsigned size.
    ASSERT_EQ(write(file, lines.data(), lines.size()), ssize_t(lines.size()));
    close(file);
    // The child opens the file by name and reads from its beginning; the descriptor used for
    // writing stood at the end.
    Outcome outcome = RunCalc({"batch"}, input);
    // RunCalc has waited for the child by now, so the input is no longer needed. Removing it ahead
    // of the checks leaves no file behind whatever they find.
    unlink(input);
    // With this many states the error text could be very long, so a failure shows its first 400
    // characters.
    EXPECT_EQ(outcome.status, 0) << outcome.err.substr(0, 400);
    // One number stands for the whole output, which is too long to list. A mismatch says that some
    // text differs, not which one; the status check above helps to tell a failed run from a wrong
    // digit.
    EXPECT_EQ(BatchChecksum(outcome.out), ThermistorChecksum);
}

}  // namespace
