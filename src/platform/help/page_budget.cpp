#include "page_budget.h"

#include <algorithm>
#include <vector>

namespace platform::helpfile {
namespace {

// The elements whose place in the tree Qt's HTML reader decides by rules of its own.
enum class Kind { Other, P, Li, Td, Th, Tr, Table, Section, Caption, Dd, Dt, Dl, Body, Head, List, Style, Link, Img, Void };

struct Element {
    QString tag;
    Kind kind = Kind::Other;
    bool block = false;  // a block of Qt's reader (where a new paragraph ends a paragraph)
    bool hidden = false; // inside the head, a style sheet, …: read, never shown
    int children = 0;
    int table = -1;      // a table: its counts
    int items = 0;       // a list: its items so far
};

struct Tag {
    const char* name;
    Kind kind;
    bool block, hidden;
};

// Qt's own table of the elements it knows, as far as it matters here.
constexpr Tag known[] = {
    {"blockquote", Kind::Other, true, false}, {"body", Kind::Body, true, false},
    {"br", Kind::Void, false, false},         {"caption", Kind::Caption, true, false},
    {"center", Kind::Other, true, false},     {"dd", Kind::Dd, true, false},
    {"div", Kind::Other, true, false},        {"dl", Kind::Dl, true, false},
    {"dt", Kind::Dt, true, false},            {"h1", Kind::Other, true, false},
    {"h2", Kind::Other, true, false},         {"h3", Kind::Other, true, false},
    {"h4", Kind::Other, true, false},         {"h5", Kind::Other, true, false},
    {"h6", Kind::Other, true, false},         {"head", Kind::Head, false, true},
    {"hr", Kind::Void, true, false},          {"img", Kind::Img, false, false},
    {"li", Kind::Li, true, false},            {"link", Kind::Link, false, true},
    {"meta", Kind::Void, false, true},        {"ol", Kind::List, true, false},
    {"p", Kind::P, true, false},              {"pre", Kind::Other, true, false},
    {"qt", Kind::Body, true, false},          {"script", Kind::Other, false, true},
    {"style", Kind::Style, false, true},      {"table", Kind::Table, false, false},
    {"tbody", Kind::Section, false, false},   {"td", Kind::Td, true, false},
    {"tfoot", Kind::Section, false, false},   {"th", Kind::Th, true, false},
    {"thead", Kind::Section, false, false},   {"title", Kind::Other, false, true},
    {"tr", Kind::Tr, false, false},           {"ul", Kind::List, true, false},
};

Tag tagOf(const QString& name)
{
    for (const Tag& t : known)
        if (name == QLatin1String(t.name))
            return t;
    return {nullptr, Kind::Other, false, false};
}

// Where Qt's reader refuses an element under a parent and closes the parent instead.
bool allowedIn(Kind child, Kind parent)
{
    switch (child) {
    case Kind::Dd:
        return parent == Kind::Dt || parent == Kind::Dl;
    case Kind::Dt:
        return parent == Kind::Dl;
    case Kind::Tr:
        return parent == Kind::Table || parent == Kind::Section;
    case Kind::Td:
    case Kind::Th:
        return parent == Kind::Tr;
    case Kind::Section:
    case Kind::Caption:
        return parent == Kind::Table;
    case Kind::Body:
        return parent != Kind::Head;
    default:
        return true;
    }
}

// A table's grid as Qt builds it: a row for each row element, as many columns as its
// widest row, cells spanning rows taking their columns in the rows below.
struct Grid {
    struct Span {
        qint64 row = 0, rows = 0, columns = 0;
    };
    qint64 rows = 0, columns = 0, column = 0, counted = 0;
    int weight = 1;
    std::vector<Span> spans; // per column: the cell that took it last
};

// A whole number as Qt reads an attribute's; any other text may read as more, never less.
qint64 number(const QString& value)
{
    qint64 n = 0;
    for (QChar c : value)
        if (c.isDigit())
            n = std::min<qint64>(n * 10 + c.digitValue(), qint64(1) << 40);
    return std::max<qint64>(n, 1);
}

// Reads the page as Qt's HTML reader does (tags, words, attributes, character references,
// comments), keeping only what decides the counts.
class Survey {
public:
    explicit Survey(QStringView html) : s(html) { open.push_back({}); }

