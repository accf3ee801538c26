#pragma once
// A list of the files of one folder that match a mask such as "E1_*.grp".
// A mask that carries a folder lists that folder; matching ignores case, as the
// file system the data files come from does.
#include "platform/forms/list_box.h"

#include <QStringList>

class TFileListBox : public TListBox {
    Q_OBJECT
public:
    explicit TFileListBox(QWidget* parent = nullptr);

    void setMask(const QString& mask);
    QString mask() const { return maskText; }
    QString directory() const { return folder; }
    void setDirectory(const QString& path);
    // Reads the folder again.
    void Update();
    // Full path of the selected file; empty when none is selected.
    QString fileName() const;

    // The names (without folder) in `folder` that match `pattern`, sorted.
    static QStringList matching(const QString& folder, const QString& pattern);

private:
    QString folder;
    QString maskText = QStringLiteral("*.*");
};
