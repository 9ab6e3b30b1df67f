// The user guide: one file per language, shown in the language the windows speak, each with the
// same sections and its own pictures, and written for users (no build tools, no system calls).
#include "shell/ui/app_language.h"
#include "shell/ui/app_test_support.h"
#include "shell/ui/help_windows.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTranslator>

namespace {

// Reads the guide from the program's resources. A file that can't be opened gives an empty string,
// not an error, so a caller that takes the first heading must check for empty text before that.
QString GuideText(const QString& code) {
    QFile file(QStringLiteral(":/guide/user-guide_%1.md").arg(code));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Keeps the # marks, so a result reads "# Title" and the level is part of the comparison. It goes
// by the first character of the line alone.
QStringList Headings(const QString& markdown) {
    QStringList headings;
    for (const QString& line : markdown.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("#")))
            headings << line;
    return headings;
}

// Goes through the laid-out document, not the markdown text: blocks first, then the fragments of
// each block, since an image is a fragment whose format carries the picture's name.
QStringList ImagesOf(const QTextDocument& document) {
    QStringList images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                images << format.toImageFormat().name();
        }
    }
    return images;
}

} // namespace

class HelpWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void guideSpeaksTheWindowsLanguage_data();
    void guideSpeaksTheWindowsLanguage();
    void unknownLanguageGetsTheEnglishGuide();
    void helpMenuOpensTheGuideOfTheWindowsLanguage();
    void cleanup();
};

// Qt Test runs this after every test function and data row. It takes out the translators parented
// to the application, so that the next test starts in English. findChildren returns a list of its
// own, so deleting while looping over it is fine.
void HelpWindowsTest::cleanup() {
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

void HelpWindowsTest::guideSpeaksTheWindowsLanguage_data() {
    QTest::addColumn<QString>("code");
    for (const UiLanguage& language : kUiLanguages)
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

void HelpWindowsTest::guideSpeaksTheWindowsLanguage() {
    QFETCH(QString, code);
    QVERIFY(InstallUiLanguage(*qApp, code));
    QCOMPARE(InstalledUiLanguage(*qApp), code);
    UserGuideWindow window(InstalledUiLanguage(*qApp));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The file of that language, whose title is the window's title in that language.
    QCOMPARE(window.browser()->source(), QUrl(QStringLiteral("qrc:/guide/user-guide_%1.md").arg(code)));
    const QString text = GuideText(code);
    QVERIFY(!text.isEmpty());
    // Ties two sources together: with the window title "X", the first line with a # in the file
    // must be "# X".
    QCOMPARE(Headings(text).first(), QStringLiteral("# ") + window.windowTitle());
    QVERIFY(window.browser()->toPlainText().startsWith(window.windowTitle()));

    // Every language covers the same tasks, with pictures of its own windows that are there.
    QCOMPARE(Headings(text).size(), Headings(GuideText(QStringLiteral("en"))).size());
    const QStringList images = ImagesOf(*window.browser()->document());
    QCOMPARE(images.size(), 2);
    for (const QString& image : images) {
        // For the code "de" a picture's name must end in "_de.png", so a guide that shows another
        // language's pictures fails here.
        QVERIFY2(image.endsWith(QLatin1Char('_') + code + QLatin1String(".png")), qPrintable(image));
        QVERIFY2(QFile::exists(QStringLiteral(":/guide/") + image), qPrintable(image));
    }

    // Written for users: no build tool, system call or developer's term.
    static const QRegularExpression developers(
        QStringLiteral("(?<!\\w)(udev\\w*|TIOC\\w+|ioctl|ASYNC_\\w+|CMake|C\\+\\+|Qt|termios|sysfs|ninja|gcc|"
                       "g\\+\\+|/dev/\\w*|README)(?!\\w)"),
        QRegularExpression::CaseInsensitiveOption);
    // The lookarounds make the terms match as whole words: "Qt" is found, "Qty" is not. Case is
    // ignored, and the captured term becomes the failure message.
    const QRegularExpressionMatch found = developers.match(text);
    QVERIFY2(!found.hasMatch(), qPrintable(found.captured()));
}

void HelpWindowsTest::unknownLanguageGetsTheEnglishGuide() {
    // No translator is installed at this point, which has to read as English.
    QCOMPARE(InstalledUiLanguage(*qApp), QStringLiteral("en"));
    QCOMPARE(UserGuideSource(QStringLiteral("sv")), QUrl(QStringLiteral("qrc:/guide/user-guide_en.md")));
}

void HelpWindowsTest::helpMenuOpensTheGuideOfTheWindowsLanguage() {
    QVERIFY(InstallUiLanguage(*qApp, QStringLiteral("ja")));
    TestFolder folder;
    ScriptedPrompts prompts;
    auto window = MakeWindow(prompts, folder);
    window->OnUserGuide();
    auto* guide = window->findChild<UserGuideWindow*>();
    QVERIFY(guide);
    QCOMPARE(guide->browser()->source(), QUrl(QStringLiteral("qrc:/guide/user-guide_ja.md")));
    QVERIFY(guide->browser()->toPlainText().startsWith(QStringLiteral("TQ-7440ユーザーガイド")));
}

QTEST_MAIN(HelpWindowsTest)
#include "help_windows_test.moc"
