// A realistic batch for tessaly-calc's benches: lines over all the
// calculators, every quantity each can compute, units chosen at random,
// numbers written as people write them (whole, with a point, with an
// exponent), and now and then a value left out, which the page answers
// with its message. The lines come from the command tables, so a new
// calculator is in the mix as soon as it is in the program. Seeded with a
// generator of its own, so that every build and every machine measures the
// same lines.
//
// Usage: mixed_input [LINES [SEED]]   (100000 lines, seed 1 by default)
#include "cli.h"

#include <stdio.h>
#include <stdlib.h>

#include <string>

namespace {

// xorshift64*: the same numbers from every C library.
struct Random {
    uint64_t state;
    explicit Random(uint64_t seed) : state(seed * 0x9e3779b97f4a7c15u + 1) {}
    uint32_t Next()
    {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return static_cast<uint32_t>((state * 0x2545f4914f6cdd1du) >> 32);
    }
    // 0 to n - 1
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    // true once in n
    bool OneIn(int n) { return Below(n) == 0; }
};

std::string Number(Random &random)
{
    int whole = 1 + random.Below(random.OneIn(3) ? 99999 : 999);
    switch (random.Below(4)) {
    case 0:
        return std::to_string(whole);
    case 1:
        return std::to_string(whole) + "." + std::to_string(random.Below(100));
    case 2:
        return "0." + std::to_string(1 + random.Below(999));
    default:
        return std::to_string(1 + random.Below(99)) + "e" + std::to_string(random.Below(7) - 3);
    }
}

std::string Line(Random &random)
{
    const Command &command = CommandList()[random.Below(CommandCount())];
    std::string line = command.name;
    std::vector<std::string> computable = ComputableNames(command);
    // The quantity the line computes; without buttons a page computes what
    // is left empty.
    int target = random.Below(command.count);
    if (!computable.empty()) {
        const std::string &name = computable[random.Below(static_cast<int>(computable.size()))];
        for (int q = 0; q < command.count; q++)
            if (name == command.quantities[q].name)
                target = q;
        if (target != command.description->defaultTarget || random.OneIn(2))
            line += " --compute " + name;
    }
    // Without buttons, one value given, whichever, and each other at a toss;
    // a field with a text of its own at creation (a setting such as the
    // velocity factor) only at a toss. One line in 220 leaves a value out,
    // for the page's message.
    int given = -1;
    if (computable.empty())
        while (given < 0 || given == target || command.quantities[given].initialText)
            given = random.Below(command.count);
    int left = random.OneIn(220) ? random.Below(command.count) : -1;
    for (int q = 0; q < command.count; q++) {
        const Quantity &quantity = command.quantities[q];
        bool toss = computable.empty() || quantity.initialText;
        if (q == target || q == left || (q != given && toss && random.OneIn(2)))
            continue;
        line += " --" + std::string(quantity.name) + " " + Number(random);
    }
    for (const Quantity *selector : UnitSelectors(command))
        if (random.OneIn(2)) {
            const UnitList &units = *selector->units;
            std::string text = units.texts[random.Below(units.count)];
            // Quoted where a shell would need it: "feet/in" does not, "ft'" would.
            bool plain = text.find_first_of(" '\"\\") == std::string::npos;
            line += " --" + std::string(selector->unitOption) + " " + (plain ? text : "'" + text + "'");
        }
    return line;
}

}  // namespace

int main(int argc, char **argv)
{
    long lines = argc > 1 ? atol(argv[1]) : 100000;
    Random random(argc > 2 ? strtoull(argv[2], nullptr, 10) : 1);
    if (argc > 3 || lines < 1) {
        fprintf(stderr, "usage: mixed_input [LINES [SEED]]\n");
        return 2;
    }
    std::string out;
    for (long i = 0; i < lines; i++) {
        out += Line(random);
        out += '\n';
    }
    return fwrite(out.data(), 1, out.size(), stdout) == out.size() && fflush(stdout) == 0 ? 0 : 1;
}
