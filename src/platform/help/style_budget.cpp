// Style sheets, counted for the budget of the pages that use them (page_budget.h).
#include "page_budget.h"

#include <algorithm>
#include <vector>

namespace platform::helpfile {
namespace {

// The style sheet with each comment a space, as the style sheet reader sees it.
QString withoutComments(QStringView css)
{
    QString text;
    text.reserve(css.size());
    for (qsizetype i = 0; i < css.size(); ++i) {
        const QChar c = css[i];
        if (c == u'/' && i + 1 < css.size() && css[i + 1] == u'*') {
            const qsizetype end = css.indexOf(u"*/", i + 2);
            i = end < 0 ? css.size() : end + 1;
            text += u' ';
            continue;
        }
        text += c;
        if (c == u'"' || c == u'\'') { // a string, whole
            for (++i; i < css.size() && css[i] != c && css[i] != u'\n'; ++i) {
                text += css[i];
                if (css[i] == u'\\' && i + 1 < css.size())
                    text += css[++i];
            }
            if (i < css.size())
                text += css[i];
        }
    }
    return text;
}

// Reads a style sheet as far as its rules, selectors, declarations and the names it
// gives go. Strings and brackets are stepped over whole.
class StyleSurvey {
public:
    explicit StyleSurvey(QStringView css) : text(withoutComments(css)), s(text) {}

    StyleShape run()
    {
        std::vector<bool> inRules{true}; // per open block: rules (true) or declarations
        qsizetype from = 0;              // where the current prelude or declaration begins
        while (skipToSpecial()) {
            const QChar c = s[pos];
            const QStringView part = s.mid(from, pos - from).trimmed();
            ++pos;
            if (c == u'{') {
                const bool atRule = part.startsWith(u'@');
                if (!atRule)
                    selectors(part);
                inRules.push_back(atRule && isGroup(part));
            } else if (c == u'}') {
                if (!inRules.back())
                    declaration(part);
                if (inRules.size() > 1)
                    inRules.pop_back();
            } else if (inRules.back()) { // ';'
                if (part.startsWith(u"@import", Qt::CaseInsensitive))
                    import(part.mid(7));
            } else {
                declaration(part);
            }
            from = pos;
        }
        return shape;
    }

private:
    // To the next "{", "}" or ";" outside strings and brackets; false at the end.
    bool skipToSpecial()
    {
        int nesting = 0;
        while (pos < s.size()) {
            const QChar c = s[pos];
            if (c == u'"' || c == u'\'') {
                skipString();
            } else if (c == u'(' || c == u'[') {
                ++nesting;
                ++pos;
            } else if (c == u')' || c == u']') {
                nesting = std::max(0, nesting - 1);
                ++pos;
            } else if (nesting == 0 && (c == u'{' || c == u'}' || c == u';')) {
                return true;
            } else {
                ++pos;
            }
        }
        return false;
    }

    void skipString()
    {
        const QChar quote = s[pos++];
        while (pos < s.size() && s[pos] != quote && s[pos] != u'\n')
            pos += s[pos] == u'\\' ? 2 : 1;
        ++pos;
    }

    // "@media" and its kind hold rules; "@page" and "@font-face" hold declarations.
    static bool isGroup(QStringView atRule)
    {
        return !atRule.startsWith(u"@page", Qt::CaseInsensitive) &&
               !atRule.startsWith(u"@font-face", Qt::CaseInsensitive);
    }

    // Every selector of a rule, each with what makes Qt search when it matches one.
    void selectors(QStringView list)
    {
        int nesting = 0;
        bool spaceBefore = false, any = false;
        ++shape.selectors;
        for (const QChar c : list) {
            if (c == u'(' || c == u'[') {
                shape.attributes += c == u'[';
                ++nesting;
            } else if (c == u')' || c == u']') {
                nesting = std::max(0, nesting - 1);
            } else if (nesting > 0) {
                continue;
            } else if (c == u',') {
                ++shape.selectors;
                any = false;
            } else if (c.isSpace()) {
                spaceBefore = any;
                continue;
            } else {
                shape.combinators += spaceBefore || c == u'>';
                shape.adjacent += c == u'+';
                shape.siblings += c == u'~';
                any = true;
            }
            spaceBefore = false;
        }
    }

    void declaration(QStringView text)
    {
        if (text.isEmpty())
            return;
        ++shape.declarations;
        for (qsizetype at = text.indexOf(u"url(", 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(u"url(", at + 4, Qt::CaseInsensitive))
            shape.pictures << urlAt(text.mid(at + 4));
    }

    void import(QStringView rest)
    {
        rest = rest.trimmed();
        if (rest.startsWith(u"url(", Qt::CaseInsensitive))
            shape.imports << urlAt(rest.mid(4));
        else if (rest.startsWith(u'"') || rest.startsWith(u'\''))
            shape.imports << unquoted(rest);
    }

    // The name in "url(" name ")", quoted or not.
    static QString urlAt(QStringView rest)
    {
        rest = rest.trimmed();
        if (rest.startsWith(u'"') || rest.startsWith(u'\''))
            return unquoted(rest);
        const qsizetype end = rest.indexOf(u')');
        return rest.left(end < 0 ? rest.size() : end).trimmed().toString();
    }

    static QString unquoted(QStringView quoted)
    {
        const qsizetype end = quoted.indexOf(quoted[0], 1);
        return quoted.mid(1, end < 0 ? quoted.size() - 1 : end - 1).toString();
    }

    const QString text;
    QStringView s;
    qsizetype pos = 0;
    StyleShape shape;
};

} // namespace

StyleShape surveyStyle(QStringView css)
{
    return StyleSurvey(css).run();
}

qint64 styleWork(const PageShape& page, const StyleShape& style)
{
    const double children = page.mostChildren;
    const double perElement = double(style.selectors) + double(style.combinators) * page.depth +
                              double(style.adjacent) * children + double(style.siblings) * children * children +
                              double(style.attributes) * page.mostAttributes + double(style.declarations);
    return qint64(std::min(perElement * double(page.ancestry), double(qint64(1) << 60)));
}

} // namespace platform::helpfile
