/*
 * Checks find_desktop_folder outside Windows. HOME and XDG_CONFIG_HOME are pointed into a
 * temporary directory, and user-dirs.dirs is written there when a row supplies one. The result
 * must be the home path plus the row's folder, and that folder must exist afterwards, although the
 * test itself creates only the config folder.
 */
#include "console/platform.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void desktop_folder_data();
    void desktop_folder();
};

void TestPlatform::desktop_folder_data()
{
    QTest::addColumn<QString>("user_dirs");
    QTest::addColumn<QString>("expected");
    QTest::newRow("default") << QString() << "Desktop/";
    // $HOME in the file refers to the temporary home set below, so the expected folder lies inside
    // it.
    QTest::newRow("named by the session") << "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                          << "Schreibtisch/";
}

void TestPlatform::desktop_folder()
{
    QFETCH(QString, user_dirs);
    QFETCH(QString, expected);
#ifdef Q_OS_WIN
    QSKIP("The Windows desktop folder is the fixed C:\\Users\\{login}\\Desktop\\.");
#endif
    QTemporaryDir home;
    const QByteArray old_home = qgetenv("HOME");
    const QByteArray old_config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    if (!user_dirs.isEmpty()) {
        QVERIFY(QDir(home.path()).mkpath("config"));
        QFile file(home.path() + "/config/user-dirs.dirs");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(user_dirs.toUtf8());
    }

    const QString folder = find_desktop_folder(QStringLiteral("operator"));
    // The environment is restored before any QCOMPARE, because a failing compare returns from the
    // slot and would leave HOME and XDG_CONFIG_HOME changed for later tests.
    qputenv("HOME", old_home);
    if (old_config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", old_config);

    QCOMPARE(folder, home.path() + "/" + expected);
    QVERIFY(QFileInfo(folder).isDir());
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "test_platform.moc"
