#pragma once
// The drive box and folder list of the backup window. This platform has no drive
// letters: the drive box offers the roots of the mounted volumes.
#include "platform/forms/list_box.h"

#include <QComboBox>

// The folders on the way from the root down to the current folder, then its sub-folders.
// A click, or a key that moves to another entry, reports that folder; a double click opens it.
class TDirectoryListBox : public TListBox {
    Q_OBJECT
public:
    explicit TDirectoryListBox(QWidget* parent = nullptr);
    // The current folder, without a trailing "/" (except the root).
    QString directory() const { return current; }
    void setDirectory(const QString& folder);
    // The folder of the current entry (the one clicked or moved to).
    QString clickedDirectory() const;
    // Lists the current folder again.
    void Update();

signals:
    void directoryChanged(const QString& folder);
    void folderClicked(const QString& folder);
    void folderDoubleClicked(const QString& folder);

private:
    QString current;
};

class TDriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TDriveComboBox(QWidget* parent = nullptr);
    // The root of the chosen volume.
    QString drive() const { return currentText(); }
    // Chooses the volume that holds `folder`, without reporting a change.
    void showVolumeOf(const QString& folder);

signals:
    // A drive chosen by the user.
    void driveChanged(const QString& root);
};
