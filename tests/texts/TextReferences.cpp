#include "TextReferences.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

namespace texts_test {

bool IsTextNumber(int n)
{
    // 3200 to 3299: the reports' own messages and headings; 3420 to 3439: the number boxes' messages and
    // the search's reasons for a row not evaluated; 3470 to 3489: messages of failed saves, copies and exports;
    // 3500 to 3529: the exchange file's summaries (3500 to 3515) and room for texts of our own after them.
    // 3530 to 3799: messages and captions that had been in English only (the exit question, the missing PDF
    // reader, the user information window), then messages of our own (the start-up checks, rows not evaluated).
    // 3700 to 3999: more texts of our own (the search's further reasons for a row not evaluated, a listed system
    // gone, the power supply's figures not known, ...).
    return (n >= 1000 && n <= 2401) || (n >= 2500 && n <= 2730) || (n >= 2800 && n <= 3054) || n == 3057 ||
           (n >= 3200 && n <= 3299) || (n >= 3420 && n <= 3439) || (n >= 3470 && n <= 3489) || (n >= 3500 && n <= 3999);
}

namespace {

struct Span {
    qsizetype begin = 0;
    qsizetype end = 0; // one past the last character
};

// A brace list `{ ... }`: where it closes and how many values it holds.
struct BraceList {
    qsizetype open = 0;
    qsizetype close = 0;
    int values = 0;
};

// A source file twice: `code` without comments, `bare` also without the contents of string and character
// literals. Both keep every position, so a place found in one is the same place in the other. `partner`
// gives, for every bracket of `bare`, the position of the bracket that matches it (-1 for the others).
struct Call {
    qsizetype at = 0; // where the name starts
    QString name;
    qsizetype open = 0; // the opening bracket
};

// A string of control tag keys with a value put in later: "RC=%1;" (placeholder 1) or "RC=" + ...
struct TagString {
    qsizetype at = 0;
    qsizetype quote = 0; // the closing quote
    int placeholder = 0; // 0: the value is appended
};

struct Source {
    QString relative;
    QString code;
    QString bare;
    std::vector<qsizetype> partner;
    std::vector<BraceList> braceLists;
    std::vector<Call> calls;
    std::vector<TagString> tagStrings;
};

bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
bool IsOpening(QChar c) { return c == u'(' || c == u'[' || c == u'{'; }
bool IsClosing(QChar c) { return c == u')' || c == u']' || c == u'}'; }

Source Strip(const QString &relative, const QString &text)
{
    Source s{relative, text, text, {}, {}, {}, {}};
    const auto blank = [&](qsizetype from, qsizetype to, bool inCode) {
        for (qsizetype i = from; i < to && i < text.size(); ++i) {
            if (text[i] == u'\n')
                continue;
            s.bare[i] = u' ';
            if (inCode)
                s.code[i] = u' ';
        }
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        const QChar before = i > 0 ? text[i - 1] : QChar();
        if (c == u'/' && next == u'/') {
            const qsizetype end = text.indexOf(u'\n', i);
            const qsizetype stop = end < 0 ? text.size() : end;
            blank(i, stop, true);
            i = stop;
        } else if (c == u'/' && next == u'*') {
            const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? text.size() : end + 2;
            blank(i, stop, true);
            i = stop;
        } else if (c == u'R' && next == u'"' && (!IsWordChar(before) || QStringLiteral("8uUL").contains(before))) {
            const qsizetype open = text.indexOf(u'(', i + 2);
            if (open < 0)
                break;
            const QString closing = u')' + text.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = text.indexOf(closing, open);
            const qsizetype stop = end < 0 ? text.size() : end;
            blank(open + 1, stop, false);
            i = stop + closing.size();
        } else if (c == u'"' || (c == u'\'' && !(before.isDigit() && next.isDigit()))) {
            qsizetype j = i + 1;
            while (j < text.size() && text[j] != c && text[j] != u'\n')
                j += text[j] == u'\\' ? 2 : 1;
            blank(i + 1, j, false);
            i = j + 1;
        } else {
            ++i;
        }
    }

    // Brackets and brace lists in one pass.
    s.partner.assign(std::size_t(s.bare.size()), -1);
    std::vector<std::pair<qsizetype, int>> open; // position, values seen so far
    for (qsizetype k = 0; k < s.bare.size(); ++k) {
        const QChar c = s.bare[k];
        if (IsOpening(c)) {
            open.push_back({k, 0});
        } else if (c == u',' && !open.empty()) {
            ++open.back().second;
        } else if (IsClosing(c) && !open.empty()) {
            const auto [from, commas] = open.back();
            open.pop_back();
            s.partner[std::size_t(from)] = k;
            s.partner[std::size_t(k)] = from;
            if (c == u'}') {
                const bool empty = s.bare.mid(from + 1, k - from - 1).trimmed().isEmpty();
                s.braceLists.push_back({from, k, empty ? 0 : commas + 1});
            }
        }
    }

    static const QRegularExpression call(QStringLiteral(R"(\b([A-Za-z_]\w*)\s*\()"));
    for (auto m = call.globalMatch(s.bare); m.hasNext();) {
        const auto match = m.next();
        s.calls.push_back({match.capturedStart(), match.captured(1), match.capturedEnd() - 1});
    }
    static const QRegularExpression tagString(QStringLiteral(R"("[^"\n]*(?:\bRC|DefaultRC|\bTooltip)=(%(\d)|"))"));
    for (auto m = tagString.globalMatch(s.code); m.hasNext();) {
        const auto match = m.next();
        const int placeholder = match.captured(2).toInt();
        const qsizetype quote = placeholder ? s.code.indexOf(u'"', match.capturedEnd(1)) : match.capturedStart(1);
        if (quote >= 0)
            s.tagStrings.push_back({match.capturedStart(), quote, placeholder});
    }
    return s;
}

QString Text(const QString &s, Span span) { return s.mid(span.begin, span.end - span.begin); }

const QSet<QString> &Keywords()
{
    static const QSet<QString> words = {"if",       "for",         "while",      "switch",           "return",
                                        "catch",    "sizeof",      "decltype",   "alignof",          "static_assert",
                                        "noexcept", "static_cast", "const_cast", "reinterpret_cast", "dynamic_cast",
                                        "throw",    "new",         "delete",     "operator"};
    return words;
}

// The lookups whose one argument is a text number.
bool IsSink(const QString &name)
{
    return name == QLatin1String("LoadLanguageString") || name == QLatin1String("LoadEnglishString");
}

// Whether `name` stands in `text` as a plain identifier (not as a member of something else).
bool UsesIdentifier(QStringView text, const QString &name)
{
    for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        const QChar before = at > 0 ? text[at - 1] : QChar(u' ');
        const qsizetype after = at + name.size();
        if (IsWordChar(before) || before == u'.' || before == u'>' || before == u':')
            continue;
        if (after < text.size() && IsWordChar(text[after]))
            continue;
        return true;
    }
    return false;
}

struct Function {
    QString name;
    QString owner; // the structure a member function is qualified with, or empty
    QStringList params;
    QList<bool> integral;
    int file = 0;
    Span body;
};

// A data member of a structure: its place, the kind of every member of the structure, so that only brace
// lists of the structure's shape are read as its tables, and the file that defines it.
enum class MemberKind { Text, Integral, Other };

struct Field {
    QString structure;
    int index = 0;
    QList<MemberKind> kinds;
    QString header;
};

class Scanner {
public:
    explicit Scanner(QList<Source> sources) : sources_(std::move(sources))
    {
        for (int f = 0; f < sources_.size(); ++f) {
            CollectFunctions(f);
            CollectDefinitions(f);
            CollectStructures(f);
        }
        LearnWrappers();
    }

