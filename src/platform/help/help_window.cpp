#include "help_window.h"

#include "chm_archive.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::helpfile {
namespace {

const QString scheme = QStringLiteral("hilfe");

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // Links are followed here, so none can leave the help file.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::follow);
}

void HelpBrowser::setArchive(std::shared_ptr<const ChmArchive> file)
{
    archive = std::move(file);
}

QUrl HelpBrowser::pageUrl(const QString& path)
{
    QUrl url;
    url.setScheme(scheme);
    url.setPath(path);
    return url;
}

std::optional<QUrl> HelpBrowser::inFile(const QUrl& address) const
{
    const QUrl url = address.isRelative() ? source().resolved(address) : address;
    if (!archive || url.scheme() != scheme || !archive->contains(url.path()))
        return std::nullopt;
    return url;
}

QVariant HelpBrowser::loadResource(int, const QUrl& name)
{
    const auto url = inFile(name);
    const auto bytes = url ? archive->read(url->path()) : std::nullopt;
    return bytes ? QVariant(*bytes) : QVariant();
}

void HelpBrowser::follow(const QUrl& link)
{
    if (const auto url = inFile(link))
        setSource(*url);
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HilfeFenster"));
    setWindowTitle(QStringLiteral("Hilfe"));
    resize(820, 640);

    const auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    back = button("Zurueck", QStringLiteral("Zurück"));
    forward = button("Vorwaerts", QStringLiteral("Vorwärts"));
    contents = button("Inhalt", QStringLiteral("Inhalt"));
    page = new HelpBrowser(this);
    page->setObjectName(QStringLiteral("Seite"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addWidget(contents);
    bar->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(bar);
    column->addWidget(page, 1);

    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, page, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, page, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this, [this] { page->setSource(HelpBrowser::pageUrl(contentsPage)); });
    connect(page, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(page, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(page, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = page->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Hilfe") : QStringLiteral("Hilfe – ") + title);
    });
}

void HelpWindow::showPage(std::shared_ptr<const ChmArchive> archive, const QString& path)
{
    contentsPage = archive->contentsPage();
    page->setArchive(std::move(archive));
    page->setSource(HelpBrowser::pageUrl(path));
}

QString HelpWindow::currentPage() const
{
    return page->source().path();
}

} // namespace platform::helpfile
