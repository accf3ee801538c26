#include "hauptbildschirm.h"

#include "data/colour_scheme.h"
#include "data/shared_data.h"
#include "platform/errors.h"
#include "platform/forms/file_list_box.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>

TF_Hb* F_Hb = nullptr;

TF_Hb::TF_Hb(QWidget* parent)
    : TForm(QStringLiteral("F_Hb"), QStringLiteral("Hauptbildschirm verändern"), parent),
      ListBox1(new TFileListBox(this)),
      Image1(new QLabel(this))
{
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Bilder"));
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setMinimumSize(320, 240);
    Image1->setAlignment(Qt::AlignCenter);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(ListBox1);
    layout->addWidget(Image1, 1);
    ListBox1->setMask(DatenVerzeichnis + QStringLiteral("Hintergrund/*.bmp"));
    resize(640, 300);
    placeCentred(0);
    connect(ListBox1, &TListBox::chosen, this, platform::guarded([this] { ListBox1Click(); }));
}

void TF_Hb::ListBox1Click()
{
    const QString path = ListBox1->fileName();
    if (path.isEmpty())
        return;
    Image1->setPixmap(QPixmap(path).scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Farbschema.hg_bild() = QFileInfo(path).fileName();
}