    QMap<int, QString> References()
    {
        for (int f = 0; f < sources_.size(); ++f) {
            TagReferences(f);
            for (const Span &span : TextSpans(f, {0, sources_[f].bare.size()}))
                Evaluate(f, span, OwnerAt(f, span.begin), 0);
        }
        // Reading a function's return values finds further calls, whose values are read in turn: the set grows
        // while this runs, so each pass reads the names the last one added (in order, so every run reads alike).
        QSet<QString> read;
        while (read.size() < returning_.size()) {
            QStringList next;
            for (const QString &name : std::as_const(returning_))
                if (!read.contains(name))
                    next << name;
            next.sort();
            for (const QString &name : std::as_const(next)) {
                read.insert(name);
                ReturnValues(name);
            }
        }
        for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
            FieldValues(it.key().section(u'.', 1), it.value());
        return found_;
    }

private:
    void Found(int n, int file)
    {
        if (IsTextNumber(n) && !found_.contains(n))
            found_.insert(n, sources_[file].relative);
    }

    qsizetype Close(int f, qsizetype open) const { return sources_[f].partner[std::size_t(open)]; }

    // The comma-separated parts between the brackets at `open` and `close`.
    QList<Span> Arguments(int f, qsizetype open, qsizetype close) const
    {
        const QString &bare = sources_[f].bare;
        QList<Span> parts;
        qsizetype start = open + 1;
        for (qsizetype i = open + 1; i < close; ++i) {
            if (IsOpening(bare[i]) && Close(f, i) > i)
                i = Close(f, i);
            else if (bare[i] == u',') {
                parts.append({start, i});
                start = i + 1;
            }
        }
        if (!parts.isEmpty() || !bare.mid(start, close - start).trimmed().isEmpty())
            parts.append({start, close});
        return parts;
    }

