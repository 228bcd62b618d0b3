// The user guide as the build lays it out in the program folder: every page the program opens is there in
// every language, every link and picture inside the guide resolves, and both languages hold the same pages.
#include "shell/help/HelpGuide.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>

namespace {

// The folder text is joined from QV_PROGRAM_DIR while compiling. The string is a local static, so
// the returned reference stays valid for the whole run.
const QString &GuideFolder()
{
    static const QString folder = QStringLiteral(QV_PROGRAM_DIR "/help");
    return folder;
}

// The ids are gathered once, while the page is read, so that checking a link to a place on the
// page is a lookup in a set and not another search of the text.
struct GuidePageText {
    QString text;
    QSet<QString> ids;
};

// Every .html file of the guide by its path relative to the guide's folder, with its text and anchors.
const std::map<QString, GuidePageText> &GuideFiles()
{
    // The lambda runs on the first call only, and the tests of this program share the map it
    // returns. A missing guide folder gives an empty map and no error, which is why a test that
    // loops over the map needs a check of its own that something was read.
    static const std::map<QString, GuidePageText> files = [] {
        std::map<QString, GuidePageText> read;
        const QDir root(GuideFolder());
        QDirIterator it(GuideFolder(), {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
        // Only ids in double quotes are found: id="setup" gives setup.
        static const QRegularExpression idPattern(QStringLiteral("\\bid=\"([^\"]+)\""));
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            // A page that cannot be opened gets no entry, so to the tests it looks like a page
            // that is not there.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            GuidePageText page{QString::fromUtf8(file.readAll()), {}};
            for (const auto &match : idPattern.globalMatch(page.text))
                page.ids.insert(match.captured(1));
            // The key has the form en/index.html, the same form LinkedFile returns, so a resolved
            // link can be looked up directly.
            read[root.relativeFilePath(path)] = page;
        }
        return read;
    }();
    return files;
}

struct GuideLink {
    QString attribute; // href or src
    QString target;
};

// Returns the links in the order of the text. An empty target is kept too, since the second group
// of the pattern may match nothing.
QList<GuideLink> LinksOf(const QString &text)
{
    static const QRegularExpression linkPattern(QStringLiteral("\\b(href|src)=\"([^\"]*)\""));
    QList<GuideLink> links;
    for (const auto &match : linkPattern.globalMatch(text))
        links.append({match.captured(1), match.captured(2)});
    return links;
}

// The file a link of a page names, relative to the guide's folder (the page itself for a link to a place on it).
QString LinkedFile(const QString &page, const QUrl &url)
{
    // A link is relative to the folder of its page: ../pictures/a.png on en/index.html becomes
    // en/../pictures/a.png and then pictures/a.png. A link such as #top has an empty path and
    // gives the page itself. A path that climbs out of the guide keeps its leading ../, which the
    // link test looks for.
    return url.path().isEmpty() ? page : QDir::cleanPath(QFileInfo(page).path() + u'/' + url.path());
}

} // namespace

TEST(HelpGuide, EveryPageTheProgramOpensIsThereInEveryLanguage)
{
    for (const int languageOffset : {0, 10000, 20000})
        for (const shell::GuidePage page : shell::kGuidePages) {
            const QString path = shell::GuidePagePath(page, languageOffset);
            EXPECT_TRUE(QFileInfo::exists(QStringLiteral(QV_PROGRAM_DIR "/") + path))
                << path.toStdString() << " (language offset " << languageOffset << ")";
        }
    // The loop above would also pass if every offset led to the same existing files. These two
    // lines tie 20000 to the German folder and 10000 to the English one.
    EXPECT_TRUE(shell::GuidePagePath(shell::GuidePage::Contents, 20000).startsWith(QStringLiteral("help/de/")));
    EXPECT_TRUE(shell::GuidePagePath(shell::GuidePage::Terms, 10000).startsWith(QStringLiteral("help/en/")));
}

TEST(HelpGuide, BothLanguagesHoldTheSamePages)
{
    QSet<QString> english, german;
    for (const auto &[path, page] : GuideFiles()) {
        if (path.startsWith(QStringLiteral("en/")))
            english.insert(path.mid(3));
        else if (path.startsWith(QStringLiteral("de/")))
            german.insert(path.mid(3));
        else
            ADD_FAILURE() << path.toStdString() << " lies in no language's folder";
    }
    // Two empty sets would be equal, so without this line the comparison below would pass with no
    // guide at all.
    EXPECT_GT(english.size(), 2);
    // The difference is taken in both directions and compared with an empty set, so that a failure
    // prints the names of the pages that lack a partner.
    EXPECT_EQ(QSet<QString>(english - german), QSet<QString>()) << "pages without a German text";
    EXPECT_EQ(QSet<QString>(german - english), QSet<QString>()) << "pages without an English text";
}

TEST(HelpGuide, EveryLinkAndPictureResolves)
{
    // With no pages the loops below would check nothing and the test would pass.
    ASSERT_FALSE(GuideFiles().empty()) << "no guide in " << GuideFolder().toStdString();
    for (const auto &[page, content] : GuideFiles())
        for (const GuideLink &link : LinksOf(content.text)) {
            const std::string where = page.toStdString() + ": " + link.attribute.toStdString() + "=\"" +
                                      link.target.toStdString() + "\"";
            const QUrl url(link.target);
            // The guide is read without a network: it names nothing outside the program folder.
            ASSERT_TRUE(url.scheme().isEmpty() && !link.target.startsWith(u'/')) << where << " leaves the guide";
            const QString target = LinkedFile(page, url);
            // On en/index.html a link to ../../x.html resolves to ../x.html. This check ends the
            // test at once, so the file check below never looks outside the guide's folder.
            ASSERT_FALSE(target.startsWith(QStringLiteral("../"))) << where << " leaves the guide";
            EXPECT_TRUE(QFileInfo::exists(GuideFolder() + u'/' + target)) << where << ": no such file";
            if (link.attribute == QLatin1String("src")) {
                EXPECT_TRUE(target.startsWith(QStringLiteral("pictures/")))
                    << where << ": pictures come from the picture script";
            }
            if (url.hasFragment()) {
                const auto targetPage = GuideFiles().find(target);
                // The iterator must be compared with the end before it is used on the next line. A
                // link with a fragment to something that is not a read page, a picture for
                // example, stops here.
                ASSERT_NE(targetPage, GuideFiles().end()) << where << ": not a page of the guide";
                EXPECT_TRUE(targetPage->second.ids.contains(url.fragment())) << where << ": no such place on the page";
            }
        }
}

TEST(HelpGuide, EveryPageIsReachedFromTheContents)
{
    // The links are followed from the language's index page, first found first visited. Links into
    // the other language are followed as well, so a page also counts as reached when the way to it
    // leads through the other folder.
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
        QSet<QString> reached;
        QStringList waiting{language + QStringLiteral("/index.html")};
        while (!waiting.isEmpty()) {
            const QString page = waiting.takeFirst();
            const auto found = GuideFiles().find(page);
            // Pages already visited are dropped, which ends the walk although pages link back to
            // each other. Targets that are not pages of the guide have no entry in the map and are
            // dropped too.
            if (reached.contains(page) || found == GuideFiles().end())
                continue;
            reached.insert(page);
            for (const GuideLink &link : LinksOf(found->second.text))
                if (link.attribute == QLatin1String("href"))
                    waiting.append(LinkedFile(page, QUrl(link.target)));
        }
        for (const auto &[path, page] : GuideFiles()) {
            if (path.startsWith(language + u'/')) {
                EXPECT_TRUE(reached.contains(path)) << path.toStdString() << " is reached from no page";
            }
        }
    }
}