    std::optional<PageShape> run()
    {
        while (pos < s.size() && !beyond) {
            const QChar c = s[pos++];
            if (c == u'<') {
                inText = false;
                tag();
            } else {
                text(c);
            }
        }
        if (beyond)
            return std::nullopt;
        return shape;
    }

private:
    bool at(char16_t c) const { return pos < s.size() && s[pos] == c; }

    void eatSpace()
    {
        while (pos < s.size() && s[pos].isSpace() && s[pos] != QChar::ParagraphSeparator)
            ++pos;
    }

    // After "&": the character it stands for, or "&" itself, as Qt reads it. A named
    // reference beyond the few plain ones becomes a character no name or number holds.
    QChar reference()
    {
        const qsizetype start = pos;
        while (pos < s.size() && s[pos] != u';' && !s[pos].isSpace() && pos - start < 9)
            ++pos;
        if (!at(u';') || pos == start) {
            pos = start;
            return u'&';
        }
        const QStringView name = s.mid(start, pos - start);
        ++pos;
        if (name.startsWith(u'#')) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
            const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            if (ok && code < 0x10000)
                return QChar(char16_t(code));
            return QChar::ReplacementCharacter;
        }
        static const std::pair<const char*, char16_t> plain[] = {
            {"amp", u'&'}, {"AMP", u'&'}, {"lt", u'<'},    {"LT", u'<'},    {"gt", u'>'},
            {"GT", u'>'},  {"quot", u'"'}, {"QUOT", u'"'}, {"apos", u'\''}};
        for (const auto& [n, c] : plain)
            if (name == QLatin1String(n))
                return c;
        return QChar::ReplacementCharacter;
    }

    QString word()
    {
        QString w;
        if (at(u'"')) {
            ++pos;
            while (pos < s.size()) {
                const QChar c = s[pos++];
                if (c == u'"')
                    break;
                w += c == u'&' ? reference() : c;
            }
        } else if (at(u'\'')) {
            ++pos;
            while (pos < s.size()) {
                const QChar c = s[pos++];
                if (c == u'\'' && s[pos - 2] != u'\\')
                    break;
                w += c;
            }
        } else {
            while (pos < s.size()) {
                const QChar c = s[pos];
                if (c == u'>' || (c == u'/' && pos + 1 < s.size() && s[pos + 1] == u'>') || c == u'<' ||
                    c == u'=' || c.isSpace())
                    break;
                ++pos;
                w += c == u'&' ? reference() : c;
            }
        }
        return w;
    }

    QStringList attributes()
    {
        QStringList list;
        while (pos < s.size()) {
            eatSpace();
            if (at(u'>') || at(u'/'))
                break;
            const QString key = word().toLower();
            if (key.isEmpty())
                break;
            QString value = QStringLiteral("1");
            eatSpace();
            if (at(u'=')) {
                ++pos;
                eatSpace();
                value = word();
            }
            if (!value.isEmpty())
                list << key << value;
        }
        return list;
    }

    void tag()
    {
        eatSpace();
        if (at(u'!')) {
            ++pos;
            const bool comment = s.mid(pos).startsWith(u"--");
            const qsizetype end = comment ? s.indexOf(u"-->", pos + 2) : s.indexOf(u'>', pos);
            pos = end < 0 ? s.size() : end + (comment ? 3 : 1);
        } else if (at(u'/')) {
            ++pos;
            const QString name = word().toLower().trimmed();
            const qsizetype end = s.indexOf(u'>', pos);
            pos = end < 0 ? s.size() : end + 1;
            close(name);
        } else {
            const QString name = word().toLower();
            const QStringList attrs = pos < s.size() && s[pos].isSpace() ? attributes() : QStringList();
            bool closed = false;
            while (pos < s.size() && s[pos] != u'>')
                closed |= s[pos++] == u'/';
            ++pos;
            start(name, attrs, closed);
        }
    }