    void CollectFunctions(int f)
    {
        static const QRegularExpression head(QStringLiteral(R"(\b(?:([A-Za-z_]\w*)::)?([A-Za-z_]\w*)\s*\()"));
        static const QRegularExpression tail(
            QStringLiteral(R"(^\s*(?:(?:const|noexcept|override|final|&&|&)\s*)*(?:->\s*[\w:<>,\s*&]+)?\s*$)"));
        static const QRegularExpression integralType(
            QStringLiteral(R"(\b(?:int|long|short|qint32|qint16|int32_t|int16_t|qsizetype)\b)"));
        static const QRegularExpression last(QStringLiteral(R"(([A-Za-z_]\w*)\s*$)"));
        const QString &bare = sources_[f].bare;
        for (auto m = head.globalMatch(bare); m.hasNext();) {
            const auto match = m.next();
            const QString name = match.captured(2);
            if (Keywords().contains(name))
                continue;
            const qsizetype open = match.capturedEnd() - 1;
            const qsizetype close = Close(f, open);
            if (close < 0)
                continue;
            qsizetype brace = close + 1;
            while (brace < bare.size() && bare[brace] != u'{' && bare[brace] != u';' && bare[brace] != u'}' &&
                   brace - close < 200)
                ++brace;
            if (brace >= bare.size() || bare[brace] != u'{' ||
                !tail.match(bare.mid(close + 1, brace - close - 1)).hasMatch())
                continue;
            const qsizetype end = Close(f, brace);
            if (end < 0)
                continue;
            Function fn{name, match.captured(1), {}, {}, f, {brace, end}};
            for (const Span &p : Arguments(f, open, close)) {
                const QString param = Text(bare, p).section(u'=', 0, 0).trimmed();
                const auto id = last.match(param);
                fn.params.append(id.hasMatch() ? id.captured(1) : QString());
                fn.integral.append(id.hasMatch() && !param.contains(u'*') &&
                                   integralType.match(param.left(id.capturedStart(1))).hasMatch());
            }
            functions_.insert(name, fn);
            bodies_[f].push_back(fn);
        }
    }

    // The structure whose member function holds the position, or empty.
    QString OwnerAt(int f, qsizetype at) const
    {
        QString owner;
        qsizetype innermost = -1;
        for (const Function &fn : bodies_.value(f)) {
            if (fn.body.begin < at && at < fn.body.end && fn.body.begin > innermost) {
                innermost = fn.body.begin;
                owner = fn.owner;
            }
        }
        return owner;
    }

    // Named numbers: const and constexpr scalars and arrays anywhere (by name), enumerators, and the
    // integral locals of each file.
    void CollectDefinitions(int f)
    {
        const QString &bare = sources_[f].bare;
        static const QRegularExpression constant(QStringLiteral(
            R"(\b(?:constexpr|const)\b[^;=(){}]*?\b([A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)?(?:=\s*\{?|\{)([^;{}]*)\}?\s*;)"));
        for (auto m = constant.globalMatch(bare); m.hasNext();) {
            const auto match = m.next();
            constants_[match.captured(1)].append({f, {match.capturedStart(2), match.capturedEnd(2)}});
        }
        static const QRegularExpression arrays(
            QStringLiteral(R"(std::array<[^;]*?>\s*([A-Za-z_]\w*)\s*=?\s*\{\{?([^{};]*)\}?\})"));
        for (auto m = arrays.globalMatch(bare); m.hasNext();) {
            const auto match = m.next();
            constants_[match.captured(1)].append({f, {match.capturedStart(2), match.capturedEnd(2)}});
        }
        static const QRegularExpression enums(QStringLiteral(R"(\benum\b[^{;]*\{([^}]*)\})"));
        static const QRegularExpression enumerator(QStringLiteral(R"(([A-Za-z_]\w*)\s*=\s*([^,]+))"));
        for (auto m = enums.globalMatch(bare); m.hasNext();) {
            const auto match = m.next();
            const qsizetype base = match.capturedStart(1);
            for (auto e = enumerator.globalMatch(match.captured(1)); e.hasNext();) {
                const auto item = e.next();
                constants_[item.captured(1)].append({f, {base + item.capturedStart(2), base + item.capturedEnd(2)}});
            }
        }
        static const QRegularExpression local(QStringLiteral(
            R"(\b(?:auto|int|long|short|std::int32_t|qint32|std::int16_t|qint16)\s+([A-Za-z_]\w*)\s*=\s*([^;{}]+))"));
        for (auto m = local.globalMatch(bare); m.hasNext();) {
            const auto match = m.next();
            locals_[{f, match.captured(1)}].append({match.capturedStart(2), match.capturedEnd(2)});
        }
    }

