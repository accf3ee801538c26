#include "adressen_drucken.h"

#include "adresse.h"
#include "adressliste.h"
#include "data/shared_data.h"
#include "platform/errors.h"
#include "platform/german.h"
#include "platform/safe_save.h"
#include "platform/services.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <tuple>

TForm14* Form14 = nullptr;

namespace druck {

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent)
{
}

void TSpinEdit::stepBy(int steps)
{
    QSpinBox::stepBy(steps); // the value changes first, which runs the change handler
    if (steps > 0)
        emit TopClick();
    else if (steps < 0)
        emit BottomClick();
}

} // namespace druck

namespace {

template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A job that could not begin (its PDF file cannot be made, the printer refuses it) is said, not
// passed over as printed.
QString druckFehler(const QPrinter& target)
{
    return target.outputFileName().isEmpty() ? QStringLiteral("Die Adressliste konnte nicht gedruckt werden.")
                                             : safesave::notSavedMessage(target.outputFileName());
}

} // namespace

TForm14::TForm14(QWidget* parent)
    : TForm(QStringLiteral("Form14"), QStringLiteral("Drucken"), parent)
{
    std::tie(printer, NicePreview1) = druckerAnlegen();

    Panel1 = named(new QFrame(this), "Panel1");
    Panel1->setFixedHeight(44);
    Label1 = named(new QLabel(QStringLiteral("Schriftgrösse"), Panel1), "Label1");
    RxSpinEdit1 = named(new druck::TSpinEdit(Panel1), "RxSpinEdit1");
    RxSpinEdit1->setRange(0, 200);
    Label2 = named(new QLabel(QStringLiteral("Schriftart"), Panel1), "Label2");
    ComboBox1 = named(new QComboBox(Panel1), "ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMaxVisibleItems(20);
    ComboBox1->setMinimumWidth(200);
    nameByLabel(Label1, RxSpinEdit1);
    nameByLabel(Label2, ComboBox1);
    Button4 = named(new QPushButton(QStringLiteral("Eine Seite"), Panel1), "Button4");
    Button1 = named(new QPushButton(QStringLiteral("Zwei Seiten"), Panel1), "Button1");
    Button2 = named(new QPushButton(QStringLiteral("Drucken"), Panel1), "Button2");
    Button3 = named(new QPushButton(QStringLiteral("Beenden"), Panel1), "Button3");
    Button6 = named(new QPushButton(QStringLiteral("Anderen Drucker wählen"), Panel1), "Button6");
    for (QPushButton* b : {Button4, Button1, Button2, Button3})
        b->setFixedSize(100, 28);
    Button6->setFixedSize(170, 28);
    int x = 8;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, RxSpinEdit1, Label2, ComboBox1}) {
        w->adjustSize();
        w->move(x, (44 - w->height()) / 2);
        x += w->width() + 6;
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(NicePreview1, 1);
    layout->addWidget(Panel1);
    standBesideOwner();
    fitFrameToWorkArea(); // when it is no longer maximised
    setWindowState(Qt::WindowMaximized);

    auto on = [this](auto* sender, auto signal, void (TForm14::*handler)()) {
        connect(sender, signal, this, platform::guarded([this, handler] { (this->*handler)(); }));
    };
    on(ComboBox1, &QComboBox::activated, &TForm14::ComboBox1Change);
    on(ComboBox1->lineEdit(), &QLineEdit::textEdited, &TForm14::ComboBox1Change);
    on(RxSpinEdit1, &QSpinBox::valueChanged, &TForm14::RxSpinEdit1Change);
    on(RxSpinEdit1, &druck::TSpinEdit::TopClick, &TForm14::RxSpinEdit1TopClick);
    on(RxSpinEdit1, &druck::TSpinEdit::BottomClick, &TForm14::RxSpinEdit1BottomClick);
    on(Button1, &QPushButton::clicked, &TForm14::Button1Click);
    on(Button2, &QPushButton::clicked, &TForm14::Button2Click);
    on(Button3, &QPushButton::clicked, &TForm14::Button3Click);
    on(Button4, &QPushButton::clicked, &TForm14::Button4Click);
    on(Button6, &QPushButton::clicked, &TForm14::Button6Click);
}

TForm14::~TForm14()
{
    delete NicePreview1; // uses the printer until it goes
    if (offenerAuftrag)
        (void)offenerAuftrag.release(); // it and its printer stay: see druckerFreimachen
    else
        delete printer;
}

// The job, and a PDF printed from it, bear the list's name; the paper is German. The preview
// draws the pages for that printer.
std::pair<QPrinter*, QPrintPreviewWidget*> TForm14::druckerAnlegen()
{
    auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    drucker->setDocName(adressliste::Titel);
    drucker->setPageSize(QPageSize(QPageSize::A4));
    drucker->setPageOrientation(QPageLayout::Portrait);
    drucker->setFullPage(true);
    auto preview = std::make_unique<QPrintPreviewWidget>(drucker.get(), this);
    preview->setObjectName(QStringLiteral("NicePreview1"));
    preview->setAutoFillBackground(true);
    QPalette p = preview->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Inactive, QPalette::Highlight).lighter(160));
    preview->setPalette(p);
    connect(preview.get(), &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* target) { seitenZeichnen(target); });
    return {drucker.release(), preview.release()};
}