    void close(const QString& name)
    {
        for (qsizetype i = qsizetype(open.size()) - 1; i > 0; --i)
            if (open[size_t(i)].tag == name) {
                truncate(size_t(i));
                return;
            }
    }

    void start(const QString& name, const QStringList& attrs, bool closed)
    {
        const Tag t = tagOf(name);
        placeUnder(t.kind);
        element();
        shape.mostAttributes = std::max(shape.mostAttributes, int(attrs.size() / 2));
        if (t.block || t.kind == Kind::Void || t.kind == Kind::Table || t.kind == Kind::Tr || t.kind == Kind::Section)
            runLength = 0;
        for (qsizetype i = 0; i + 1 < attrs.size(); i += 2)
            attribute(t.kind, attrs[i], attrs[i + 1]);
        switch (t.kind) {
        case Kind::Tr:
            if (open.back().kind == Kind::Table || open.back().kind == Kind::Section)
                row();
            break;
        case Kind::Td:
        case Kind::Th:
            if (open.back().kind == Kind::Tr)
                cell(number(value(attrs, u"colspan")), number(value(attrs, u"rowspan")));
            break;
        case Kind::Li:
            item();
            break;
        default:
            break;
        }
        // An element without a name is taken for text: nothing is put under it.
        if (t.kind != Kind::Void && t.kind != Kind::Img && !closed && !name.isEmpty())
            push(name, t);
    }

    static QString value(const QStringList& attrs, QStringView key)
    {
        for (qsizetype i = 0; i + 1 < attrs.size(); i += 2)
            if (attrs[i] == key)
                return attrs[i + 1];
        return QStringLiteral("1");
    }

    void attribute(Kind kind, const QString& key, const QString& value)
    {
        const bool background = kind == Kind::Body || kind == Kind::Tr || kind == Kind::Td || kind == Kind::Th ||
                                kind == Kind::Table;
        if ((kind == Kind::Img && (key == u"src" || key == u"source")) || (background && key == u"background"))
            picture(value);
        else if (kind == Kind::Link && key == u"href")
            styleSheet(value);
        if (key == u"style")
            for (const QString& name : surveyStyle(QStringLiteral("*{") + value + u'}').pictures)
                picture(name);
    }

    void picture(const QString& name)
    {
        shape.pictures << name;
        beyond |= shape.pictures.size() > budget::pictures;
    }

    void styleSheet(const QString& name)
    {
        shape.styleSheets << name;
        beyond |= shape.styleSheets.size() + shape.styles.size() > budget::styleSheets;
    }

    // Qt's reader gives a new element its parent: a cell outside a row gets a table and a
    // row made for it; a new paragraph or list item ends the one it would be nested in; an
    // element not allowed under its parent closes it.
    void placeUnder(Kind kind)
    {
        if (kind == Kind::Td && !isOpen(Kind::Tr)) {
            made(QStringLiteral("table"), Kind::Table);
            made(QStringLiteral("tr"), Kind::Tr);
            row();
        }
        if (kind == Kind::Tr && !isOpen(Kind::Table))
            made(QStringLiteral("table"), Kind::Table);
        if (kind == Kind::P) {
            size_t i = open.size() - 1;
            while (i > 0 && !open[i].block)
                --i;
            if (i > 0 && open[i].kind == Kind::P)
                truncate(i + 1);
        }
        if ((kind == Kind::P || kind == Kind::Li) && open.size() > 1 && open.back().kind == kind)
            truncate(open.size() - 1);
        while (open.size() > 1 && !allowedIn(kind, open.back().kind))
            truncate(open.size() - 1);
    }

    bool isOpen(Kind kind) const
    {
        return std::any_of(open.begin() + 1, open.end(), [kind](const Element& e) { return e.kind == kind; });
    }