    static MemberKind KindOf(const QString &type)
    {
        static const QRegularExpression text(QStringLiteral(R"(\bchar\s*\*|\bQString\b|\bQLatin1String\b)"));
        static const QRegularExpression integral(
            QStringLiteral(R"(^\s*(?:const\s+)?(?:int|long|short|qint32|qint16|std::int32_t|std::int16_t)\s*$)"));
        return text.match(type).hasMatch()       ? MemberKind::Text
               : integral.match(type).hasMatch() ? MemberKind::Integral
                                                 : MemberKind::Other;
    }

    // The data members of every struct and class, in order.
    void CollectStructures(int f)
    {
        static const QRegularExpression head(QStringLiteral(R"(\b(?:struct|class)\s+([A-Za-z_]\w*)[^{;()]*\{)"));
        static const QRegularExpression access(QStringLiteral(R"(\b(?:public|private|protected)\s*:)"));
        static const QRegularExpression skipped(
            QStringLiteral(R"(^\s*(?:using|typedef|static|friend|enum|struct|class|template|Q_\w+)\b)"));
        static const QRegularExpression member(QStringLiteral(R"(([A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)?(?:[={].*)?$)"));
        const QString &bare = sources_[f].bare;
        for (auto m = head.globalMatch(bare); m.hasNext();) {
            const auto match = m.next();
            const qsizetype open = match.capturedEnd() - 1;
            const qsizetype close = Close(f, open);
            if (close < 0)
                continue;
            QStringList members;
            QList<MemberKind> kinds;
            qsizetype start = open + 1;
            bool sawParen = false;
            for (qsizetype i = open + 1; i < close; ++i) {
                const QChar c = bare[i];
                bool endOfStatement = c == u';';
                if (c == u'(')
                    sawParen = true;
                if (IsOpening(c) && Close(f, i) > i) {
                    const bool body = c == u'{' && sawParen; // a member function's body ends its statement
                    i = Close(f, i);
                    endOfStatement = body;
                }
                if (!endOfStatement)
                    continue;
                QString statement = bare.mid(start, i - start).remove(access).simplified();
                if (!sawParen && !skipped.match(statement).hasMatch() && statement.contains(u' ')) {
                    const auto id = member.match(statement);
                    if (id.hasMatch()) {
                        members.append(id.captured(1));
                        kinds.append(KindOf(statement.left(id.capturedStart(1))));
                    }
                }
                start = i + 1;
                sawParen = false;
            }
            for (int k = 0; k < members.size(); ++k)
                members_.insert(members[k], {match.captured(1), k, kinds, sources_[f].relative});
        }
    }

