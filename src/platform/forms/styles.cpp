#include "platform/forms/styles.h"

#include "platform/forms/contrast.h"
#include "platform/errors.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <algorithm>

namespace platform {
namespace {

struct StyleDef {
    const char* name;
    QRgb window;    // window and button faces
    QRgb base;      // edit and list backgrounds
    QRgb text;      // text on both
    QRgb highlight; // selection
};

// "Windows" is the plain look; the others are colour themes on one widget style.
constexpr StyleDef Styles[] = {
    {"Amakrits", 0x2b2b2b, 0x3a3a3a, 0xe6e6e6, 0xd98c1f},
    {"Amethyst Kamri", 0xd9d2e9, 0xf4f0fa, 0x2a1f3d, 0x7a4fb5},
    {"Aqua Graphite", 0x3c4148, 0x4b5058, 0xf0f0f0, 0x2f9fd8},
    {"Aqua Light Slate", 0xdde5ec, 0xf6f9fb, 0x1c2a36, 0x2f9fd8},
    {"Auric", 0x2e2a24, 0x3b362e, 0xf2e6c8, 0xc9a227},
    {"Carbon", 0x1f1f1f, 0x2c2c2c, 0xdcdcdc, 0x5e81ac},
    {"Charcoal Dark Slate", 0x2f3438, 0x3a4045, 0xe8ecef, 0x6b8fa3},
    {"Cobalt XEMedia", 0x1d2b45, 0x273a5c, 0xe8eefa, 0x3d7bd9},
    {"Cyan Dusk", 0x24343a, 0x2f444b, 0xe0f4f8, 0x21a6c2},
    {"Cyan Night", 0x15232b, 0x1e3039, 0xd6f0f7, 0x1fb5d6},
    {"Emerald Light Slate", 0xdfe8e3, 0xf5faf7, 0x1d3327, 0x2e9c63},
    {"Glossy", 0x2a2d31, 0x383c41, 0xf4f4f4, 0x4a9be8},
    {"Golden Graphite", 0x34312b, 0x423e36, 0xf1e9d2, 0xd4a531},
    {"Iceberg Classico", 0xe3ecf3, 0xffffff, 0x17324a, 0x4d8fc4},
    {"Lavender Classico", 0xe6e1f0, 0xfbf9ff, 0x2e2544, 0x8a6fc2},
    {"Light", 0xf3f3f3, 0xffffff, 0x1a1a1a, 0x3b8eea},
    {"Luna", 0xece9d8, 0xffffff, 0x000000, 0x316ac5},
    {"Metropolis UI Black", 0x1a1a1a, 0x262626, 0xf0f0f0, 0x00a2e8},
    {"Metropolis UI Blue", 0x1e4e79, 0x2a5f8f, 0xf4f8fc, 0x4fc3f7},
    {"Metropolis UI Dark", 0x2d2d30, 0x3e3e42, 0xf1f1f1, 0x007acc},
    {"Metropolis UI Green", 0x1f5c3a, 0x2a7049, 0xf0faf4, 0x7bd389},
    {"Obsidian", 0x262a2e, 0x32373c, 0xe3e7ea, 0x8f6ed5},
    {"Onyx Blue", 0x202833, 0x2a3441, 0xe1e8f0, 0x3e8ed0},
    {"Ruby Graphite", 0x332b2d, 0x41373a, 0xf3e4e7, 0xc2334d},
    {"Sapphire Kamri", 0xd3dced, 0xf3f6fc, 0x14243f, 0x2d5fb8},
    {"Silver", 0xe0e0e0, 0xfafafa, 0x202020, 0x7d8fa6},
    {"Sky", 0xdcecf8, 0xf7fbfe, 0x123047, 0x3a9ad9},
    {"Slate Classico", 0xd6dbe0, 0xf4f6f8, 0x1e262e, 0x5b7490},
    {"Smokey Quartz Kamri", 0xd8d2cc, 0xf6f3f0, 0x2e2822, 0x8c7a68},
    {"Tablet Dark", 0x202020, 0x2b2b2b, 0xffffff, 0x2d89ef},
    {"Tablet Light", 0xf7f7f7, 0xffffff, 0x111111, 0x2d89ef},
    {"Turquoise Gray", 0xdfe4e4, 0xf7f9f9, 0x1f2b2b, 0x1aa39a},
    {"Windows10", 0xf0f0f0, 0xffffff, 0x000000, 0x0078d7},
    {"Windows10 Dark", 0x2b2b2b, 0x1f1f1f, 0xffffff, 0x0078d7},
};

QString active;

const StyleDef* find(const QString& name)
{
    for (const StyleDef& s : Styles)
        if (name == QLatin1String(s.name))
            return &s;
    return nullptr;
}

QPalette paletteOf(const StyleDef& s)
{
    const QColor window(s.window), base(s.base), text(s.text), highlight(s.highlight);
    QPalette p(window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, base.darker(105));
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    return p;
}

QStyle* fusion()
{
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

// A push button's face as `style` draws it with `palette`, plain, under the mouse, pressed and
// as a message box's default button: the colours down its middle, where the caption stands.
QList<QColor> buttonFaces(QStyle* style, const QPalette& palette)
{
    const QStyle::State plain = QStyle::State_Enabled | QStyle::State_Raised;
    const std::pair<QStyle::State, QStyleOptionButton::ButtonFeatures> looks[] = {
        {plain, QStyleOptionButton::None},
        {plain | QStyle::State_MouseOver, QStyleOptionButton::None},
        {QStyle::State_Enabled | QStyle::State_Sunken, QStyleOptionButton::None},
        {plain, QStyleOptionButton::DefaultButton},
    };
    QImage image(12, 28, QImage::Format_RGB32); // only its middle column is read
    QList<QColor> faces;
    for (const auto& [state, features] : looks) {
        image.fill(palette.color(QPalette::Window));
        QPainter painter(&image);
        QStyleOptionButton option;
        option.rect = image.rect();
        option.palette = palette;
        option.state = state;
        option.features = features;
        style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter);
        painter.end();
        for (int y = 6; y < image.height() - 6; ++y)
            faces << QColor(image.pixel(image.width() / 2, y));
    }
    return faces;
}

double weakest(const QColor& text, const QList<QColor>& backgrounds)
{
    double least = 21;
    for (const QColor& b : backgrounds)
        least = std::min(least, contrast::ratio(text, b));
    return least;
}

// Every text of the palette stands out from what it is drawn on by the margin: a text keeps
// the style's colour where it does and takes a shade of it otherwise; selected entries are
// black or white on a highlight shaded until one of them does. Button captions are drawn on
// the window (tool buttons) and on faces the style makes lighter or darker than the button
// colour (push buttons), so the button colour is shaded until every face reads. Disabled
// texts keep the style's greying.
void makeReadable(QPalette& p, QStyle* style)
{
    const auto set = [&p](QPalette::ColorRole role, const QColor& colour) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            p.setColor(group, role, colour);
    };
    const auto on = [&p](QPalette::ColorRole text, QPalette::ColorRole background) {
        return contrast::readableOn(p.color(text), p.color(background));
    };
    set(QPalette::WindowText, on(QPalette::WindowText, QPalette::Window));
    set(QPalette::Text, on(QPalette::Text, QPalette::Base));
    set(QPalette::Text, on(QPalette::Text, QPalette::AlternateBase));
    set(QPalette::ToolTipText, on(QPalette::ToolTipText, QPalette::ToolTipBase));
    const QColor selected = contrast::blackOrWhiteOn(p.color(QPalette::Highlight));
    set(QPalette::Highlight, contrast::readableOn(p.color(QPalette::Highlight), selected));
    set(QPalette::HighlightedText, selected);
    const QColor caption = on(QPalette::ButtonText, QPalette::Window), button = p.color(QPalette::Button);
    set(QPalette::ButtonText, caption);
    for (double bound = contrast::WithMargin;
         bound <= 21 && weakest(caption, buttonFaces(style, p)) < contrast::WithMargin; bound += 0.5)
        set(QPalette::Button, contrast::readableOn(button, caption, bound));
}

} // namespace

QStringList styleNames()
{
    QStringList names{QStringLiteral("Windows")};
    for (const StyleDef& s : Styles)
        names << QString::fromLatin1(s.name);
    return names;
}

bool styleExists(const QString& name)
{
    return name == QLatin1String("Windows") || find(name);
}

void applyStyle(const QString& name)
{
    if (!styleExists(name))
        throw EStyleNotFound(QStringLiteral("Stil '%1' nicht gefunden").arg(name));
    if (QStyle* style = fusion()) {
        const StyleDef* def = find(name);
        QPalette palette = def ? paletteOf(*def) : style->standardPalette();
        makeReadable(palette, style);
        QApplication::setStyle(style);
        QApplication::setPalette(palette);
    }
    active = name;
}

QString activeStyle()
{
    return active;
}

} // namespace platform
