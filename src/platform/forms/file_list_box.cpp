#include "platform/forms/file_list_box.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

TFileListBox::TFileListBox(QWidget* parent) : TListBox(parent)
{
    folder = QDir::currentPath() + QLatin1Char('/');
}

void TFileListBox::setMask(const QString& mask)
{
    const qsizetype slash = mask.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) {
        folder = mask.left(slash + 1);
        maskText = mask.mid(slash + 1);
    } else {
        maskText = mask;
    }
    Update();
}

void TFileListBox::setDirectory(const QString& path)
{
    folder = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    Update();
}

void TFileListBox::Update()
{
    clear();
    addItems(matching(folder, maskText));
}

QString TFileListBox::fileName() const
{
    const QListWidgetItem* item = currentItem();
    return item ? folder + item->text() : QString();
}

QStringList TFileListBox::matching(const QString& path, const QString& pattern)
{
    QDir dir(path);
    QStringList names;
    const QStringList patterns = pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase)) {
        for (const QString& p : patterns) {
            // "*.*" names every file, with or without a dot, as on the original platform.
            const QString wildcard = p == QLatin1String("*.*") ? QStringLiteral("*") : p;
            const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(
                                            wildcard, QRegularExpression::UnanchoredWildcardConversion),
                                        QRegularExpression::CaseInsensitiveOption);
            const QRegularExpression anchored(QRegularExpression::anchoredPattern(re.pattern()),
                                              QRegularExpression::CaseInsensitiveOption);
            if (anchored.match(info.fileName()).hasMatch()) {
                names << info.fileName();
                break;
            }
        }
    }
    return names;
}
