#include "plan_clock.h"

#include "controls.h"
#include "data/shared_data.h"
#include "platform/services.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace {

bool isPlanMode(const QString& mode)
{
    return mode == QLatin1String("Doppelspiel") || mode == QLatin1String("Einzelspiel")
           || mode == QLatin1String("Splittspiel") || mode == QLatin1String("Doppelsplittspiel");
}

} // namespace

PlanClock::PlanClock(const matchclock::Variant& variant, const Controls& controls, std::function<int()> matches,
                     QObject* parent)
    : QObject(parent), variant(variant), c(controls), matches(std::move(matches))
{
    c.timer->setInterval(1000);
    c.display->setText(variant.designedCaption);
    c.display->setAutoFillBackground(true);
    setColour(matchclock::Neutral);
}

QString PlanClock::startSound()
{
    const QString path = DatenVerzeichnis + QStringLiteral("Wav-Dateien/") + Optionen.StartWav().text();
    return QFileInfo(path).isFile() ? path : QString();
}

bool PlanClock::playStartSound()
{
    const QString path = startSound();
    if (path.isEmpty())
        return false;
    platform::sound().play(path); // a machine without audio plays nothing and goes on
    return true;
}

void PlanClock::setColour(TColor colour)
{
    shownColour = colour;
    c.display->setBackColour(colors::toQColor(colour));
}

void PlanClock::showTotal(int v)
{
    const matchclock::Total t =
        matchclock::total(matchclock::totalMinutes(variant, matches(), v), variant.zeroHoursPrefix);
    c.total->setText(t.value);
    c.unit->setText(t.unit);
}

void PlanClock::minutesChanged()
{
    const int v = c.minutes->value();
    matchclock::prepare(v);
    if (variant.minutesEnableStart)
        c.start->setEnabled(v >= 1);
    if (variant.minutesTurnLime)
        setColour(matchclock::Lime);
    showMinutes(v);
    showTotal(v);
    Optionen.Spieldauer() = v;
}

void PlanClock::showMinutes(int v)
{
    const QString mode = Optionen.Spielart();
    const bool shown = variant.displayForOwnModeOnly ? mode == variant.mode : isPlanMode(mode);
    if (v >= 1 && shown) {
        c.display->setText(matchclock::display(v, 0));
        c.display->repaint();
    }
}

void PlanClock::start()
{
    const int v = c.minutes->value();
    if (v <= 0)
        return;
    if (playStartSound())
        UhrGestartet = 1;
    if (UhrGestartet != 1)
        return;
    // A countdown that ran out, or none prepared yet (a window shown by a reload first, the
    // split windows after a reset), starts from the minutes box.
    if (matchclock::remainingSeconds() == 0) {
        matchclock::prepare(v);
        showMinutes(v);
    }
    if (running && running != this)
        running->c.timer->stop();
    running = this;
    if (variant.showAtStart)
        c.display->setText(matchclock::display(UhrMinuten, UhrSekunden));
    c.timer->start();
    setColour(matchclock::Lime);
}

void PlanClock::tick()
{
    // The counters are shared by every plan window: only the clock of the current mode counts.
    const bool ownMode = Optionen.Spielart() == variant.mode;
    const matchclock::Tick t = matchclock::tick(ownMode);
    if (ownMode)
        c.display->setText(t.text);
    setColour(t.colour);
    if (t.ended) {
        c.timer->stop();
        if (running == this)
            running = nullptr;
        playStartSound();
    }
}

void PlanClock::soundTest()
{
    playStartSound();
}

void PlanClock::reset()
{
    if (running)
        running->c.timer->stop(); // the shared state goes back to zero for every window
    running = nullptr;
    UhrMinuten = 0;
    UhrSekunden = 0;
    c.display->setText(QStringLiteral("00 : 00"));
    if (variant.resetSetsOneMinute) {
        if (c.minutes->value() == 1)
            minutesChanged();
        else
            c.minutes->setValue(1);
    }
    c.timer->stop();
    setColour(matchclock::Neutral);
}
