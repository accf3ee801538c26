#include "folder_controls.h"

#include "platform/modal/modality.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : TListBox(parent)
{
    connect(this, &TListBox::chosen, this, [this] { emit folderClicked(clickedDirectory()); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The list is rebuilt after the item's own signal has run its course; the double
        // click is judged as it was made, in a window that took it or not.
        const QString folder = item->data(Qt::UserRole).toString();
        platform::pressLater(this, [this, folder] {
            setDirectory(folder);
            emit folderDoubleClicked(folder);
        });
    });
}

void TDirectoryListBox::setDirectory(const QString& folder)
{
    QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!QFileInfo(clean).isDir())
        return;
    const bool changed = clean != current;
    current = clean;
    Update();
    if (changed)
        emit directoryChanged(current);
}

QString TDirectoryListBox::clickedDirectory() const
{
    const QListWidgetItem* item = currentItem();
    return item ? item->data(Qt::UserRole).toString() : current;
}

void TDirectoryListBox::Update()
{
    clear();
    if (current.isEmpty())
        return;
    // The way down from the root, each level indented a little more.
    QStringList chain;
    for (QDir dir(current);; ) {
        chain.prepend(dir.absolutePath());
        if (!dir.cdUp())
            break;
    }
    int depth = 0;
    auto add = [this](const QString& path, const QString& label, int indent) {
        auto* item = new QListWidgetItem(QString(indent * 2, QLatin1Char(' ')) + label, this);
        item->setData(Qt::UserRole, path);
    };
    for (const QString& path : chain) {
        const QString name = QFileInfo(path).fileName();
        add(path, name.isEmpty() ? path : name, depth++);
    }
    setCurrentRow(count() - 1);
    const QDir here(current);
    for (const QString& sub : here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        add(here.absoluteFilePath(sub), sub, depth);
}

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent)
{
    QStringList roots{QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    roots.sort();
    addItems(roots);
    connect(this, &QComboBox::activated, this, [this](int) { emit driveChanged(currentText()); });
}

void TDriveComboBox::showVolumeOf(const QString& folder)
{
    const QString root = QStorageInfo(folder).rootPath();
    const int index = findText(root);
    const QSignalBlocker block(this);
    if (index >= 0)
        setCurrentIndex(index);
}
