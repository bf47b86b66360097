// The help in every language of the windows: each page carries the English
// page's anchors and sections, and the help window opens the page of the
// language the program shows.
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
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
    const auto found = Matches(page, R"re(\s(?:id|name)="([^"]*)")re");
    return {found.begin(), found.end()};
}

std::vector<std::string> Languages()
{
    std::vector<std::string> codes;
    for (const CUiLanguage& language : UiLanguages())
        if (language.code != QLatin1String("en"))
            codes.push_back(language.code.toStdString());
    return codes;
}

// A catalogue's texts without the Alt-key marks: "Sound de&vice..." is shown
// as "Sound device...", and a text may have several translations.
std::map<QString, std::set<QString>> Catalogue(const QString& language)
{
    std::map<QString, std::set<QString>> texts;
    QFile file(QStringLiteral(KESTRUNE_SOURCE_DIR "/res/translations/kestrune_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    auto plain = [](QString text) { return text.remove(QLatin1Char('&')).trimmed(); };
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            source = plain(xml.readElementText());
        else if (xml.name() == QLatin1String("translation"))
            texts[source].insert(plain(xml.readElementText()));
    }
    return texts;
}

class TranslatedHelp : public ::testing::TestWithParam<std::string> {
protected:
    const QString m_code = QString::fromStdString(GetParam());
    const QString m_english = PageText(QUrl(kEnglishHelp));
    const QString m_page = PageText(HelpUrl(m_code));
};

TEST_P(TranslatedHelp, HasTheEnglishAnchorsSectionsAndLinks)
{
    ASSERT_FALSE(m_english.isEmpty());
    ASSERT_EQ(HelpUrl(m_code), QUrl(QStringLiteral("qrc:/help/kestrune_%1.html").arg(m_code)));
    ASSERT_FALSE(m_page.isEmpty());
    EXPECT_EQ(Anchors(m_page), Anchors(m_english));
    EXPECT_EQ(Matches(m_page, R"re(<(h2)[\s>])re").size(), Matches(m_english, R"re(<(h2)[\s>])re").size());
    EXPECT_EQ(Matches(m_page, R"re(<li()>)re").size(), Matches(m_english, R"re(<li()>)re").size());
    EXPECT_EQ(Matches(m_page, R"re(href="([^"]*)")re"), Matches(m_english, R"re(href="([^"]*)")re"));
    EXPECT_TRUE(Anchors(m_page).count(HelpAnchor(10)));
}

TEST_P(TranslatedHelp, IsInItsLanguageAndTitledAsTheHelpWindow)
{
    EXPECT_EQ(Matches(m_page, R"re(<html lang="([^"]*)")re"), std::vector<QString>{m_code});
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(QStringLiteral("kestrune_") + m_code, QStringLiteral(":/i18n")));
    const QString title = catalogue.translate("CHelpWindow", "Kestrune Help");
    ASSERT_FALSE(title.isEmpty());
    EXPECT_EQ(Matches(m_page, "<title>([^<]*)</title>"), std::vector<QString>{title});
    EXPECT_EQ(Matches(m_page, "<h1>([^<]*)</h1>"), std::vector<QString>{title});
}

// The English page names controls in bold ("Add", "File → Export..."); each
// page names them as its language's windows show them.
TEST_P(TranslatedHelp, NamesTheControlsAsTheWindowsDo)
{
    const auto catalogue = Catalogue(m_code);
    ASSERT_FALSE(catalogue.empty());
    const QString page = m_page.simplified();
    int named = 0;
    for (const QString& bold : Matches(m_english, "<b>([^<]*)</b>")) {
        for (const QString& part : bold.simplified().split(QStringLiteral(" → "))) {
            const auto text = catalogue.find(part);
            if (text == catalogue.end())
                continue;
            ++named;
            const bool shown = std::any_of(text->second.begin(), text->second.end(),
                                           [&](const QString& translation) { return page.contains(translation); });
            EXPECT_TRUE(shown) << part.toStdString() << " is not named as the windows show it";
        }
    }
    EXPECT_GT(named, 30);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TranslatedHelp, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param; });

TEST(HelpUrl, FallsBackToEnglishForALanguageWithoutHelp)
{
    for (const char* code : {"en", "", "pt", "de_DE", "../help/kestrune"})
        EXPECT_EQ(HelpUrl(QString::fromLatin1(code)), QUrl(kEnglishHelp)) << code;
    EXPECT_EQ(Matches(PageText(QUrl(kEnglishHelp)), R"re(<html lang="([^"]*)")re"), std::vector<QString>{"en"});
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
