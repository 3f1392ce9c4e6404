// The computations: each command's page is created once, as the window
// creates it, and every computation starts from a copy of it, so that a
// batch or a sweep runs on the same storage from its first line to its last.
#include "cli.h"
#include "memory_page.h"

namespace {

struct CommandPage {
    MemoryPage fresh;     // as its creation leaves it
    MemoryPage prepared;  // with a request's button, units and texts
    MemoryPage work;      // the computation's own
    std::vector<size_t> fields, units;
    uint64_t preparedFor = 0;
};

CommandPage &PageOf(const Command &command)
{
    static std::vector<CommandPage> pages(CommandCount());
    CommandPage &page = pages[&command - CommandList()];
    if (page.fields.empty()) {
        command.description->calculator->Create(page.fresh.page());
        // Every control a request names is on the page from the start, so
        // that the copies keep one shape.
        for (int q = 0; q < command.count; q++) {
            const Quantity &quantity = command.quantities[q];
            page.fields.push_back(page.fresh.controls.Slot(quantity.field));
            page.units.push_back(page.fresh.controls.Slot(quantity.unitOption ? quantity.unitControl : quantity.field));
            if (quantity.button)
                page.fresh.controls.Slot(quantity.button);
        }
        page.prepared = page.fresh;
        page.work = page.fresh;
    }
    return page;
}

// As a user would: the button, the units, then the texts.
void Fill(const Request &request, MemoryPage &page)
{
    if (request.computeRadio)
        page.Click(request.computeRadio);
    for (const UnitChoice &unit : request.units)
        page.Choose(unit.control, unit.index);
    for (const Field &field : request.fields)
        page.Type(field.control, field.text.data(), field.text.size());
}

const std::string Empty;

}  // namespace

int TargetOf(const Command &command, int computeRadio)
{
    if (!computeRadio)
        return command.description->defaultTarget;
    for (int q = 0; q < command.count; q++)
        if (command.quantities[q].button == computeRadio)
            return q;
    return -1;
}

namespace {

// The request's computation with each sweep's point given, outer first.
Outcome ComputeAt(const Request &request, const std::string_view *points)
{
    const Command &command = *request.command;
    CommandPage &page = PageOf(command);
    MemoryPage &work = page.work;
    if (request.sweeps.empty()) {
        work.Restore(page.fresh);
        Fill(request, work);
    } else {
        if (page.preparedFor != request.serial) {
            page.prepared.Restore(page.fresh);
            Fill(request, page.prepared);
            page.preparedFor = request.serial;
        }
        work.Restore(page.prepared);
        for (size_t s = request.sweeps.size(); s-- > 0;)
            work.Type(request.sweeps[s].quantity->field, points[s].data(), points[s].size());
    }

    work.ClearMarks();
    Outcome outcome;
    outcome.command = &command;
    outcome.page = &work;
    outcome.fields = page.fields.data();
    outcome.units = page.units.data();
    outcome.computed = command.description->calculator->Compute(work.page()) != 0;
    if (!work.errorBoxes.empty())
        outcome.message = &work.errorBoxes[0].text;
    return outcome;
}

// A table: the points walked, the last sweep fastest, each computed and
// written as it comes.
struct TableRun : PointSink {
    const Request &request;
    long line;
    TableState &state;
    int status = Computed;
    std::string_view points[2];
    size_t depth = 0;

    TableRun(const Request &request, long line, TableState &state) : request(request), line(line), state(state) {}

    void Take(std::string_view text) override
    {
        points[depth] = text;
        if (depth + 1 < request.sweeps.size()) {
            depth++;
            WalkPoints(request.sweeps[depth], *this);
            depth--;
        } else {
            Compute();
        }
    }

    void Compute()
    {
        if (OutputFailed())
            return;
        Outcome outcome = ComputeAt(request, points);
        // A page also ends silently, on a unit drop-down without a selection.
        if (!outcome.computed)
            status = InputError;
        EmitOutcome(request, outcome, line, state);
    }
};

}  // namespace

Outcome ComputePoint(const Request &request, long index)
{
    std::string_view points[2];
    for (size_t s = request.sweeps.size(); s-- > 0;) {
        const Sweep &sweep = request.sweeps[s];
        points[s] = sweep.points[static_cast<size_t>(index % sweep.count)];
        index /= sweep.count;
    }
    return ComputeAt(request, points);
}

const std::string &Outcome::Text(int q) const
{
    return page->controls.At(fields[q]).text;
}

const std::string &Outcome::UnitText(int q) const
{
    return command->quantities[q].unitOption ? page->controls.At(units[q]).text : Empty;
}

bool Outcome::Written(int q) const
{
    return page->controls.At(fields[q]).written;
}

bool Outcome::Read(int q) const
{
    return page->controls.At(fields[q]).read;
}

int RunRequest(const Request &request, long line, TableState &state)
{
    TableRun run(request, line, state);
    if (request.sweeps.empty())
        run.Compute();
    else
        WalkPoints(request.sweeps[0], run);
    return run.status;
}
