#include "reload.h"

#include "data/shared_data.h"
#include "grid/filtergrid.h"
#include "plans/common/controls.h"
#include "plans/common/name_table.h"
#include "plans/roundrobin/doppelplan.h"
#include "plans/roundrobin/einzelplan.h"
#include "plans/split/splitplan.h"
#include "platform/errors.h"

#include <QFileInfo>
#include <QListWidget>

namespace reload {

void checkReadable(const QString& path)
{
    // Read as the reload reads it, column settings included: a file the reload would stop
    // in must be refused before a table changes.
    FilterGridCore probe;
    probe.SetFileName(path);
    bool read = false;
    try {
        read = QFileInfo(path).isFile() && probe.LoadFromFile(true, false, -1, 0);
    } catch (const EProgramError&) {
        read = false;
    }
    if (!read)
        throw EInOutError(notReadMessage(path));
}

namespace {

void load(TFilterGrid* grid, const QString& path)
{
    grid->SetFileName(path);
    grid->LoadFromFile(true, false, -1, 0);
}

void loadBoth(PlanWindow* plan, const QString& standings, const QString& cross)
{
    checkReadable(standings);
    checkReadable(cross);
    plan->endCellEdits();
    load(plan->FilterGrid1, standings);
    load(plan->FilterGrid2, cross);
}

void fitBoth(PlanWindow* plan)
{
    plan->FilterGrid1->ColSetMaxWidths(true, false, true);
    plan->FilterGrid2->ColSetMaxWidths(true, false, true);
}

void game(PlanWindow* plan, const QString& name, const savedname::Mode& mode)
{
    if (!plan)
        return;
    const Checked game = check(name, mode);
    plan->spielLaden(game.count, game.standings, game.cross);
}

void singles(const QString& name, const savedname::Mode& mode)
{
    if (!Form6 || name.size() < 7)
        return;
    if (name.at(6) == QLatin1Char('1')) {
        game(Form6, name, mode);
    } else if (name.at(6) == QLatin1Char('2')) {
        // A naming no saver writes: the table digit at character 9; loaded as it is.
        loadBoth(Form6, DatenVerzeichnis + name.left(8) + QLatin1Char('1') + name.mid(9, 15) + QStringLiteral(".Tab"),
                 DatenVerzeichnis + name.left(8) + QLatin1Char('2') + name.mid(9, 15) + QStringLiteral(".Tub"));
        Form6->chooserDone();
        Form6->ListBox1->clear();
        fitBoth(Form6);
    }
}

} // namespace

Checked check(const QString& name, const savedname::Mode& mode)
{
    const savedname::Standings parts = savedname::standings(name, mode);
    Checked game{parts.count, DatenVerzeichnis + name, DatenVerzeichnis + parts.cross};
    checkReadable(game.standings);
    checkReadable(game.cross);
    return game;
}

PlanWindow* windowOf(const savedname::Mode& mode)
{
    const QString code = QLatin1String(mode.code);
    if (code == QLatin1String("E1"))
        return Form6;
    if (code == QLatin1String("D1"))
        return Form5;
    if (code == QLatin1String("E2"))
        return Form16;
    return Form17;
}

void savedGame(const QString& name, PlanWindow* into)
{
    // The window whose "Laden" asked gets the game in its own mode, even if the mode in the
    // options changed meanwhile; without one, the window of the current mode.
    const savedname::Mode* mode = into ? nullptr : savedname::byName(Optionen.Spielart());
    for (const char* code : {"E1", "D1", "E2", "D2"}) {
        const savedname::Mode* own = savedname::byCode(QLatin1String(code));
        if (into && windowOf(*own) == into)
            mode = own;
    }
    if (!mode)
        return;
    if (QLatin1String(mode->code) == QLatin1String("E1"))
        singles(name, *mode);
    else if (name.isEmpty() && windowOf(*mode))
        windowOf(*mode)->reloadNothing(); // nothing chosen: the window ranks what it shows
    else
        game(windowOf(*mode), name, *mode);
}

} // namespace reload
