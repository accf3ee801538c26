#include "einstellungen.h"

#include "platform/errors.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "platform/german.h"
#include "platform/forms/tool_icons.h"

TForm10* Form10 = nullptr;

namespace einstellungen {

TDatumEdit::TDatumEdit(QWidget* parent) : QLineEdit(parent)
{
    QAction* kalender = addAction(platform::toolIcon(style(), QStyle::SP_FileDialogDetailedView, 16), TrailingPosition);
    kalender->setToolTip(QStringLiteral("Kalender"));
    connect(kalender, &QAction::triggered, this, platform::guarded([this] { kalenderZeigen(); }));
}

void TDatumEdit::keyPressEvent(QKeyEvent* event)
{
    // The keys of a date field with a calendar.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Down && modifiers == Qt::AltModifier) ||
        (event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier)) {
        platform::guardHandler([this] { kalenderZeigen(); });
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TDatumEdit::kalenderZeigen()
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto* calendar = new QCalendarWidget(menu);
    const QDate shown = german::parseDate(text());
    if (shown.isValid())
        calendar->setSelectedDate(shown);
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(calendar);
    menu->addAction(action);
    // A click on a day, or Return on the day the arrows moved to.
    const auto nehmen = [this, menu](const QDate& date) {
        platform::guardHandler([&] {
            setText(german::formatDate(date));
            menu->close();
        });
    };
    connect(calendar, &QCalendarWidget::clicked, this, nehmen);
    connect(calendar, &QCalendarWidget::activated, this, nehmen);
    calendar->setFocus(); // the arrows move its day from the start
    menu->popup(mapToGlobal(QPoint(0, height())));
}

TSpinKnopf::TSpinKnopf(QWidget* parent) : QWidget(parent), oben(new QToolButton(this)), unten(new QToolButton(this))
{
    oben->setArrowType(Qt::UpArrow);
    unten->setArrowType(Qt::DownArrow);
    oben->setAccessibleName(QStringLiteral("Titel nach oben"));
    unten->setAccessibleName(QStringLiteral("Titel nach unten"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(oben);
    layout->addWidget(unten);
    connect(oben, &QToolButton::clicked, this, &TSpinKnopf::TopClick);
    connect(unten, &QToolButton::clicked, this, &TSpinKnopf::BottomClick);
}

} // namespace einstellungen

namespace {

template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QToolButton* knopf(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* b = named(new QToolButton(parent), name);
    b->setText(text);
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    return b;
}

} // namespace

TForm10::TForm10(QWidget* parent)
    : TForm(QStringLiteral("Form10"), QStringLiteral("Einstellungen"), parent)
{
    buildPages();
    Button1 = named(new QPushButton(QStringLiteral("Speichern"), this), "Button1");
    Button2 = named(new QPushButton(QStringLiteral("Beenden"), this), "Button2");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);
    bottom->addStretch(1);
    layout->addLayout(bottom);
    resize(560, 400);
    PageControl1->setCurrentWidget(TabSheet2);
    connectHandlers();
}

void TForm10::buildPages()
{
    PageControl1 = named(new QTabWidget(this), "PageControl1");
    TabSheet1 = named(new QWidget, "TabSheet1");
    TabSheet2 = named(new QWidget, "TabSheet2");
    PageControl1->addTab(TabSheet1, QStringLiteral("Turnierdaten"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Anzeige von Namen"));

    auto* grid = new QGridLayout(TabSheet1);
    int row = 0;
    auto line = [&](const char* caption, QLineEdit* edit, std::initializer_list<QToolButton*> buttons) {
        auto* label = new QLabel(QString::fromUtf8(caption), TabSheet1);
        nameByLabel(label, edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        int col = 2;
        for (QToolButton* b : buttons)
            grid->addWidget(b, row, col++);
        ++row;
    };
    Edit1 = named(new QLineEdit(TabSheet1), "Edit1");
    DateEdit1 = named(new einstellungen::TDatumEdit(TabSheet1), "DateEdit1");
    Edit2 = named(new QLineEdit(TabSheet1), "Edit2");
    Edit3 = named(new QLineEdit(TabSheet1), "Edit3");
    Edit4 = named(new QLineEdit(TabSheet1), "Edit4");
    Edit5 = named(new QLineEdit(TabSheet1), "Edit5");
    Edit6 = named(new QLineEdit(TabSheet1), "Edit6");
    Edit7 = named(new QLineEdit(TabSheet1), "Edit7");
    const QString farbe = QStringLiteral("Farbe wählen");
    SpeedButton1 = knopf(TabSheet1, "SpeedButton1", QStringLiteral("…"), farbe);
    SpeedButton2 = knopf(TabSheet1, "SpeedButton2", QStringLiteral("…"), farbe);
    SpeedButton4 = knopf(TabSheet1, "SpeedButton4", QStringLiteral("…"), farbe);
    SpeedButton3 = knopf(TabSheet1, "SpeedButton3", QStringLiteral("…"), farbe);
    SpeedButton5 = knopf(TabSheet1, "SpeedButton5", QStringLiteral("…"), QStringLiteral("Startklang wählen"));
    SpeedButton6 = knopf(TabSheet1, "SpeedButton6", QStringLiteral("✕"), QStringLiteral("Startklang entfernen"));
    SpeedButton7 = knopf(TabSheet1, "SpeedButton7", QStringLiteral("▶"), QStringLiteral("Startklang testen"));
    SpeedButton8 = knopf(TabSheet1, "SpeedButton8", QStringLiteral("…"), QStringLiteral("Endeklang wählen"));
    SpeedButton9 = knopf(TabSheet1, "SpeedButton9", QStringLiteral("✕"), QStringLiteral("Endeklang entfernen"));
    SpeedButton10 = knopf(TabSheet1, "SpeedButton10", QStringLiteral("▶"), QStringLiteral("Endeklang testen"));
    for (QLineEdit* colour : {Edit2, Edit3, Edit4, Edit5})
        colour->setReadOnly(true);

    line("Turniernamen ", Edit1, {});
    line("Datum", DateEdit1, {});
    line("Sperrfarbe", Edit2, {SpeedButton1});
    line("Hintergrundfarbe", Edit3, {SpeedButton2});
    line("Farbe Gruppe 1", Edit4, {SpeedButton4});
    line("Farbe Gruppe 2", Edit5, {SpeedButton3});
    line("Spielen Starten", Edit6, {SpeedButton5, SpeedButton6, SpeedButton7});
    line("Spielen Ende", Edit7, {SpeedButton8, SpeedButton9, SpeedButton10});
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    RxSpinButton1 = named(new einstellungen::TSpinKnopf(TabSheet1), "RxSpinButton1");
    RxSpinButton1->setToolTip(QStringLiteral("Position des Turniertitels"));
    grid->addWidget(RxSpinButton1, 0, 5, 2, 1, Qt::AlignRight | Qt::AlignTop);

    auto* names = new QVBoxLayout(TabSheet2);
    RadioButton1 = named(new QRadioButton(QStringLiteral("Nur Vornamen anzeigen."), TabSheet2), "RadioButton1");
    RadioButton2 = named(new QRadioButton(QStringLiteral("Nur Nachnamen azeigen"), TabSheet2), "RadioButton2");
    RadioButton3 = named(new QRadioButton(QStringLiteral("Vornamen und Nachnamen anzeigen"), TabSheet2),
                         "RadioButton3");
    for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3})
        names->addWidget(radio);
    names->addStretch(1);
}

void TForm10::connectHandlers()
{
    auto on = [this](QAbstractButton* button, void (TForm10::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, platform::guarded([this, handler] { (this->*handler)(); }));
    };
    on(Button1, &TForm10::Button1Click);
    on(Button2, &TForm10::Button2Click);
    on(SpeedButton1, &TForm10::SpeedButton1Click);
    on(SpeedButton2, &TForm10::SpeedButton2Click);
    on(SpeedButton3, &TForm10::SpeedButton3Click);
    on(SpeedButton4, &TForm10::SpeedButton4Click);
    on(SpeedButton5, &TForm10::SpeedButton5Click);
    on(SpeedButton6, &TForm10::SpeedButton6Click);
    on(SpeedButton7, &TForm10::SpeedButton7Click);
    on(SpeedButton8, &TForm10::SpeedButton8Click);
    on(SpeedButton9, &TForm10::SpeedButton9Click);
    on(SpeedButton10, &TForm10::SpeedButton10Click);
    connect(RxSpinButton1, &einstellungen::TSpinKnopf::TopClick, this,
            platform::guarded([this] { RxSpinButton1TopClick(); }));
    connect(RxSpinButton1, &einstellungen::TSpinKnopf::BottomClick, this,
            platform::guarded([this] { RxSpinButton1BottomClick(); }));
}