    // Places whose value is a text number: the lookups' arguments, the text arguments of the helpers learnt
    // so far, and the values put into tag strings.
    QList<Span> TextSpans(int f, Span within) const
    {
        QList<Span> spans;
        const Source &source = sources_[f];
        const QString &bare = source.bare;
        auto call = std::lower_bound(source.calls.begin(), source.calls.end(), within.begin,
                                     [](const Call &c, qsizetype at) { return c.at < at; });
        for (; call != source.calls.end() && call->at < within.end; ++call) {
            const bool sink = IsSink(call->name);
            const bool matches = call->name == QLatin1String("ResStringMatches");
            const auto wrapper = wrappers_.constFind(call->name);
            if (!sink && !matches && wrapper == wrappers_.cend())
                continue;
            const qsizetype close = Close(f, call->open);
            if (close < 0)
                continue;
            if (sink) {
                spans.append({call->open + 1, close});
                continue;
            }
            const QList<Span> args = Arguments(f, call->open, close);
            if (matches && !args.isEmpty())
                spans.append(args.last());
            else if (!matches)
                for (const int position : *wrapper)
                    if (position < args.size())
                        spans.append(args[position]);
        }
        // "RC=%1;" with .arg(...), and "RC=" + QString::number(...).
        static const QRegularExpression number(QStringLiteral(R"(^\+\s*QString::number\s*\()"));
        auto tag = std::lower_bound(source.tagStrings.begin(), source.tagStrings.end(), within.begin,
                                    [](const TagString &t, qsizetype at) { return t.at < at; });
        for (; tag != source.tagStrings.end() && tag->quote < within.end; ++tag) {
            qsizetype i = tag->quote + 1;
            while (i < bare.size() && (bare[i].isSpace() || bare[i] == u')'))
                ++i;
            if (!tag->placeholder) {
                const auto n = number.match(QStringView(bare).mid(i, 40));
                if (n.hasMatch() && Close(f, i + n.capturedEnd() - 1) > 0)
                    spans.append({i + n.capturedEnd(), Close(f, i + n.capturedEnd() - 1)});
                continue;
            }
            QList<Span> values;
            while (QStringView(bare).mid(i, 5) == QLatin1String(".arg(") && Close(f, i + 4) > 0) {
                values += Arguments(f, i + 4, Close(f, i + 4));
                i = Close(f, i + 4) + 1;
            }
            if (tag->placeholder <= values.size())
                spans.append(values[tag->placeholder - 1]);
        }
        return spans;
    }

    // A helper whose integral parameter reaches a text place is a helper too; repeat until nothing is learnt.
    void LearnWrappers()
    {
        for (bool learnt = true; learnt;) {
            learnt = false;
            for (const Function &fn : std::as_const(functions_)) {
                QList<Span> spans;
                bool spansRead = false;
                for (int p = 0; p < fn.params.size(); ++p) {
                    if (!fn.integral[p] || fn.params[p].isEmpty() || wrappers_.value(fn.name).contains(p))
                        continue;
                    if (!spansRead) {
                        spans = TextSpans(fn.file, fn.body);
                        spansRead = true;
                    }
                    const QString &bare = sources_[fn.file].bare;
                    for (const Span &span : spans) {
                        if (UsesIdentifier(QStringView(bare).mid(span.begin, span.end - span.begin), fn.params[p])) {
                            wrappers_[fn.name].insert(p);
                            learnt = true;
                            break;
                        }
                    }
                }
            }
        }
    }

    void Evaluate(int f, Span span, const QString &owner, int depth)
    {
        if (depth > 6 || !evaluated_.insert({f, span.begin, span.end}).second)
            return;
        const QString expr = Text(sources_[f].bare, span);
        static const QRegularExpression literal(QStringLiteral(R"((?<![\w.'])(\d+)(?![\w.']))"));
        for (auto m = literal.globalMatch(expr); m.hasNext();)
            Found(m.next().captured(1).toInt(), f);
        static const QRegularExpression word(QStringLiteral(R"((\.|->)?\s*\b([A-Za-z_]\w*)\b(\s*\()?)"));
        for (auto m = word.globalMatch(expr); m.hasNext();) {
            const auto match = m.next();
            const QString name = match.captured(2);
            if (Keywords().contains(name) || name.front().isDigit())
                continue;
            if (!match.captured(3).isEmpty()) { // a call: its result is looked up
                if (!IsSink(name))
                    returning_.insert(name);
                continue;
            }
            if (!match.captured(1).isEmpty()) { // a member: every table of a structure that has it
                for (auto it = members_.constFind(name); it != members_.cend() && it.key() == name; ++it)
                    fields_.insert(it->structure + u'.' + name, *it);
                continue;
            }
            for (const Span &local : locals_.value({f, name}))
                Evaluate(f, local, owner, depth + 1);
            for (const auto &[file, value] : constants_.value(name))
                Evaluate(file, value, QString(), depth + 1);
            for (auto it = members_.constFind(name); it != members_.cend() && it.key() == name; ++it)
                if (it->structure == owner) // a member read inside its structure's own function
                    fields_.insert(owner + u'.' + name, *it);
        }
    }

    void ReturnValues(const QString &name)
    {
        static const QRegularExpression ret(QStringLiteral(R"(\breturn\b([^;]*);)"));
        for (auto it = functions_.constFind(name); it != functions_.cend() && it.key() == name; ++it) {
            const QString body = Text(sources_[it->file].bare, it->body);
            for (auto m = ret.globalMatch(body); m.hasNext();) {
                const auto match = m.next();
                Evaluate(it->file, {it->body.begin + match.capturedStart(1), it->body.begin + match.capturedEnd(1)},
                         it->owner, 1);
            }
        }
    }

