// The help in every language of the windows: each page carries the English
// page's anchors and sections, and the help window opens the page of the
// language the program shows.
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTranslator>
#include <QWidget>
#include <gtest/gtest.h>
#include <set>

#include "app/HelpWindow.h"
#include "app/Translations.h"
#include "res/Resources.h"

namespace {

const QString kEnglishHelp = QStringLiteral("qrc:/help/kestrune.html");

QString PageText(const QUrl& url)
{
    QFile file(QLatin1Char(':') + url.path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Every capture of the pattern's first group, in the order found.
std::vector<QString> Matches(const QString& text, const char* pattern)
{
    std::vector<QString> found;
    auto it = QRegularExpression(QString::fromLatin1(pattern)).globalMatch(text);
    while (it.hasNext())
        found.push_back(it.next().captured(1));
    return found;
}

std::set<QString> Anchors(const QString& page)
{
    const auto found = Matches(page, R"(\s(?:id|name)="([^"]*)")");
    return {found.begin(), found.end()};
}

std::vector<QString> Languages()
{
    std::vector<QString> codes;
    for (const CUiLanguage& language : UiLanguages())
        if (language.code != QLatin1String("en"))
            codes.push_back(language.code);
    return codes;
}

class TranslatedHelp : public ::testing::TestWithParam<QString> {
protected:
    const QString m_english = PageText(QUrl(kEnglishHelp));
    const QString m_page = PageText(HelpUrl(GetParam()));
};

TEST_P(TranslatedHelp, HasTheEnglishAnchorsSectionsAndLinks)
{
    ASSERT_FALSE(m_english.isEmpty());
    ASSERT_EQ(HelpUrl(GetParam()), QUrl(QStringLiteral("qrc:/help/kestrune_%1.html").arg(GetParam())));
    ASSERT_FALSE(m_page.isEmpty());
    EXPECT_EQ(Anchors(m_page), Anchors(m_english));
    EXPECT_EQ(Matches(m_page, R"(<(h2)[\s>])").size(), Matches(m_english, R"(<(h2)[\s>])").size());
    EXPECT_EQ(Matches(m_page, R"(<li()>)").size(), Matches(m_english, R"(<li()>)").size());
    EXPECT_EQ(Matches(m_page, R"(href="([^"]*)")"), Matches(m_english, R"(href="([^"]*)")"));
    EXPECT_TRUE(Anchors(m_page).count(HelpAnchor(10)));
}

TEST_P(TranslatedHelp, IsInItsLanguageAndTitledAsTheHelpWindow)
{
    EXPECT_EQ(Matches(m_page, R"(<html lang="([^"]*)")"), std::vector<QString>{GetParam()});
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(QStringLiteral("kestrune_") + GetParam(), QStringLiteral(":/i18n")));
    const QString title = catalogue.translate("CHelpWindow", "Kestrune Help");
    ASSERT_FALSE(title.isEmpty());
    EXPECT_EQ(Matches(m_page, "<title>([^<]*)</title>"), std::vector<QString>{title});
    EXPECT_EQ(Matches(m_page, "<h1>([^<]*)</h1>"), std::vector<QString>{title});
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TranslatedHelp, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param.toStdString(); });

TEST(HelpUrl, FallsBackToEnglishForALanguageWithoutHelp)
{
    for (const char* code : {"en", "", "pt", "de_DE", "../help/kestrune"})
        EXPECT_EQ(HelpUrl(QString::fromLatin1(code)), QUrl(kEnglishHelp)) << code;
    EXPECT_EQ(Matches(PageText(QUrl(kEnglishHelp)), R"(<html lang="([^"]*)")"), std::vector<QString>{"en"});
}

// The window opens the page of the chosen language, at the topic's anchor.
TEST(HelpWindow, ShowsTheHelpOfTheChosenLanguage)
{
    const struct {
        const char* chosen;
        const char* page;
    } cases[] = {
        {"fi", "qrc:/help/kestrune_fi.html"},
        {"cs", "qrc:/help/kestrune_cs.html"},
        {"en", "qrc:/help/kestrune.html"},
    };
    for (const auto& c : cases) {
        SetChosenUiLanguage(QString::fromLatin1(c.chosen));
        QWidget owner;
        CHelpWindow& help = CHelpWindow::Instance(&owner);
        help.ShowTopic(10);
        auto* browser = help.findChild<QTextBrowser*>();
        ASSERT_NE(browser, nullptr);
        QUrl expected(QString::fromLatin1(c.page));
        expected.setFragment(QStringLiteral("main-window"));
        EXPECT_EQ(browser->source(), expected) << c.chosen;
        help.ShowContents();
        EXPECT_EQ(browser->source(), QUrl(QString::fromLatin1(c.page))) << c.chosen;
    }
    SetChosenUiLanguage(QString());
}

} // namespace
