#include "form.h"

#include "services.h"

#include <QLabel>

TForm::TForm(const QString& instanceName, const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(instanceName);
    setWindowTitle(caption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

int TForm::ShowModal()
{
    setModal(true);
    return platform::windows().execModal(this);
}

void TForm::Show()
{
    setModal(false);
    show();
    raise();
}

void TForm::Close()
{
    close();
}

void TForm::placeCentred(int offset)
{
    const QRect s = platform::screen().screen();
    move((s.width() - width()) / 2, (s.height() - height()) / 2 + offset);
}

void TForm::fillWorkArea()
{
    setGeometry(platform::screen().workArea());
}

void nameByLabel(QLabel* label, QWidget* edit)
{
    label->setBuddy(edit);
    edit->setAccessibleName(label->text().remove(QLatin1Char('&')).trimmed());
}