    // Whether the values of a brace list fit the members' kinds: texts where the structure holds texts,
    // no texts where it holds numbers.
    bool FitsShape(int f, const QList<Span> &values, const QList<MemberKind> &kinds) const
    {
        static const QRegularExpression textValue(
            QStringLiteral(R"(^\s*(?:u8?"|"|QStringLiteral|QLatin1String|QString|nullptr))"));
        for (int k = 0; k < kinds.size(); ++k) {
            const bool isText = textValue.match(Text(sources_[f].code, values[k])).hasMatch();
            if ((kinds[k] == MemberKind::Text && !isText) || (kinds[k] == MemberKind::Integral && isText))
                return false;
        }
        return true;
    }

    // The tables of a structure whose field is looked up: brace lists of the structure's shape in the files that
    // define or include it give that field's value; so do designated initialisers.
    void FieldValues(const QString &name, const Field &field)
    {
        static const QRegularExpression number(QStringLiteral(R"(^\s*(\d+)\s*$)"));
        const QRegularExpression designated(QStringLiteral(R"(\.)") + name + QStringLiteral(R"(\s*=\s*(\d+))"));
        for (int f = 0; f < sources_.size(); ++f) {
            const Source &s = sources_[f];
            if (s.relative != field.header && !s.code.contains(u'"' + field.header + u'"'))
                continue;
            for (const BraceList &list : s.braceLists) {
                if (list.values != field.kinds.size())
                    continue;
                const QList<Span> values = Arguments(f, list.open, list.close);
                if (values.size() != field.kinds.size() || !FitsShape(f, values, field.kinds))
                    continue;
                const auto value = number.match(Text(s.bare, values[field.index]));
                if (value.hasMatch())
                    Found(value.captured(1).toInt(), f);
            }
            for (auto m = designated.globalMatch(s.bare); m.hasNext();)
                Found(m.next().captured(1).toInt(), f);
        }
    }

    // Tag keys written out: "RC=1141;".
    void TagReferences(int f)
    {
        static const QRegularExpression keys(QStringLiteral(R"((?:\bRC=|DefaultRC=|\bTooltip=)(\d+))"));
        for (auto m = keys.globalMatch(sources_[f].code); m.hasNext();)
            Found(m.next().captured(1).toInt(), f);
    }

    QList<Source> sources_;
    QMultiHash<QString, Function> functions_;
    QHash<int, std::vector<Function>> bodies_;
    QHash<QString, QList<std::pair<int, Span>>> constants_;
    QHash<std::pair<int, QString>, QList<Span>> locals_;
    QMultiHash<QString, Field> members_;
    QHash<QString, QSet<int>> wrappers_;
    QSet<QString> returning_;
    QMap<QString, Field> fields_;
    std::set<std::tuple<int, qsizetype, qsizetype>> evaluated_;
    QMap<int, QString> found_;
};

QString ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TemplateReferences(const QString &root, QMap<int, QString> &found)
{
    static const QRegularExpression item(QStringLiteral(R"((?:^\s*Text\s*=\s*(\d+)\s*$|RESOURCE#\s*(\d+)))"),
                                         QRegularExpression::MultilineOption);
    QDirIterator files(QDir(root).filePath(QStringLiteral("data/reports")), {"*.rpt"}, QDir::Files);
    while (files.hasNext()) {
        const QString path = files.next();
        for (auto m = item.globalMatch(ReadFile(path)); m.hasNext();) {
            const auto match = m.next();
            const int n = (match.captured(1).isEmpty() ? match.captured(2) : match.captured(1)).toInt();
            if (!found.contains(n))
                found.insert(n, QDir(root).relativeFilePath(path));
        }
    }
}

} // namespace

QMap<int, QString> ReferencedTextNumbers(const QString &root)
{
    static const QStringList skipped = {"tests", "data", "scripts", "bench", ".git"};
    QList<Source> sources;
    QDirIterator files(root, {"*.cpp", "*.h", "*.ui"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(root).relativeFilePath(path);
        const QString top = relative.section(u'/', 0, 0);
        if (skipped.contains(top) || top.startsWith(QStringLiteral("build")))
            continue;
        sources.append(Strip(relative, ReadFile(path)));
    }
    QMap<int, QString> found = Scanner(std::move(sources)).References();
    TemplateReferences(root, found);
    return found;
}

} // namespace texts_test
