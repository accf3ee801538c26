#include "dateiwahl.h"

TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* parent)
    : TForm(QStringLiteral("Form9"), QStringLiteral("Datei wählen"), parent),
      FileListBox1(new TFileListBox(this))
{
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
}

TForm12* Form12 = nullptr;

TForm12::TForm12(QWidget* parent)
    : TForm(QStringLiteral("Form12"), QStringLiteral("Datei wählen"), parent),
      FileListBox1(new TFileListBox(this))
{
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
}
