#include "reload.h"

#include "data/shared_data.h"
#include "grid/filtergrid.h"
#include "plans/common/controls.h"
#include "plans/common/saved_names.h"
#include "plans/roundrobin/doppelplan.h"
#include "plans/roundrobin/einzelplan.h"
#include "plans/split/split_names.h"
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

QString planDate(const QString& name, int from)
{
    return name.mid(from - 1, 10).replace(QLatin1Char('_'), QLatin1Char('.'));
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

void singles(const QString& name)
{
    if (!Form6 || name.size() < 7)
        return;
    if (name.at(6) == QLatin1Char('1')) {
        const int n = savednames::countFromStandings(name);
        const QString standings = DatenVerzeichnis + name;
        const QString cross = DatenVerzeichnis + savednames::crossFromStandings(name);
        checkReadable(standings);
        checkReadable(cross);
        Form6->spielLaden(n, standings, cross);
    } else if (name.at(6) == QLatin1Char('2')) {
        // A naming no saver writes: the table digit at character 9; loaded as it is.
        loadBoth(Form6, DatenVerzeichnis + name.left(8) + QLatin1Char('1') + name.mid(9, 15) + QStringLiteral(".Tab"),
                 DatenVerzeichnis + name.left(8) + QLatin1Char('2') + name.mid(9, 15) + QStringLiteral(".Tub"));
        Form6->chooserDone();
        Form6->ListBox1->clear();
        fitBoth(Form6);
    }
}

void doubles(const QString& name)
{
    if (!Form5)
        return;
    loadBoth(Form5, DatenVerzeichnis + name, DatenVerzeichnis + savednames::crossFromStandings(name));
    Form5->chooserDone();
    Form5->ListBox1->clear();
    Form5->RzPanel1->setCaption(QStringLiteral("Turnierplan vom ") + planDate(name, 13) + QStringLiteral(" für: ")
                                + Optionen.Turniertitel().text());
    fitBoth(Form5);
}

void splitGame(SplitPlanWindow* plan, const QString& name)
{
    if (!plan || name.isEmpty())
        return;
    const int n = split::sizeFromStandings(name);
    const QString standings = DatenVerzeichnis + name;
    const QString cross = DatenVerzeichnis + split::crossFromStandings(name);
    checkReadable(standings);
    checkReadable(cross);
    plan->spielLaden(n, standings, cross, planDate(name, 14));
}

} // namespace

void savedGame(const QString& name)
{
    const QString mode = Optionen.Spielart();
    if (mode == QLatin1String("Einzelspiel"))
        singles(name);
    else if (mode == QLatin1String("Doppelspiel"))
        doubles(name);
    else if (mode == QLatin1String("Splittspiel"))
        splitGame(Form16, name);
    else if (mode == QLatin1String("Doppelsplittspiel"))
        splitGame(Form17, name);
}

} // namespace reload