// A job that ran out of memory keeps its printer busy for good: Qt's engine, left half-written,
// cannot end it (that fails again or crashes), and deleting the painter or the printer would try.
// They stay aside, never freed, and the window goes on with a new printer and preview; "Drucken"
// chooses the printer anew anyway.
void TForm14::druckerFreimachen()
{
    if (!offenerAuftrag)
        return;
    const auto [drucker, preview] = druckerAnlegen();
    (void)offenerAuftrag.release(); // before the new preview draws: that may leave a job of its own
    preview->setViewMode(NicePreview1->viewMode());
    if (NicePreview1->zoomMode() == QPrintPreviewWidget::CustomZoom)
        preview->setZoomFactor(NicePreview1->zoomFactor());
    else
        preview->setZoomMode(NicePreview1->zoomMode());
    delete layout()->replaceWidget(NicePreview1, preview);
    preview->setVisible(NicePreview1->isVisibleTo(this));
    delete NicePreview1;
    NicePreview1 = preview;
    printer = drucker;
}

// The preview and the print call this from Qt's own code, so an error is reported here: passing
// through, it would leave Qt's printer in its preview state, and "Drucken" would print nothing.
void TForm14::seitenZeichnen(QPrinter* target)
{
    platform::reportingErrors([this, target] {
        auto painter = std::make_unique<QPainter>(target);
        if (!painter->isActive())
            throw EInOutError(druckFehler(*target));
        try {
            zeichnen(*painter, target);
            // Ending the job writes the file (a PDF), which takes memory: here, where running out
            // is reported, not in the painter's destructor, which may not throw.
            painter->end();
        } catch (...) {
            offenerAuftrag = std::move(painter);
            throw;
        }
    });
}

void TForm14::zeichnen(QPainter& painter, QPrinter* target)
{
    // The page is laid out in 1/96 inch on 816 x 1056 and fitted to the paper, so the
    // narrower A4 sheet loses nothing at its right edge.
    const double scale = std::min(target->width() / double(adressliste::PageWidth),
                                  target->height() / double(adressliste::PageHeight));
    painter.scale(scale, scale);
    Tagesdatum = QDate::currentDate();
    const adressliste::Vorgaben vorgaben{Optionen.DruckSchriftart(), Optionen.DruckSchriftgroesse(), Tagesdatum};
    Seiten = adressliste::zeichnen(painter, adressliste::lesen(DatenVerzeichnis + AdressenDatei), vorgaben,
                                   [target] { target->newPage(); });
}

void TForm14::drucken_adressen()
{
    druckerFreimachen();
    RxSpinEdit1->setValue(Optionen.DruckSchriftgroesse());
    ComboBox1->setCurrentText(Optionen.DruckSchriftart());
    setWindowTitle(adressliste::Titel);
    NicePreview1->updatePreview();
    leisteAnordnen();
    Button4->setVisible(false);
}

// With h the middle of the bar: the page buttons, "Drucken" and "Beenden" side by side.
void TForm14::leisteAnordnen()
{
    const int h = Panel1->width() / 2;
    const int y = (Panel1->height() - Button1->height()) / 2;
    Button1->move(h - int(1.5 * Button1->width()) - 15, y);
    Button4->move(h - int(1.5 * Button4->width()) - 15, y);
    Button2->move(h - Button2->width() / 2 - 10, y);
    Button3->move(h + Button3->width() / 2 - 5, y);
    Button6->move(Button3->x() + Button3->width() + 20, y);
}

void TForm14::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    leisteAnordnen();
}

void TForm14::ComboBox1Change()
{
    druckerFreimachen();
    Optionen.DruckSchriftart() = ComboBox1->currentText().left(40);
    optionen_speichern();
    // Only the page is drawn anew: setting the box's text again would move the typing cursor.
    NicePreview1->updatePreview();
}

void TForm14::RxSpinEdit1Change()
{
    Optionen.DruckSchriftgroesse() = german::toInt(RxSpinEdit1->text());
    optionen_speichern();
}

void TForm14::RxSpinEdit1TopClick() { drucken_adressen(); }
void TForm14::RxSpinEdit1BottomClick() { drucken_adressen(); }

void TForm14::Button1Click()
{
    Button1->setVisible(false);
    Button4->setVisible(true);
    NicePreview1->setViewMode(QPrintPreviewWidget::FacingPagesView);
    NicePreview1->fitInView();
}

void TForm14::Button4Click()
{
    Button1->setVisible(true);
    Button4->setVisible(false);
    NicePreview1->setViewMode(QPrintPreviewWidget::SinglePageView);
    NicePreview1->setZoomFactor(1.0);
}

void TForm14::Button2Click()
{
    druckerFreimachen();
    if (platform::printing().choosePrinter(this, *printer))
        NicePreview1->print();
}

void TForm14::Button6Click()
{
    druckerFreimachen();
    if (platform::printing().choosePrinter(this, *printer))
        NicePreview1->updatePreview();
}

void TForm14::Button3Click()
{
    if (Form14 == this)
        Form14 = nullptr;
    platform::help().quit();
    Close();
}