    void made(const QString& name, Kind kind)
    {
        element();
        push(name, {nullptr, kind, false, false});
    }

    // A new node under the open element: an element, or a run of text.
    void child()
    {
        shape.mostChildren = std::max(shape.mostChildren, ++open.back().children);
    }

    void element()
    {
        child();
        const int depth = int(open.size());
        shape.depth = std::max(shape.depth, depth);
        shape.ancestry += depth;
        work(8);
        beyond |= depth > budget::depth;
    }

    void push(const QString& name, const Tag& t)
    {
        const Element& parent = open.back();
        Element e{name, t.kind};
        e.hidden = parent.hidden || t.hidden;
        e.block = t.block && !e.hidden;
        if (t.kind == Kind::Table) {
            e.table = int(grids.size());
            grids.push_back({});
            grids.back().weight = 1 << std::max(0, tables);
            ++tables;
            shape.tableDepth = std::max(shape.tableDepth, tables);
            beyond |= tables > budget::tableDepth;
        }
        if (t.kind == Kind::Style) {
            shape.styles << QString();
            beyond |= shape.styleSheets.size() + shape.styles.size() > budget::styleSheets;
        }
        open.push_back(std::move(e));
    }

    void truncate(size_t size)
    {
        while (open.size() > size) {
            tables -= open.back().kind == Kind::Table;
            open.pop_back();
        }
    }

    Grid* grid()
    {
        for (size_t i = open.size() - 1; i > 0; --i)
            if (open[i].kind == Kind::Table)
                return &grids[size_t(open[i].table)];
        return nullptr;
    }

    void row()
    {
        if (Grid* g = grid()) {
            ++g->rows;
            g->column = 0;
            count(*g);
        }
    }

    void cell(qint64 columns, qint64 rows)
    {
        Grid* g = grid();
        if (!g || g->rows == 0)
            return;
        const qint64 row = g->rows - 1;
        while (g->column < qint64(g->spans.size()) && g->spans[size_t(g->column)].row + g->spans[size_t(g->column)].rows > row)
            g->column += g->spans[size_t(g->column)].columns;
        const qint64 first = g->column;
        g->column += columns;
        g->columns = std::max(g->columns, g->column);
        if (!count(*g))
            return;
        g->spans.resize(std::max(g->spans.size(), size_t(g->column)));
        for (qint64 c = first; c < g->column; ++c)
            g->spans[size_t(c)] = {row, rows, columns};
    }

    // The grid's cells as they grow; false once they are beyond the bound.
    bool count(Grid& g)
    {
        const qint64 cells = g.rows * g.columns;
        shape.cells += (cells - g.counted) * g.weight;
        g.counted = cells;
        beyond |= shape.cells > budget::cells;
        return !beyond;
    }

    void item()
    {
        for (size_t i = open.size() - 1; i > 0; --i)
            if (open[i].kind == Kind::List) {
                work(8 + ++open[i].items / 16);
                return;
            }
    }

    void text(QChar c)
    {
        if (!inText) {
            inText = true;
            child();
        }
        if (open.back().kind == Kind::Style)
            shape.styles.back() += c;
        work(c == u'\n' || c == u'&' ? 8 : 1);
        runLength = c.isSpace() ? 0 : runLength + 1;
        shape.longestWord = std::max(shape.longestWord, runLength);
        beyond |= runLength > budget::word;
    }

    void work(qint64 units)
    {
        shape.work += units << std::max(0, tables - 1);
        beyond |= shape.work > budget::work;
    }

    QStringView s;
    qsizetype pos = 0;
    std::vector<Element> open; // the root first, then every open element
    std::vector<Grid> grids;
    int tables = 0; // open
    int runLength = 0;
    bool inText = false;
    bool beyond = false;
    PageShape shape;
};

} // namespace

std::optional<PageShape> surveyPage(QStringView html)
{
    return Survey(html).run();
}

} // namespace platform::helpfile
