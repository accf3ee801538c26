#include "reload.h"

#include "data/shared_data.h"
#include "grid/filtergrid.h"
#include "plans/common/controls.h"
#include "plans/common/saved_names.h"
#include "plans/roundrobin/doppelplan.h"
#include "plans/roundrobin/einzelplan.h"
#include "plans/split/splitplan.h"
#include "platform/errors.h"

#include <QFileInfo>
#include <QListWidget>

namespace reload {

void checkReadable(const QString& path)
{
    FilterGridCore probe;
    probe.SetFileName(path);
    bool read = false;
    try {
        read = QFileInfo(path).isFile() && probe.LoadFromFile(false, false, -1, 0);
    } catch (const EInOutError&) {
        read = false;
    }
    if (!read)
        throw EInOutError(QStringLiteral("Die Datei %1 konnte nicht gelesen werden.").arg(path));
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
    load(plan->FilterGrid1, standings);
    load(plan->FilterGrid2, cross);
}

void fitBoth(PlanWindow* plan)
{
    plan->FilterGrid1->ColSetMaxWidths(true, false, true);
    plan->FilterGrid2->ColSetMaxWidths(true, false, true);
}

// The chosen game goes into the plan window of its mode with its own entrant count.
void game(PlanWindow* plan, const QString& name)
{
    if (!plan)
        return;
    const int n = savednames::countFromStandings(name);
    const QString standings = DatenVerzeichnis + name;
    const QString cross = DatenVerzeichnis + savednames::crossFromStandings(name);
    checkReadable(standings);
    checkReadable(cross);
    plan->spielLaden(n, standings, cross);
}

void singles(const QString& name)
{
    if (!Form6 || name.size() < 7)
        return;
    if (name.at(6) == QLatin1Char('1')) {
        game(Form6, name);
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

void savedGame(const QString& name, PlanWindow* into)
{
    // A window that stays open beside the main window keeps its game even if the mode changed.
    if (into && into != Form6) {
        game(into, name);
        return;
    }
    const QString mode = Optionen.Spielart();
    if (mode == QLatin1String("Einzelspiel"))
        singles(name);
    else if (mode == QLatin1String("Doppelspiel"))
        game(Form5, name);
    else if (mode == QLatin1String("Splittspiel"))
        game(Form16, name);
    else if (mode == QLatin1String("Doppelsplittspiel"))
        game(Form17, name);
}

} // namespace reload
